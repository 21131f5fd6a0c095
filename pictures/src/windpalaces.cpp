/*
 * Draws a nine-palace diagram: eight four-sided cells around a middle octagon, each with its
 * trigram, numeral, name, wind and opening term. WindPalaces supplies the number, longitude and
 * texts of the outer eight, and the number leads to the matching NinePalaces entry.
 * DrawWindPalaces places the cells by longitude around one centre in design coordinates, and
 * WindPalacePicture renders the same drawing into an image.
 */
#include "pictures/windpalaces.h"

#include "paint.h"
#include "pictures/palaces.h"

#include <QPainter>
#include <QPolygonF>

#include <cmath>

namespace pictures {

namespace {

using namespace paint;

constexpr QPointF kCentre(250, 220);
// Apothems of the outer and the inner octagon, in pixels of the design size.
constexpr double kOuterApothem = 206;
constexpr double kInnerApothem = 74;

// The octagon whose sides face the eight directions.
QPolygonF octagon(double apothem) {
  // Corners lie farther out than the sides: apothem 206 gives a corner radius of about 223,
  // apothem 74 about 80. Starting at 22.5 degrees centres the sides on multiples of 45.
  const double corner = apothem / std::cos(22.5 * kPi / 180.0);
  QPolygonF polygon;
  for (int k = 0; k < 8; ++k) polygon << AtLongitude(kCentre, corner, 22.5 + 45.0 * k);
  return polygon;
}

// The dark field of a palace by the season its term opens: spring, summer, autumn, winter.
QColor seasonField(double longitude) {
  // Shifting by 45 turns the start of spring, 315, into 0, so each season is one plain range of
  // 90: longitude 0 gives 45 (spring), 225 gives 270 (winter).
  const double l = std::fmod(longitude + 45.0 + 360.0, 360.0);
  if (l < 90) return QColor(0x1C, 0x5C, 0x34);
  if (l < 180) return QColor(0x86, 0x22, 0x22);
  if (l < 270) return QColor(0x80, 0x66, 0x12);
  return QColor(0x1A, 0x38, 0x7C);
}

const QColor kGold(0xE8, 0xC8, 0x60);

void palaceText(QPainter& p, const QPointF& at, const WindPalace& w) {
  // Palace numbers count from 1 and the array from 0; a number of 0 would become a huge index.
  const Palace& palace = NinePalaces()[static_cast<std::size_t>(w.number - 1)];
  DrawLines(p, QRectF(at.x() - 15, at.y() - 54, 30, 16), w.trigramLines, 3, kGold);
  p.setPen(Qt::white);
  p.setFont(PixelFont(QStringLiteral("IPAMincho"), 19, true));
  CentredText(p, at + QPointF(0, -25), palace.numeral + QStringLiteral(" ") + palace.trigram);
  p.setPen(QColor(0xFF, 0xF4, 0x80));
  p.setFont(PixelFont(QStringLiteral("IPAMincho"), 18, true));
  CentredText(p, at + QPointF(0, -2), palace.name + QStringLiteral("宮"));
  p.setPen(QColor(0xA8, 0xF0, 0xFF));
  p.setFont(PixelFont(QStringLiteral("IPAPGothic"), 17, true));
  CentredText(p, at + QPointF(0, 20), w.wind);
  p.setPen(QColor(0xFF, 0xD8, 0xD0));
  p.setFont(PixelFont(QStringLiteral("IPAPGothic"), 14));
  CentredText(p, at + QPointF(0, 41), w.term + QStringLiteral("より"));
}

}  // namespace

// Built on the first call, then shared by reference. Rows run by longitude in steps of 45 from
// 270, and DrawWindWheel pairs them by index with WindStrikes, so both tables must keep the same
// order. Number 5, the middle palace, has no row.
const std::array<WindPalace, 8>& WindPalaces() {
  static const std::array<WindPalace, 8> palaces{{
      {1, 270, 2, 4, QStringLiteral("大剛風"), QStringLiteral("冬至")},
      {8, 315, 1, 2, QStringLiteral("凶風"), QStringLiteral("立春")},
      {3, 0, 4, 0, QStringLiteral("嬰児風"), QStringLiteral("春分")},
      {4, 45, 3, 0, QStringLiteral("弱風"), QStringLiteral("立夏")},
      {9, 90, 5, 1, QStringLiteral("大弱風"), QStringLiteral("夏至")},
      {2, 135, 0, 2, QStringLiteral("謀風"), QStringLiteral("立秋")},
      {7, 180, 6, 3, QStringLiteral("剛風"), QStringLiteral("秋分")},
      {6, 225, 7, 3, QStringLiteral("折風"), QStringLiteral("立冬")},
  }};
  return palaces;
}

void DrawWindPalaces(QPainter& painter, const QRectF& box) {
  QPainter& p = painter;
  p.save();
  ScaleToDesign(p, box, kWindPalaceSize, QColor::fromRgb(kWindPalaceField));

  const QPolygonF outer = octagon(kOuterApothem);
  const QPolygonF inner = octagon(kInnerApothem);
  for (int k = 0; k < 8; ++k) {
    const WindPalace& w = WindPalaces()[static_cast<std::size_t>(k)];
    // The palace's corners lie on the octagons' corners either side of its direction;
    // corner k of both octagons stands at 22.5 + 45k degrees.
    const int before = static_cast<int>(std::lround((w.longitude - 45.0 + 360.0) / 45.0)) % 8;
    // For longitude 0, before is 315 / 45 = 7 and after wraps to 0: the corners at 337.5 and 22.5
    // degrees.
    const int after = (before + 1) % 8;
    QPolygonF cell;
    // Out along one octagon and back along the other, so that the cell's outline does not cross
    // itself.
    cell << outer[before] << outer[after] << inner[after] << inner[before];
    p.setPen(QPen(kGold, 2));
    p.setBrush(seasonField(w.longitude));
    p.drawPolygon(cell);
    palaceText(p, AtLongitude(kCentre, 145, w.longitude), w);
  }
  // Index 4 is palace 5. Its octagon comes after the cells, so its outline lies over their inner
  // edges.
  const Palace& middle = NinePalaces()[4];
  p.setPen(QPen(kGold, 2));
  p.setBrush(QColor(0x6A, 0x52, 0x18));
  p.drawPolygon(inner);
  p.setPen(Qt::white);
  p.setFont(PixelFont(QStringLiteral("IPAMincho"), 22, true));
  CentredText(p, kCentre + QPointF(0, -25), middle.numeral + QStringLiteral(" ") + middle.trigram);
  p.setPen(QColor(0xFF, 0xF4, 0x80));
  p.setFont(PixelFont(QStringLiteral("IPAMincho"), 19, true));
  CentredText(p, kCentre + QPointF(0, 2), middle.name + QStringLiteral("宮"));
  p.setPen(QColor(0xFF, 0xD8, 0xD0));
  p.setFont(PixelFont(QStringLiteral("IPAPGothic"), 14));
  CentredText(p, kCentre + QPointF(0, 27), QStringLiteral("中央"));

  // The title in the free corner, and which way the compass lies.
  CornerTitle(p, QPointF(8, 5), QStringLiteral("九宮八風図"), kGold, QStringLiteral("上が南・左が東"),
              QColor(0xD0, 0xD8, 0xFF));
  p.restore();
}

QImage WindPalacePicture(const QSize& size) {
  return Rendered(size, QColor::fromRgb(kWindPalaceField), DrawWindPalaces);
}

}  // namespace pictures
