#include "pictures/fivemovements.h"

#include "paint.h"
#include "pictures/emblems.h"

#include <QPainter>
#include <QPolygonF>
#include <QString>

#include <algorithm>
#include <array>

namespace pictures {

namespace {

using paint::AtLongitude;
using paint::CentredText;
using paint::PixelFont;
using paint::RingSector;

// Design pixels: the surface's twips at 15 a pixel.
constexpr double Px(double twips) { return twips / 15.0; }

const QPointF kCentre(Px(3600), Px(3700));
// Radii of the rings: the centre disc, the host movements, the host qi, the terms, the months.
constexpr double kDisc = Px(600);
constexpr double kMovements = Px(880);
constexpr double kHostQi = Px(2350);
constexpr double kTerms = Px(2950);
constexpr double kMonths = Px(3500);

// The six host qi in their order from the year start, with the phase (0 木 .. 4 水) of each.
struct HostQi {
  const char* name;
  int phase;
};
constexpr std::array<HostQi, 6> kHostQiOrder{
    {{"厥陰", 0}, {"少陰", 1}, {"少陽", 1}, {"太陰", 2}, {"陽明", 3}, {"太陽", 4}}};

// The sun's longitude at 00:00 on the 1st of each civil month of a common year, rounded.
constexpr std::array<double, 12> kMonthStarts{280.3, 311.8, 340.1, 11.0, 40.3, 70.2,
                                              98.9,  128.5, 158.3, 187.5, 218.3, 248.5};

// Seasons of the civil months: spring March to May, summer June to August, autumn
// September to November, winter December to February.
QColor seasonColour(int month) {
  if (month >= 3 && month <= 5) return QColor(0x3C, 0x8C, 0x46);
  if (month >= 6 && month <= 8) return QColor(0xB4, 0x3C, 0x32);
  if (month >= 9 && month <= 11) return QColor(0xB4, 0x8C, 0x28);
  return QColor(0x32, 0x4B, 0x9B);
}

QPen hairline(const QColor& colour) {
  QPen pen(colour, 1);
  pen.setCosmetic(true);
  return pen;
}

void drawMonths(QPainter& painter) {
  painter.setFont(PixelFont(QStringLiteral("IPAPGothic"), Px(200), true));
  for (int m = 1; m <= 12; ++m) {
    const double from = kMonthStarts[static_cast<std::size_t>(m - 1)];
    double to = kMonthStarts[static_cast<std::size_t>(m % 12)];
    if (to < from) to += 360;
    painter.setPen(hairline(QColor(0x20, 0x20, 0x20)));
    painter.setBrush(seasonColour(m));
    painter.drawPath(RingSector(kCentre, kTerms, kMonths, from, to));
    painter.setPen(Qt::white);
    CentredText(painter, AtLongitude(kCentre, (kTerms + kMonths) / 2, (from + to) / 2), QStringLiteral("%1月").arg(m));
  }
}

void drawHostQi(QPainter& painter, double start) {
  for (int s = 0; s < 6; ++s) {
    const double from = start + 60.0 * s;
    painter.setPen(hairline(QColor(0x90, 0x90, 0x90)));
    painter.setBrush(paint::PhaseColour(kHostQiOrder[static_cast<std::size_t>(s)].phase).darker(320));
    painter.drawPath(RingSector(kCentre, kMovements, kHostQi, from, from + 60));
  }
  // The names after every sector, so that no sector paints over its neighbour's name.
  painter.setFont(PixelFont(QStringLiteral("IPAPGothic"), Px(190), true));
  for (int s = 0; s < 6; ++s) {
    const HostQi& qi = kHostQiOrder[static_cast<std::size_t>(s)];
    painter.setPen(paint::PhaseColour(qi.phase).lighter(150));
    CentredText(painter, AtLongitude(kCentre, kHostQi - Px(220), start + 60.0 * s + 30), QString::fromUtf8(qi.name));
  }
}

void drawMovements(QPainter& painter, double start) {
  painter.setFont(PixelFont(QStringLiteral("IPAMincho"), Px(200), true));
  for (int s = 0; s < 5; ++s) {
    const double from = start + 72.0 * s;
    painter.setPen(hairline(QColor(0x30, 0x30, 0x30)));
    painter.setBrush(paint::PhaseColour(s));
    painter.drawPath(RingSector(kCentre, kDisc, kMovements, from, from + 72));
    painter.setPen(Qt::black);
    CentredText(painter, AtLongitude(kCentre, (kDisc + kMovements) / 2, from + 36),
                FivePhaseNames()[static_cast<std::size_t>(s)]);
  }
}

// The line between the year's first half, under 司天, and its second, under 在泉; the two
// names beside the heaven qi's place at the top and the earth qi's at the bottom.
void drawSeparator(QPainter& painter, double start) {
  const QColor colour(0xFF, 0xC8, 0x40);
  painter.setPen(QPen(colour, 2, Qt::DashLine));
  for (double longitude : {start, start + 180})
    painter.drawLine(AtLongitude(kCentre, kMovements, longitude), AtLongitude(kCentre, kHostQi, longitude));
  painter.setFont(PixelFont(QStringLiteral("IPAPGothic"), Px(175), true));
  painter.setPen(colour);
  CentredText(painter, QPointF(Px(2760), Px(1950)), QStringLiteral("司天"));
  CentredText(painter, QPointF(Px(4440), Px(5530)), QStringLiteral("在泉"));
}

}  // namespace

void DrawFiveMovementsDiagram(QPainter& painter, const QRectF& box, const FiveMovementsLook& look) {
  painter.save();
  paint::ScaleToDesign(painter, box, kFiveMovementsSize, Qt::black);
  drawMonths(painter);
  paint::TermRing(painter, kCentre, kHostQi, kTerms, kHostQi, Px(190), (kHostQi + kTerms) / 2);
  drawHostQi(painter, look.yearStart);
  drawMovements(painter, look.yearStart);
  drawSeparator(painter, look.yearStart);
  painter.setPen(hairline(QColor(0x60, 0x60, 0x60)));
  painter.setBrush(Qt::black);
  painter.drawEllipse(kCentre, kDisc, kDisc);
  if (look.centreCross) {
    const double arm = Px(90);
    painter.setPen(QPen(QColor(0xFF, 0x00, 0x00), 1.5));
    painter.drawLine(kCentre - QPointF(arm, 0), kCentre + QPointF(arm, 0));
    painter.drawLine(kCentre - QPointF(0, arm), kCentre + QPointF(0, arm));
  }
  painter.restore();
}

QImage FiveMovementsDiagramPicture(const QSize& size, const FiveMovementsLook& look) {
  return paint::Rendered(size, Qt::black,
                         [&](QPainter& p, const QRectF& box) { DrawFiveMovementsDiagram(p, box, look); });
}

void DrawBracketArrow(QPainter& painter, const QRectF& box) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  const double w = box.width();
  const double h = box.height();
  const double pen = std::max(1.5, w * 0.09);
  const double head = std::min(w * 0.45, h * 0.2);
  const QColor colour(0xFF, 0xC8, 0x40);
  const double right = box.right() - pen;
  const double top = box.top() + pen;
  const double bottom = box.bottom() - head;
  QPolygonF bracket;
  bracket << QPointF(box.left() + w * 0.3, top) << QPointF(right, top) << QPointF(right, bottom)
          << QPointF(box.left() + head, bottom);
  painter.setPen(QPen(colour, pen, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawPolyline(bracket);
  QPolygonF tip;
  tip << QPointF(box.left(), bottom) << QPointF(box.left() + head, bottom - head * 0.6)
      << QPointF(box.left() + head, bottom + head * 0.6);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  painter.drawPolygon(tip);
  painter.restore();
}

QImage BracketArrowPicture(const QSize& size) {
  return paint::Rendered(size, Qt::transparent, [](QPainter& p, const QRectF& box) { DrawBracketArrow(p, box); });
}

}  // namespace pictures
