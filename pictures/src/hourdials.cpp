#include "pictures/hourdials.h"

#include "paint.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QStringList>

#include <array>
#include <cmath>

namespace pictures {

namespace {

using paint::AtLongitude;
using paint::RingSector;

// Radii in pixels: the inner band from kInner to kBand, the branches from kBand to kRing,
// the outer names kOuterGap beyond the ring.
constexpr double kInner = 56;
constexpr double kBand = 92;
constexpr double kRing = 118;
constexpr double kOuterGap = 4;

const QPointF kCentre = kHourDialCentre;

const QColor kDayBranch(0xFF, 0xEE, 0xB0);
const QColor kNightBranch(0x2A, 0x33, 0x58);
const QColor kDayBand(0xFF, 0xF8, 0xDC);
const QColor kNightBand(0x3B, 0x45, 0x70);
const QColor kDayInk(0x30, 0x24, 0x18);
const QColor kNightInk(0xF0, 0xF0, 0xFF);
const QColor kDayOuter(0xFF, 0xE0, 0x80);
const QColor kNightOuter(0xA8, 0xBC, 0xF0);

constexpr std::array<const char*, 12> kBranches{"子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥"};
constexpr std::array<const char*, 12> kOldNames{"夜半", "鶏鳴", "平旦", "日出", "食時", "隅中",
                                                "日中", "日昳", "晡時", "日入", "黄昏", "人定"};
constexpr std::array<const char*, 12> kOrgans{"胆", "肝",   "肺",   "大腸", "胃",   "脾",
                                              "心", "小腸", "膀胱", "腎",   "心包", "三焦"};
// The channel of each double hour's meridian, by hand or foot and yin or yang.
constexpr std::array<const char*, 12> kChannels{"足少陽", "足厥陰", "手太陰", "手陽明", "足陽明", "足太陰",
                                                "手少陰", "手太陽", "足太陽", "足少陰", "手厥陰", "手少陽"};
// The phase of each double hour's organ: 0 木, 1 火, 2 土, 3 金, 4 水.
constexpr std::array<int, 12> kOrganPhase{0, 0, 3, 3, 2, 2, 1, 1, 4, 4, 1, 1};
constexpr std::array<const char*, 5> kPhaseNames{"木", "火", "土", "金", "水"};

// The longitude (0 left, 90 up, clockwise) of the middle of branch k: 子 at the bottom.
double Middle(int k) { return 30.0 * k - 90.0; }
// 卯 through 午 to 酉 is the day.
bool Day(int k) { return k >= 3 && k <= 9; }

QString Text(const char* s) { return QString::fromUtf8(s); }

QFont Mincho(double pixels, bool bold = true) { return paint::PixelFont(QStringLiteral("IPAMincho"), pixels, bold); }
QFont Gothic(double pixels, bool bold = false) { return paint::PixelFont(QStringLiteral("IPAPGothic"), pixels, bold); }

void Sector(QPainter& p, int k, double inner, double outer, const QColor& fill) {
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawPath(RingSector(kCentre, inner, outer, Middle(k) - 15, Middle(k) + 15));
}

void Write(QPainter& p, const QPointF& at, const QString& text, const QFont& font, const QColor& ink) {
  p.setFont(font);
  p.setPen(ink);
  paint::CentredText(p, at, text);
}

void Circle(QPainter& p, double r, const QPen& pen) {
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(kCentre, r, r);
}

// The ring of the branches, its rules reaching in to `rulesFrom`.
void BranchRing(QPainter& p, double rulesFrom) {
  for (int k = 0; k < 12; ++k) Sector(p, k, kBand, kRing, Day(k) ? kDayBranch : kNightBranch);
  const QPen rule(QColor(0x80, 0x70, 0x50), 1);
  for (int k = 0; k < 12; ++k) {
    p.setPen(rule);
    p.drawLine(AtLongitude(kCentre, rulesFrom, Middle(k) + 15), AtLongitude(kCentre, kRing, Middle(k) + 15));
  }
  Circle(p, kBand, rule);
  Circle(p, kRing, QPen(QColor(0xC8, 0xB0, 0x70), 2));
  for (int k = 0; k < 12; ++k)
    Write(p, AtLongitude(kCentre, (kBand + kRing) / 2, Middle(k)), Text(kBranches[k]), Mincho(20),
          Day(k) ? QColor(0xA0, 0x20, 0x10) : kNightInk);
}

// Lines of text centred on a point, one under the other.
void Lines(QPainter& p, const QPointF& at, const QStringList& lines, const QFont& font, const QColor& ink) {
  const double h = QFontMetricsF(font).height();
  for (int i = 0; i < lines.size(); ++i)
    Write(p, at + QPointF(0, (i - (lines.size() - 1) / 2.0) * h), lines[i], font, ink);
}

// One name outside the ring at each double hour, as close to the ring as its box allows,
// so that the names stay clear of the windows' controls above and below the dial.
void OuterNames(QPainter& p, const std::array<QString, 12>& names, const QFont& font) {
  const QFontMetricsF metrics(font);
  for (int k = 0; k < 12; ++k) {
    const QString& name = names[static_cast<std::size_t>(k)];
    const double a = Middle(k) * paint::kPi / 180;
    const double reach =
        std::abs(std::cos(a)) * metrics.horizontalAdvance(name) / 2 + std::abs(std::sin(a)) * metrics.height() / 2;
    Write(p, AtLongitude(kCentre, kRing + kOuterGap + reach, Middle(k)), name, font, Day(k) ? kDayOuter : kNightOuter);
  }
}

std::array<QString, 12> HourRanges() {
  std::array<QString, 12> names;
  for (int k = 0; k < 12; ++k)
    names[static_cast<std::size_t>(k)] = QStringLiteral("%1〜%2").arg((2 * k + 23) % 24).arg(2 * k + 1);
  return names;
}

// The day's and the night's half of the centre, with a hub for the hand.
void DayNightCentre(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(kDayBand);
  p.drawPath(RingSector(kCentre, 0, kInner, 0, 180));
  p.setBrush(kNightBand);
  p.drawPath(RingSector(kCentre, 0, kInner, 180, 360));
  Write(p, AtLongitude(kCentre, 30, 90), QStringLiteral("昼"), Mincho(17), kDayInk);
  Write(p, AtLongitude(kCentre, 30, 270), QStringLiteral("夜"), Mincho(17), kNightInk);
}

void DoubleHoursInside(QPainter& p) {
  for (int k = 0; k < 12; ++k) Sector(p, k, kInner, kBand, Day(k) ? kDayBand : kNightBand);
  for (int k = 0; k < 12; ++k)
    Write(p, AtLongitude(kCentre, (kInner + kBand) / 2, Middle(k)), Text(kOrgans[k]), Gothic(15, true),
          Day(k) ? kDayInk : kNightInk);
  DayNightCentre(p);
}

// The organs on the fields of their phases, as the double hours of their meridians; a
// chevron at every boundary for the flow.
void MeridianFlowInside(QPainter& p) {
  for (int k = 0; k < 12; ++k) Sector(p, k, kInner, kBand, paint::PhaseField(kOrganPhase[k]));
  for (int k = 0; k < 12; ++k)
    Write(p, AtLongitude(kCentre, (kInner + kBand) / 2, Middle(k)), Text(kOrgans[k]), Gothic(15, true),
          paint::PhaseColour(kOrganPhase[k]).darker(170));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x60, 0x50, 0x40));
  for (int k = 0; k < 12; ++k) {
    const double at = Middle(k) + 15;
    const QPointF tip = AtLongitude(kCentre, 74, at + 3);
    p.drawPolygon(QPolygonF{tip, AtLongitude(kCentre, 68, at - 3), AtLongitude(kCentre, 80, at - 3)});
  }
  p.setBrush(QColor(0xF4, 0xEC, 0xD8));
  p.drawEllipse(kCentre, kInner, kInner);
  Lines(p, kCentre, {QStringLiteral("経脈"), QStringLiteral("流注")}, Mincho(16), kDayInk);
}

