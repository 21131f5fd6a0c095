#include "pictures/termcharts.h"

#include "paint.h"
#include "pictures/palaces.h"
#include "pictures/windpalaces.h"

#include <QPainter>

#include <cmath>
#include <utility>
#include <vector>

namespace pictures {

namespace {

using namespace paint;

// Radii of the rings in pixels of the design size: the terms outside, their degrees,
// then the qi (or the palaces of the Luo Shu), then the centre.
constexpr double kOuter = 219;
constexpr double kTermInner = 178;
constexpr double kDegreeInner = 158;
constexpr double kCentreDisc = 100;


QPointF designCentre() { return {3350.0 / 15.0, 3320.0 / 15.0}; }

// The usual day on which each term begins, 春分 first.
constexpr std::array<const char*, 24> kTermDays{
    "3/21", "4/5",   "4/20",  "5/5",   "5/21",  "6/6",  "6/21", "7/7", "7/23", "8/7", "8/23", "9/8",
    "9/23", "10/8",  "10/23", "11/7",  "11/22", "12/7", "12/22", "1/5", "1/20", "2/4", "2/19", "3/5"};

const std::array<QiSector, 5>& fiveQiSectors() {
  static const std::array<QiSector, 5> sectors{{
      {315, 405, 0, QStringLiteral("風"), QStringLiteral("春・木")},
      {45, 105, 1, QStringLiteral("熱"), QStringLiteral("夏・火")},
      {105, 135, 2, QStringLiteral("湿"), QStringLiteral("長夏・土")},
      {135, 225, 3, QStringLiteral("燥"), QStringLiteral("秋・金")},
      {225, 315, 4, QStringLiteral("寒"), QStringLiteral("冬・水")},
  }};
  return sectors;
}

// Japan's year: the spring winds run into early summer, the rainy season and the autumn
// rains are damp, the summer heat lasts into 処暑, and the cold holds from 大雪.
const std::array<QiSector, 6>& japanSectors() {
  static const std::array<QiSector, 6> sectors{{
      {315, 420, 0, QStringLiteral("風"), QStringLiteral("春・木")},
      {60, 105, 2, QStringLiteral("湿"), QStringLiteral("梅雨・土")},
      {105, 165, 1, QStringLiteral("熱"), QStringLiteral("盛夏・火")},
      {165, 195, 2, QStringLiteral("湿"), QStringLiteral("秋雨・土")},
      {195, 255, 3, QStringLiteral("燥"), QStringLiteral("秋・金")},
      {255, 315, 4, QStringLiteral("寒"), QStringLiteral("冬・水")},
  }};
  return sectors;
}

QString designTitle(TermChartDesign design) {
  switch (design) {
    case TermChartDesign::FiveQi: return QStringLiteral("五気");
    case TermChartDesign::JapanClimate: return QStringLiteral("日本の気候");
    case TermChartDesign::LuoShu: break;
  }
  return QStringLiteral("洛書");
}

void drawTermRing(QPainter& p) {
  const QPointF c = designCentre();
  // Each name over the day its term usually begins.
  const double middle = (kTermInner + kOuter) / 2.0 + 0.5;
  TermRing(p, c, kTermInner, kOuter, kTermInner, 15, middle, 6.5);
  p.setFont(PixelFont(QStringLiteral("IPAPGothic"), 10));
  p.setPen(QColor(0x58, 0x50, 0x48));
  for (int k = 0; k < 24; ++k) {
    CentredText(p, AtLongitude(c, middle, 15.0 * k + 7.5) + QPointF(0, 8.5),
                QString::fromLatin1(kTermDays[static_cast<std::size_t>(k)]));
  }
  // The degrees at the bounds of the terms.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xFF, 0xFD, 0xF6));
  p.drawPath(RingSector(c, kDegreeInner, kTermInner, 0, 360));
  p.setFont(PixelFont(QStringLiteral("IPAGothic"), 10.5));
  p.setPen(QColor(0x30, 0x30, 0x60));
  for (int k = 0; k < 24; ++k) {
    CentredText(p, AtLongitude(c, (kDegreeInner + kTermInner) / 2.0, 15.0 * k), QString::number(15 * k));
  }
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kRule, 1.4));
  for (double r : {kOuter, kTermInner, kDegreeInner}) p.drawEllipse(c, r, r);
}

