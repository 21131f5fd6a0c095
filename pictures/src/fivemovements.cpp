#include "pictures/fivemovements.h"

#include "pictures/emblems.h"

#include <QFont>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>

namespace pictures {

namespace {

constexpr double kDegree = 3.14159265358979323846 / 180.0;

// The twenty-four terms from 春分 (longitude 0), 15 degrees each.
const std::array<QString, 24>& termNames() {
  static const std::array<QString, 24> names{
      QStringLiteral("春分"), QStringLiteral("清明"), QStringLiteral("穀雨"), QStringLiteral("立夏"),
      QStringLiteral("小満"), QStringLiteral("芒種"), QStringLiteral("夏至"), QStringLiteral("小暑"),
      QStringLiteral("大暑"), QStringLiteral("立秋"), QStringLiteral("処暑"), QStringLiteral("白露"),
      QStringLiteral("秋分"), QStringLiteral("寒露"), QStringLiteral("霜降"), QStringLiteral("立冬"),
      QStringLiteral("小雪"), QStringLiteral("大雪"), QStringLiteral("冬至"), QStringLiteral("小寒"),
      QStringLiteral("大寒"), QStringLiteral("立春"), QStringLiteral("雨水"), QStringLiteral("啓蟄")};
  return names;
}

// The six host qi in their order from the year start, with the phase (0 木 .. 4 水) of each.
struct HostQi {
  QString name;
  int phase;
};
const std::array<HostQi, 6>& hostQi() {
  static const std::array<HostQi, 6> qi{{{QStringLiteral("厥陰"), 0},
                                         {QStringLiteral("少陰"), 1},
                                         {QStringLiteral("少陽"), 1},
                                         {QStringLiteral("太陰"), 2},
                                         {QStringLiteral("陽明"), 3},
                                         {QStringLiteral("太陽"), 4}}};
  return qi;
}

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

// Twips of the surface to pixels of the box.
struct Frame {
  QRectF box;
  double sx;
  double sy;

  explicit Frame(const QRectF& b)
      : box(b), sx(b.width() / kFiveMovementsWidthTwips), sy(b.height() / kFiveMovementsHeightTwips) {}

  QPointF centre() const {
    return {box.left() + kFiveMovementsCentreTwips.x() * sx, box.top() + kFiveMovementsCentreTwips.y() * sy};
  }
  QPointF at(double longitude, double r) const {
    const QPointF c = centre();
    return {c.x() - r * sx * std::cos(longitude * kDegree), c.y() - r * sy * std::sin(longitude * kDegree)};
  }
  QRectF circle(double r) const {
    const QPointF c = centre();
    return {c.x() - r * sx, c.y() - r * sy, 2 * r * sx, 2 * r * sy};
  }
  double pixels(double twips) const { return twips * std::min(sx, sy); }