// Outside the ring: the channel of each meridian ("手太陰"), whose organ stands inside.
std::array<QString, 12> Channels() {
  std::array<QString, 12> names;
  for (int k = 0; k < 12; ++k) names[static_cast<std::size_t>(k)] = Text(kChannels[k]);
  return names;
}

// The eight trigrams of the later heaven, each on its side of the sky: 離 south above, 坎
// north below, 震 east on the left, 兌 west on the right.
void LaterHeavenInside(QPainter& p) {
  struct Trigram {
    double longitude;
    const char* name;
    int lines;  // from the bottom line up, the highest bit first
    int phase;
    const char* number;
  };
  constexpr Trigram kTrigrams[] = {
      {0, "震", 4, 0, "三"},   {45, "巽", 3, 0, "四"},  {90, "離", 5, 1, "九"},  {135, "坤", 0, 2, "二"},
      {180, "兌", 6, 3, "七"}, {225, "乾", 7, 3, "六"}, {270, "坎", 2, 4, "一"}, {315, "艮", 1, 2, "八"},
  };
  const QPen rule(QColor(0x80, 0x70, 0x50), 1);
  for (const Trigram& t : kTrigrams) {
    p.setPen(rule);
    p.setBrush(paint::PhaseField(t.phase));
    p.drawPath(RingSector(kCentre, 0, kBand, t.longitude - 22.5, t.longitude + 22.5));
  }
  for (const Trigram& t : kTrigrams) {
    p.save();
    paint::FaceOutward(p, kCentre, t.longitude);
    // Drawn outward from the bottom line, the bottom line nearest the centre.
    paint::DrawLines(p, QRectF(-14, -86, 28, 20), t.lines, 3, QColor(0x30, 0x24, 0x18));
    p.restore();
    const QColor ink = paint::PhaseColour(t.phase).darker(170);
    Write(p, AtLongitude(kCentre, 50, t.longitude), Text(t.name), Mincho(17), ink);
    Write(p, AtLongitude(kCentre, 31, t.longitude), Text(t.number), Mincho(11, false), ink);
  }
  p.setPen(rule);
  p.setBrush(paint::PhaseField(2));
  p.drawEllipse(kCentre, 18, 18);
  Write(p, kCentre + QPointF(0, 7), QStringLiteral("五"), Mincho(11, false), kDayInk);
}