void drawQiRing(QPainter& p, std::span<const QiSector> sectors) {
  const QPointF c = designCentre();
  for (const QiSector& s : sectors) {
    p.setPen(QPen(kRule, 1.2));
    p.setBrush(PhaseField(s.phase));
    p.drawPath(RingSector(c, kCentreDisc, kDegreeInner, s.from, s.to));
    const QPointF at = AtLongitude(c, (kCentreDisc + kDegreeInner) / 2.0, (s.from + s.to) / 2.0);
    p.setPen(PhaseColour(s.phase).darker(s.phase == 3 ? 260 : 170));
    p.setFont(PixelFont(QStringLiteral("IPAMincho"), 27, true));
    CentredText(p, at - QPointF(0, 8), s.qi);
    p.setPen(kInk);
    p.setFont(PixelFont(QStringLiteral("IPAPGothic"), 11));
    CentredText(p, at + QPointF(0, 13), s.note);
  }
}

void drawPalaceRing(QPainter& p) {
  const QPointF c = designCentre();
  for (const WindPalace& w : WindPalaces()) {
    const Palace& palace = NinePalaces()[static_cast<std::size_t>(w.number - 1)];
    p.setPen(QPen(kRule, 1.2));
    p.setBrush(PhaseField(w.phase));
    p.drawPath(RingSector(c, kCentreDisc, kDegreeInner, w.longitude - 22.5, w.longitude + 22.5));
    const QPointF at = AtLongitude(c, (kCentreDisc + kDegreeInner) / 2.0, w.longitude);
    DrawLines(p, QRectF(at.x() - 12, at.y() - 25, 24, 13), w.trigramLines, 3, kInk);
    p.setPen(kInk);
    p.setFont(PixelFont(QStringLiteral("IPAMincho"), 16, true));
    CentredText(p, at + QPointF(0, 2), palace.numeral + palace.trigram);
    p.setFont(PixelFont(QStringLiteral("IPAPGothic"), 11));
    CentredText(p, at + QPointF(0, 19), palace.name);
  }
}

// The Luo Shu's dots: odd numbers as white circles, even ones as black dots, each group
// in rows along the circle at its palace's direction, five as a cross in the middle.
void drawLuoShu(QPainter& p) {
  const QPointF c = designCentre();
  constexpr double kDot = 3.6;
  constexpr double kStep = 10.0;
  auto dot = [&](const QPointF& at, bool odd) {
    p.setPen(QPen(kInk, 1.1));
    p.setBrush(odd ? QColor(Qt::white) : kInk);
    p.drawEllipse(at, kDot, kDot);
  };
  auto joined = [&](const std::vector<QPointF>& dots, bool odd) {
    p.setPen(QPen(kInk, 1.1));
    for (std::size_t i = 1; i < dots.size(); ++i) p.drawLine(dots[i - 1], dots[i]);
    for (const QPointF& d : dots) dot(d, odd);
  };
  for (const WindPalace& w : WindPalaces()) {
    const bool odd = w.number % 2 == 1;
    // Odd numbers stand on the four sides in one row, even ones in the corners in two.
    const int rows = odd ? 1 : 2;
    const int perRow = w.number / rows;
    const double radius = odd ? 66 : 56;
    p.save();
    FaceOutward(p, c, w.longitude);
    std::vector<QPointF> dots;
    for (int row = 0; row < rows; ++row) {
      for (int i = 0; i < perRow; ++i) {
        const int k = row % 2 == 0 ? i : perRow - 1 - i;  // a winding line through both rows
        dots.emplace_back((k - (perRow - 1) / 2.0) * kStep, -radius + row * kStep);
      }
    }
    joined(dots, odd);
    p.restore();
  }
  const std::vector<QPointF> cross{c + QPointF(0, -kStep), c + QPointF(0, kStep)};
  const std::vector<QPointF> bar{c + QPointF(-kStep, 0), c + QPointF(kStep, 0)};
  joined(cross, true);
  joined(bar, true);
  dot(c, true);
}

