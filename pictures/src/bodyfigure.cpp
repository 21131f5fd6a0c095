#include "bodyfigure.h"

#include <QPen>
#include <QPolygonF>
#include <QRectF>

#include <iterator>

namespace pictures::body {

namespace {

// The outline of the left half, from the neck down the outside of the arm, round the
// hand, up its inside, down the flank and the outside of the leg, round the foot and up
// the inside of the leg to the crotch.
constexpr Spot kHalfOutline[] = {
    {138, 88},  {138, 106}, {112, 112}, {94, 120},  {86, 132},  {80, 160},  {74, 200},  {68, 240},
    {62, 280},  {56, 300},  {56, 318},  {64, 326},  {72, 318},  {74, 300},  {78, 280},  {86, 240},
    {92, 200},  {98, 170},  {102, 158}, {106, 200}, {112, 245}, {106, 270}, {100, 295}, {102, 340},
    {108, 400}, {112, 450}, {114, 488}, {108, 500}, {96, 512},  {98, 518},  {140, 518}, {142, 505},
    {138, 488}, {140, 450}, {142, 400}, {146, 340}, {150, 312},
};

QPolygonF Outline() {
  QPolygonF outline;
  for (const Spot& s : kHalfOutline) outline << At(s);
  // The right half back up from the crotch, without the crotch a second time.
  for (auto it = std::rbegin(kHalfOutline) + 1; it != std::rend(kHalfOutline); ++it) outline << Mirrored(*it);
  return outline;
}

}  // namespace

void DrawFigure(QPainter& painter, bool back) {
  const QColor skin(0xF2, 0xE4, 0xD4);
  const QPen outline(QColor(0x50, 0x40, 0x30), 1.6);
  painter.setPen(outline);
  painter.setBrush(skin);
  painter.drawPolygon(Outline());
  painter.drawEllipse(QPointF(kMiddle, 58), 25, 31);
  if (back) {
    // The hair over the back of the head.
    painter.setBrush(QColor(0x50, 0x40, 0x30));
    painter.drawChord(QRectF(kMiddle - 25, 27, 50, 62), 0, 180 * 16);
  } else {
    painter.setBrush(outline.color());
    painter.drawEllipse(QPointF(kMiddle - 9, 55), 2, 1.5);
    painter.drawEllipse(QPointF(kMiddle + 9, 55), 2, 1.5);
  }
}

}  // namespace pictures::body