// 丑 肝, 寅 肺, 巳 脾, 午 心, 酉 腎 and 戌 心包 are the yin organs (臓), the others yang (腑).
bool YinOrgan(int k) { return k == 1 || k == 2 || k == 5 || k == 6 || k == 9 || k == 10; }

// Each organ on the field of its phase, the yin organs (臓) named in red-brown, the yang
// ones (腑) in dark ink; the centre keys the five phases.
void OrganQiInside(QPainter& p) {
  const QColor yinInk(0x90, 0x18, 0x10);
  for (int k = 0; k < 12; ++k) Sector(p, k, kInner, kBand, paint::PhaseField(kOrganPhase[k]));
  for (int k = 0; k < 12; ++k)
    Write(p, AtLongitude(kCentre, (kInner + kBand) / 2, Middle(k)), Text(kOrgans[k]), Gothic(15, true),
          YinOrgan(k) ? yinInk : kDayInk);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xF4, 0xEC, 0xD8));
  p.drawEllipse(kCentre, kInner, kInner);
  Write(p, kCentre - QPointF(0, 24), QStringLiteral("藏気"), Mincho(16), kDayInk);
  for (int phase = 0; phase < 5; ++phase) {
    const QPointF at = kCentre + QPointF((phase - 2) * 19.0, 2);
    p.setPen(QPen(paint::PhaseColour(phase), 1));
    p.setBrush(paint::PhaseField(phase));
    p.drawEllipse(at, 8.5, 8.5);
    Write(p, at, Text(kPhaseNames[static_cast<std::size_t>(phase)]), Gothic(11, true),
          paint::PhaseColour(phase).darker(170));
  }
  Write(p, kCentre + QPointF(0, 24), QStringLiteral("赤字は臓"), Gothic(10.5, true), yinInk);
}

