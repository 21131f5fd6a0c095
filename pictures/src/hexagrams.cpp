#include "pictures/hexagrams.h"

#include "paint.h"
#include "pictures/palaces.h"
#include "pictures/termcharts.h"

#include <QPainter>

#include <array>
#include <cmath>

namespace pictures {

namespace {

using namespace paint;

constexpr double kSlot = 360.0 / 64.0;
// Radii in pixels of the design size, from the outside in.
constexpr double kOuter = 258;
constexpr double kNamesInner = 228;
constexpr double kGlyphsInner = 200;
constexpr double kTermsInner = 167;
constexpr double kPalaceCircle = 161;

const QColor kField = QColor::fromRgb(0x000080);  // the window's dark blue

QPointF designCentre() { return {3920.0 / 15.0, 3890.0 / 15.0}; }

// The names by lower trigram (rows) and upper trigram (columns), both in the order
// 乾 兌 離 震 巽 坎 艮 坤, whose lines read 7 down to 0.
constexpr std::array<const char*, 64> kNames{
    "乾", "夬", "大有", "大壮", "小畜", "需", "大畜", "泰",    //
    "履", "兌", "睽", "帰妹", "中孚", "節", "損", "臨",        //
    "同人", "革", "離", "豊", "家人", "既済", "賁", "明夷",    //
    "无妄", "随", "噬嗑", "震", "益", "屯", "頤", "復",        //
    "姤", "大過", "鼎", "恒", "巽", "井", "蠱", "升",          //
    "訟", "困", "未済", "解", "渙", "坎", "蒙", "師",          //
    "遯", "咸", "旅", "小過", "漸", "蹇", "艮", "謙",          //
    "否", "萃", "晋", "豫", "観", "比", "剥", "坤"};

// A hexagram's name written along the radius, centred between the two radii; on the lower
// half of the ring it is turned so that it reads from the centre outward, right way up.
void radialName(QPainter& p, const QPointF& c, double longitude, const QString& name, double inner, double outer) {
  const bool turned = std::sin(longitude * kPi / 180.0) < 0;
  const double mid = (inner + outer) / 2.0;
  const double step = 14.0;
  p.save();
  FaceOutward(p, c, longitude);
  for (int i = 0; i < name.size(); ++i) {
    const double offset = (i - (name.size() - 1) / 2.0) * step;
    const double r = turned ? mid + offset : mid - offset;
    p.save();
    p.translate(0, -r);
    if (turned) p.rotate(180);
    CentredText(p, QPointF(0, 0), name.mid(i, 1));
    p.restore();
  }
  p.restore();
}

void drawHexagramRing(QPainter& p, const QPointF& c) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xF6, 0xEE, 0xD8));
  p.drawPath(RingSector(c, kNamesInner, kOuter, 0, 360));
  p.setBrush(QColor(0xFF, 0xFC, 0xF2));
  p.drawPath(RingSector(c, kGlyphsInner, kNamesInner, 0, 360));
  p.setFont(PixelFont(QStringLiteral("IPAGothic"), 13.5));
  for (int slot = 0; slot < 64; ++slot) {
    const double from = 270.0 + slot * kSlot;
    const double middle = from + kSlot / 2.0;
    const int lines = HexagramOnRing(slot);
    p.setPen(QPen(QColor(0xB8, 0xA8, 0x90), 0.6));
    p.drawLine(AtLongitude(c, kGlyphsInner, from), AtLongitude(c, kOuter, from));
    // The lines from the bottom one at the inner side outward, as the round chart draws them.
    p.save();
    FaceOutward(p, c, middle);
    DrawLines(p, QRectF(-6.5, -kHexagramLinesOuter, 13, kHexagramLinesOuter - kHexagramLinesInner), lines, 6,
              lines >= 32 ? QColor(0xA0, 0x18, 0x18) : QColor(0x18, 0x28, 0x70));
    p.restore();
    p.setPen(kInk);
    radialName(p, c, middle, HexagramName(lines), kNamesInner, kOuter);
  }
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kRule, 1.4));
  for (double r : {kOuter, kNamesInner, kGlyphsInner}) p.drawEllipse(c, r, r);
}

void drawTermRing(QPainter& p, const QPointF& c) {
  TermRing(p, c, kTermsInner, kGlyphsInner, kTermsInner, 14, (kTermsInner + kGlyphsInner) / 2.0);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kRule, 1.4));
  p.drawEllipse(c, kTermsInner, kTermsInner);
}

void drawPalaces(QPainter& p, const QPointF& c) {
  p.setPen(QPen(kRule, 1.4));
  p.setBrush(QColor(0xFF, 0xF8, 0xE6));
  p.drawEllipse(c, kPalaceCircle + 3, kPalaceCircle + 3);
  const double half = kPalaceCircle / std::sqrt(2.0);
  PalaceLook look;
  look.background = QColor(0xFF, 0xF8, 0xE6);
  DrawNinePalaces(p, QRectF(c.x() - half, c.y() - half, 2 * half, 2 * half), 0, look);
  // The directions in the four bays between the square and the circle.
  p.setPen(kRedInk);
  p.setFont(PixelFont(QStringLiteral("IPAMincho"), 15, true));
  const std::array<std::pair<double, const char*>, 4> directions{{{0, "東"}, {90, "南"}, {180, "西"}, {270, "北"}}};
  for (const auto& [longitude, name] : directions)
    CentredText(p, AtLongitude(c, (half + kPalaceCircle) / 2.0 + 1, longitude), QString::fromUtf8(name));
}

}  // namespace

QString HexagramName(int lines) {
  if (lines < 0 || lines > 63) return {};
  return QString::fromUtf8(kNames[static_cast<std::size_t>(63 - lines)]);
}

int HexagramOnRing(int slot) {
  slot = ((slot % 64) + 64) % 64;
  // Up the left side from 復 (32) to 乾 (63), then down the right from 姤 (31) to 坤 (0).
  return slot < 32 ? 32 + slot : 63 - slot;
}

int HexagramAtLongitude(double longitude) {
  const double l = std::fmod(std::fmod(longitude - 270.0, 360.0) + 360.0, 360.0);
  return HexagramOnRing(static_cast<int>(std::floor(l / kSlot)));
}

QPointF HexagramChartCentre(const QSize& size) {
  const QPointF c = designCentre();
  return {c.x() * size.width() / kHexagramChartSize.width(), c.y() * size.height() / kHexagramChartSize.height()};
}

void DrawHexagramChart(QPainter& painter, const QRectF& box) {
  QPainter& p = painter;
  p.save();
  ScaleToDesign(p, box, kHexagramChartSize, kField);
  const QPointF c = designCentre();
  drawHexagramRing(p, c);
  drawTermRing(p, c);
  drawPalaces(p, c);
  CornerTitle(p, QPointF(6, 3), QStringLiteral("九宮六十四卦図"), Qt::white, QStringLiteral("先天円図の順"),
              QColor(0xC8, 0xD4, 0xFF));
  p.restore();
}

QImage HexagramChartPicture(const QSize& size) {
  return Rendered(size, kField, DrawHexagramChart);
}

}  // namespace pictures