void drawCentre(QPainter& p, TermChartDesign design) {
  const QPointF c = designCentre();
  p.setPen(QPen(kRule, 1.4));
  p.setBrush(QColor(0xFF, 0xF8, 0xE6));
  p.drawEllipse(c, kCentreDisc, kCentreDisc);
  if (design == TermChartDesign::LuoShu) {
    drawLuoShu(p);
    return;
  }
  // The four directions of the chart: south at the top, east on the left.
  p.setFont(PixelFont(QStringLiteral("IPAMincho"), 14, true));
  p.setPen(kRedInk);
  const std::array<std::pair<double, const char*>, 4> directions{
      {{0, "東"}, {90, "南"}, {180, "西"}, {270, "北"}}};
  for (const auto& [longitude, name] : directions) CentredText(p, AtLongitude(c, 84, longitude), QString::fromUtf8(name));
  p.setPen(kInk);
  p.setFont(PixelFont(QStringLiteral("IPAMincho"), 19, true));
  CentredText(p, c - QPointF(0, 12), QStringLiteral("二十四節気"));
  p.setFont(PixelFont(QStringLiteral("IPAMincho"), 15, true));
  CentredText(p, c + QPointF(0, 14), designTitle(design));
}

}  // namespace

QPointF TermChartCentre(const QSize& size) {
  const QPointF c = designCentre();
  return {c.x() * size.width() / kTermChartSize.width(), c.y() * size.height() / kTermChartSize.height()};
}

const std::array<QString, 24>& SolarTermNames() {
  static const std::array<QString, 24> names{
      QStringLiteral("春分"), QStringLiteral("清明"), QStringLiteral("穀雨"), QStringLiteral("立夏"),
      QStringLiteral("小満"), QStringLiteral("芒種"), QStringLiteral("夏至"), QStringLiteral("小暑"),
      QStringLiteral("大暑"), QStringLiteral("立秋"), QStringLiteral("処暑"), QStringLiteral("白露"),
      QStringLiteral("秋分"), QStringLiteral("寒露"), QStringLiteral("霜降"), QStringLiteral("立冬"),
      QStringLiteral("小雪"), QStringLiteral("大雪"), QStringLiteral("冬至"), QStringLiteral("小寒"),
      QStringLiteral("大寒"), QStringLiteral("立春"), QStringLiteral("雨水"), QStringLiteral("啓蟄")};
  return names;
}

const std::array<const char*, 24>& SolarTermUsualDays() { return kTermDays; }

std::span<const QiSector> QiSectors(TermChartDesign design) {
  switch (design) {
    case TermChartDesign::FiveQi: return fiveQiSectors();
    case TermChartDesign::JapanClimate: return japanSectors();
    case TermChartDesign::LuoShu: break;
  }
  return {};
}

void DrawTermChart(QPainter& painter, const QRectF& box, TermChartDesign design) {
  painter.save();
  ScaleToDesign(painter, box, kTermChartSize, Qt::black);
  drawTermRing(painter);
  if (design == TermChartDesign::LuoShu) {
    drawPalaceRing(painter);
  } else {
    drawQiRing(painter, QiSectors(design));
  }
  drawCentre(painter, design);
  // The chart's name in the free corner at the top left.
  CornerTitle(painter, QPointF(5, 3), QStringLiteral("二十四節気"), Qt::white, designTitle(design),
              QColor(0xD8, 0xD8, 0xD8));
  painter.restore();
}

QImage TermChartPicture(TermChartDesign design, const QSize& size) {
  return Rendered(size, Qt::black, [design](QPainter& p, const QRectF& box) { DrawTermChart(p, box, design); });
}

}  // namespace pictures
