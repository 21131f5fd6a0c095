#include "pictures/vesselbody.h"

#include "bodyfigure.h"
#include "paint.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <vector>

namespace pictures {
namespace {

using body::At;
using body::kGround;
using body::Mirrored;
using body::Spot;

struct Course {
  const char* name;
  bool back;         // seen from the back
  bool bilateral;    // drawn on both sides
  std::vector<Spot> line;
  std::vector<Spot> points;  // its points along the line
  const char* opening;
  Spot openingAt;    // on the left limb; mirrored to the right one
};

const std::vector<Course>& Courses() {
  static const std::vector<Course> courses = {
      // Up the spine from the tip of the coccyx over the nape to the crown.
      {"督脈", true, false,
       {{150, 308}, {150, 240}, {150, 170}, {150, 112}, {150, 86}, {150, 50}, {150, 28}},
       {{150, 308}, {150, 240}, {150, 112}, {150, 86}, {150, 28}},
       "後谿", {58, 306}},
      // Up the front middle line from the perineum to below the lower lip.
      {"任脈", false, false,
       {{150, 312}, {150, 272}, {150, 240}, {150, 200}, {150, 150}, {150, 108}, {150, 84}},
       {{150, 312}, {150, 272}, {150, 240}, {150, 200}, {150, 150}, {150, 108}, {150, 84}},
       "列缺", {64, 284}},
      // From the groin up beside the middle line over the belly to the chest, then to the lips.
      {"衝脈", false, true,
       {{134, 296}, {143, 292}, {143, 250}, {143, 200}, {140, 162}, {140, 132}, {146, 84}},
       {{134, 296}, {143, 292}, {143, 250}, {143, 200}},
       "公孫", {132, 510}},
      // Round the waist like a belt.
      {"帯脈", false, true,
       {{109, 248}, {118, 256}, {134, 261}, {150, 262}},
       {{109, 248}, {108, 262}, {110, 272}},
       "臨泣", {112, 508}},
      // From the outer ankle up the outside of the leg and the flank, over the shoulder to
      // the inner corner of the eye and back over the head to the nape.
      {"陽蹻脈", false, true,
       {{114, 492}, {110, 450}, {105, 400}, {101, 330}, {101, 290}, {104, 230}, {100, 165}, {92, 124},
        {108, 112}, {128, 98}, {142, 80}, {141, 62}, {145, 56}, {136, 32}, {124, 52}, {126, 76}},
       {{114, 492}, {110, 450}, {101, 290}, {92, 124}, {108, 112}, {142, 80}, {145, 56}, {126, 76}},
       "申脈", {114, 492}},
      // From the inner ankle up the inside of the leg, over the belly and chest to the
      // collarbone and the throat, to the inner corner of the eye.
      {"陰蹻脈", false, true,
       {{137, 494}, {139, 470}, {140, 420}, {144, 350}, {148, 312}, {146, 250}, {140, 160}, {128, 114},
        {140, 96}, {142, 75}, {145, 56}},
       {{137, 494}, {139, 470}, {128, 114}, {140, 96}, {145, 56}},
       "照海", {137, 494}},
      // From the outer heel up the outside of the leg and flank over the shoulder and the
      // side of the neck to the head and the forehead.
      {"陽維脈", false, true,
       {{110, 500}, {106, 440}, {102, 360}, {101, 292}, {104, 220}, {92, 124}, {112, 112}, {122, 106},
        {127, 76}, {130, 50}, {134, 36}, {140, 46}},
       {{110, 500}, {106, 440}, {101, 292}, {92, 124}, {122, 106}, {127, 76}, {134, 36}, {140, 46}},
       "外関", {68, 266}},
      // From the inside of the calf up the thigh and the belly to the ribs, then to the throat.
      {"陰維脈", false, true,
       {{138, 440}, {140, 400}, {144, 340}, {134, 296}, {132, 285}, {124, 240}, {124, 210}, {120, 176},
        {136, 130}, {150, 108}, {150, 94}},
       {{138, 440}, {132, 285}, {124, 240}, {124, 210}, {120, 176}, {150, 108}, {150, 94}},
       "内関", {74, 272}},
  };
  return courses;
}

void DrawCourse(QPainter& painter, const Course& course) {
  const QColor green(0x00, 0xA0, 0x30);
  const QColor red(0xE0, 0x20, 0x20);
  const auto sides = course.bilateral ? std::vector<bool>{false, true} : std::vector<bool>{false};
  for (const bool right : sides) {
    const auto place = [right](const Spot& s) { return right ? Mirrored(s) : At(s); };
    QPolygonF line;
    for (const Spot& s : course.line) line << place(s);
    painter.setPen(QPen(green, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(line);
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(green.darker(130));
    for (const Spot& s : course.points) painter.drawEllipse(place(s), 3, 3);
  }
  // The opening point on both limbs, named beside the left one.
  painter.setPen(QPen(Qt::white, 1));
  painter.setBrush(red);
  painter.drawEllipse(At(course.openingAt), 4.5, 4.5);
  painter.drawEllipse(Mirrored(course.openingAt), 4.5, 4.5);
  painter.setPen(red.darker(120));
  painter.setFont(paint::PixelFont(QStringLiteral("IPAPGothic"), 14, true));
  const QPointF label = At(course.openingAt);
  painter.drawText(QRectF(label.x() - 56, label.y() - 24, 60, 18), Qt::AlignRight | Qt::AlignVCenter,
                   QString::fromUtf8(course.opening));
}

}  // namespace

void DrawVesselBody(QPainter& painter, const QRectF& box, const QString& vesselName) {
  painter.save();
  paint::ScaleToDesign(painter, box, kVesselBodySize, kGround);

  const Course* course = nullptr;
  for (const Course& c : Courses())
    if (vesselName == QString::fromUtf8(c.name)) course = &c;
  body::DrawFigure(painter, course && course->back);
  if (course) {
    DrawCourse(painter, *course);
    painter.setPen(Qt::black);
    painter.setFont(paint::PixelFont(QStringLiteral("IPAPMincho"), 24, true));
    painter.drawText(QRectF(10, 8, 120, 30), Qt::AlignLeft | Qt::AlignVCenter, vesselName);
    painter.setFont(paint::PixelFont(QStringLiteral("IPAPGothic"), 13));
    painter.drawText(QRectF(200, 8, 90, 30), Qt::AlignRight | Qt::AlignVCenter,
                     course->back ? QStringLiteral("後面") : QStringLiteral("前面"));
  }
  painter.restore();
}

QImage VesselBodyPicture(const QString& vesselName, qreal devicePixelRatio) {
  QImage image = paint::Blank(kVesselBodySize, kGround, devicePixelRatio);
  QPainter painter(&image);
  DrawVesselBody(painter, QRectF(QPointF(0, 0), QSizeF(kVesselBodySize)), vesselName);
  return image;
}

}  // namespace pictures