  // The ring sector between two radii from longitude `from` clockwise to `to` (degrees).
  QPainterPath sector(double inner, double outer, double from, double to) const {
    const double sweep = to - from;
    // On screen the longitude turns clockwise from the left: Qt's angle is 180 - L.
    QPainterPath path;
    path.moveTo(at(from, outer));
    path.arcTo(circle(outer), 180.0 - from, -sweep);
    path.lineTo(at(to, inner));
    path.arcTo(circle(inner), 180.0 - to, sweep);
    path.closeSubpath();
    return path;
  }
};

QFont pixelFont(const QString& family, double pixels, bool bold = false) {
  QFont f(family);
  f.setPixelSize(std::max(5, static_cast<int>(std::lround(pixels))));
  f.setBold(bold);
  return f;
}

// Text centred at a point.
void centredText(QPainter& painter, const QPointF& at, const QString& text, double height) {
  const QRectF r(at.x() - 4 * height, at.y() - height, 8 * height, 2 * height);
  painter.drawText(r, Qt::AlignCenter, text);
}

void drawMonths(QPainter& painter, const Frame& f) {
  const QColor line(0x20, 0x20, 0x20);
  painter.setFont(pixelFont(QStringLiteral("IPAPGothic"), f.pixels(200), true));
  for (int m = 1; m <= 12; ++m) {
    const double from = kMonthStarts[static_cast<std::size_t>(m - 1)];
    double to = kMonthStarts[static_cast<std::size_t>(m % 12)];
    if (to < from) to += 360;
    painter.setPen(QPen(line, 1));
    painter.setBrush(seasonColour(m));
    painter.drawPath(f.sector(kTermRingRadius, kMonthRingRadius, from, to));
    painter.setPen(Qt::white);
    centredText(painter, f.at((from + to) / 2, (kTermRingRadius + kMonthRingRadius) / 2),
                QStringLiteral("%1月").arg(m), f.pixels(200));
  }
}

void drawTerms(QPainter& painter, const Frame& f) {
  painter.setFont(pixelFont(QStringLiteral("IPAPMincho"), f.pixels(190), true));
  for (int k = 0; k < 24; ++k) {
    const double from = 15.0 * k;
    // The solstices and equinoxes stand out; the eight season starts are lighter.
    const bool pivot = k % 6 == 0;
    const bool seasonStart = k % 6 == 3;
    const QColor fill = pivot ? QColor(0xFF, 0xE8, 0x80) : seasonStart ? QColor(0xE8, 0xF4, 0xFF)
                                                                        : QColor(0xF8, 0xF4, 0xE8);
    painter.setPen(QPen(QColor(0x60, 0x50, 0x40), 1));
    painter.setBrush(fill);
    painter.drawPath(f.sector(kHostQiRingRadius, kTermRingRadius, from, from + 15));
    painter.setPen(pivot ? QColor(0xC0, 0x10, 0x10) : QColor(0x20, 0x20, 0x20));
    centredText(painter, f.at(from + 7.5, (kHostQiRingRadius + kTermRingRadius) / 2),
                termNames()[static_cast<std::size_t>(k)], f.pixels(190));
  }
}

void drawHostQi(QPainter& painter, const Frame& f, double start) {
  for (int s = 0; s < 6; ++s) {
    const double from = start + 60.0 * s;
    painter.setPen(QPen(QColor(0x90, 0x90, 0x90), 1));
    painter.setBrush(FivePhaseColor(hostQi()[static_cast<std::size_t>(s)].phase).darker(320));
    painter.drawPath(f.sector(kMovementRingRadius, kHostQiRingRadius, from, from + 60));
  }
  // The names after every sector, so that no sector paints over its neighbour's name.
  painter.setFont(pixelFont(QStringLiteral("IPAPGothic"), f.pixels(190), true));
  for (int s = 0; s < 6; ++s) {
    const HostQi& qi = hostQi()[static_cast<std::size_t>(s)];
    painter.setPen(FivePhaseColor(qi.phase).lighter(150));
    centredText(painter, f.at(start + 60.0 * s + 30, kHostQiRingRadius - 220), qi.name, f.pixels(190));
  }
}

void drawMovements(QPainter& painter, const Frame& f, double start) {
  painter.setFont(pixelFont(QStringLiteral("IPAMincho"), f.pixels(200), true));
  for (int s = 0; s < 5; ++s) {
    const double from = start + 72.0 * s;
    painter.setPen(QPen(QColor(0x30, 0x30, 0x30), 1));
    painter.setBrush(FivePhaseColor(s));
    painter.drawPath(f.sector(kCentreDiscRadius, kMovementRingRadius, from, from + 72));
    painter.setPen(Qt::black);
    centredText(painter, f.at(from + 36, (kCentreDiscRadius + kMovementRingRadius) / 2),
                FivePhaseNames()[static_cast<std::size_t>(s)], f.pixels(200));
  }
}

// The line between the year's first half, under 司天, and its second, under 在泉; the two
// names beside the heaven qi's place at the top and the earth qi's at the bottom.
void drawSeparator(QPainter& painter, const Frame& f, double start) {
  const QColor colour(0xFF, 0xC8, 0x40);
  painter.setPen(QPen(colour, std::max(1.0, f.pixels(30)), Qt::DashLine));
  painter.drawLine(f.at(start, kMovementRingRadius), f.at(start, kHostQiRingRadius));
  painter.drawLine(f.at(start + 180, kMovementRingRadius), f.at(start + 180, kHostQiRingRadius));
  painter.setFont(pixelFont(QStringLiteral("IPAPGothic"), f.pixels(175), true));
  painter.setPen(colour);
  const auto twips = [&](double x, double y) { return QPointF(f.box.left() + x * f.sx, f.box.top() + y * f.sy); };
  centredText(painter, twips(2760, 1950), QStringLiteral("司天"), f.pixels(175));
  centredText(painter, twips(4440, 5530), QStringLiteral("在泉"), f.pixels(175));
}

}  // namespace

QPointF FiveMovementsPoint(const QRectF& box, double longitude, double radiusTwips) {
  return Frame(box).at(longitude, radiusTwips);
}

void DrawFiveMovementsDiagram(QPainter& painter, const QRectF& box, const FiveMovementsLook& look) {
  const Frame f(box);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.fillRect(box, Qt::black);
  drawMonths(painter, f);
  drawTerms(painter, f);
  drawHostQi(painter, f, look.yearStart);
  drawMovements(painter, f, look.yearStart);
  drawSeparator(painter, f, look.yearStart);
  painter.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
  painter.setBrush(Qt::black);
  painter.drawEllipse(f.circle(kCentreDiscRadius));
  if (look.centreCross) {
    const QPointF c = f.centre();
    const double arm = f.pixels(90);
    painter.setPen(QPen(QColor(0xFF, 0x00, 0x00), std::max(1.0, f.pixels(22))));
    painter.drawLine(QPointF(c.x() - arm, c.y()), QPointF(c.x() + arm, c.y()));
    painter.drawLine(QPointF(c.x(), c.y() - arm), QPointF(c.x(), c.y() + arm));
  }
  painter.restore();
}

QImage FiveMovementsDiagramPicture(const QSize& size, const FiveMovementsLook& look) {
  if (size.isEmpty()) return {};
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::black);
  QPainter p(&image);
  DrawFiveMovementsDiagram(p, QRectF(QPointF(0, 0), QSizeF(size)), look);
  return image;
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
  if (size.isEmpty()) return {};
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  DrawBracketArrow(p, QRectF(QPointF(0, 0), QSizeF(size)));
  return image;
}

}  // namespace pictures