void Title(QPainter& p, const QStringList& lines) {
  p.setFont(Mincho(17));
  p.setPen(QColor(0xFF, 0xF0, 0xC0));
  const double h = QFontMetricsF(p.font()).height();
  for (int i = 0; i < lines.size(); ++i)
    p.drawText(QRectF(200, 78 + i * h, 144, h), Qt::AlignRight | Qt::AlignVCenter, lines[i]);
}

// The hand turns clockwise: a short green arc with its head at the bottom right.
void TurningArrow(QPainter& p) {
  const QColor green(0x30, 0xC0, 0x50);
  const double r = 174;  // beyond the names outside the ring
  QPainterPath arc;
  arc.moveTo(AtLongitude(kCentre, r, 200));
  for (double l = 202; l <= 226; l += 2) arc.lineTo(AtLongitude(kCentre, r, l));
  p.setPen(QPen(green, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(arc);
  p.setPen(Qt::NoPen);
  p.setBrush(green);
  p.drawPolygon(
      QPolygonF{AtLongitude(kCentre, r, 234), AtLongitude(kCentre, r - 7, 225), AtLongitude(kCentre, r + 7, 225)});
}

}  // namespace

void DrawHourDial(QPainter& painter, const QRectF& box, HourDial dial) {
  painter.save();
  paint::ScaleToDesign(painter, box, kHourDialSize, Qt::black);
  std::array<QString, 12> oldNames;
  for (int k = 0; k < 12; ++k) oldNames[static_cast<std::size_t>(k)] = Text(kOldNames[k]);
  switch (dial) {
    case HourDial::kDoubleHours:
    case HourDial::kStemMethod:
    case HourDial::kBranchMethod:
      DoubleHoursInside(painter);
      BranchRing(painter, kInner);
      OuterNames(painter, oldNames, Mincho(14, false));
      break;
    case HourDial::kMeridianFlow:
      MeridianFlowInside(painter);
      BranchRing(painter, kInner);
      OuterNames(painter, Channels(), Gothic(13, true));
      break;
    case HourDial::kLaterHeaven:
      LaterHeavenInside(painter);
      BranchRing(painter, kBand);
      OuterNames(painter, HourRanges(), Gothic(13, true));
      break;
    case HourDial::kOrganQi:
      OrganQiInside(painter);
      BranchRing(painter, kInner);
      OuterNames(painter, HourRanges(), Gothic(13, true));
      break;
  }
  switch (dial) {
    case HourDial::kDoubleHours:
      Title(painter, {QStringLiteral("十二時辰")});
      break;
    case HourDial::kStemMethod:
      Title(painter, {QStringLiteral("子午流注"), QStringLiteral("納干法")});
      break;
    case HourDial::kBranchMethod:
      Title(painter, {QStringLiteral("子午流注"), QStringLiteral("納支法")});
      break;
    case HourDial::kMeridianFlow:
      Title(painter, {QStringLiteral("子午流注"), QStringLiteral("十二経")});
      break;
    case HourDial::kLaterHeaven:
      Title(painter, {QStringLiteral("後天易図")});
      break;
    case HourDial::kOrganQi:
      Title(painter, {QStringLiteral("十二藏気")});
      break;
  }
  TurningArrow(painter);
  painter.restore();
}

QImage HourDialPicture(HourDial dial, qreal devicePixelRatio) {
  QImage image = paint::Blank(kHourDialSize, Qt::black, devicePixelRatio);
  QPainter painter(&image);
  DrawHourDial(painter, QRectF(QPointF(0, 0), QSizeF(kHourDialSize)), dial);
  return image;
}

}  // namespace pictures
