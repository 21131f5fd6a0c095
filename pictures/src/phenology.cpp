#include "pictures/phenology.h"

#include "paint.h"
#include "pictures/termcharts.h"

#include <QDate>
#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>

#include <array>
#include <cmath>
#include <vector>

namespace pictures {

namespace {

using namespace paint;

// The days the rows reach, 1 January being day 1: 39 days of the year before above it and
// 41 of the year after below 31 December.
constexpr int kFirstDay = (0 - 466) / kPhenologyRowsPerDay - 1;
constexpr int kLastDay = (kPhenologyRows - 466) / kPhenologyRowsPerDay + 1;
constexpr double kDay = kPhenologyRowsPerDay;

// Any common year serves for the days' numbers.
constexpr int kCommonYear = 2001;

int DayNumber(int month, int day) { return CommonDayOfYear(month, day); }

// The common-year date of a day number, taken into the year 1 to 365 first.
QDate DateOf(int n) { return QDate(kCommonYear, 1, 1).addDays(((n - 1) % 365 + 365) % 365); }

double Row(double n) { return PhenologyDayRow(0) + kDay * n; }

// Day n and its copies a year before and after, where any of them falls on the strip.
std::vector<int> Copies(int n, int reachBefore, int reachAfter) {
  std::vector<int> copies;
  for (int c : {n - 365, n, n + 365})
    if (c + reachAfter >= kFirstDay && c - reachBefore <= kLastDay) copies.push_back(c);
  return copies;
}

const QColor kPaper(0xFF, 0xFD, 0xF6);
const QColor kPaperAlt(0xF1, 0xF4, 0xEA);
const QColor kNormal(0x00, 0xFF, 0x00);   // within three days of the normal date
const QColor kSlight(0xFF, 0xFF, 0x00);   // within seven
const QColor kFar(0xFF, 0x80, 0x80);      // within ten

// The months in alternate tints, a rule at each month's first day and short ones at the
// 11th and the 21st.
void CalendarGround(QPainter& p, double width) {
  for (int n = kFirstDay; n <= kLastDay; ++n) {
    const QDate date = DateOf(n);
    p.fillRect(QRectF(0, Row(n), width, kDay), date.month() % 2 ? kPaper : kPaperAlt);
  }
  for (int n = kFirstDay; n <= kLastDay; ++n) {
    const int day = DateOf(n).day();
    if (day == 1) {
      p.setPen(QPen(QColor(0x90, 0x90, 0x90), 1));
      p.drawLine(QPointF(0, Row(n) + 0.5), QPointF(width, Row(n) + 0.5));
    } else if (day == 11 || day == 21) {
      p.setPen(QPen(QColor(0xC8, 0xC8, 0xC8), 1, Qt::DotLine));
      p.drawLine(QPointF(0, Row(n) + 0.5), QPointF(width, Row(n) + 0.5));
    }
  }
}

// The bar of a sign whose normal date is day n, left edge x: light red, yellow, green,
// yellow, light red from ten days before to ten days after.
void SignBar(QPainter& p, double x, double width, double n) {
  struct Part {
    int from;
    int to;
    const QColor& colour;
  };
  for (const Part& part : {Part{-10, -8, kFar}, Part{-7, -4, kSlight}, Part{-3, 3, kNormal}, Part{4, 7, kSlight},
                           Part{8, 10, kFar}})
    p.fillRect(QRectF(x, Row(n + part.from), width, kDay * (part.to - part.from + 1)), part.colour);
  p.setPen(QPen(kInk, 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(x + 0.5, Row(n - 10) + 0.5, width - 1, kDay * 21 - 1));
}

// A small arrow pointing at the normal date's row from the right.
void NormalArrow(QPainter& p, double tipX, double y) {
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  p.drawPolygon(QPolygonF{QPointF(tipX, y), QPointF(tipX + 6, y - 4), QPointF(tipX + 6, y + 4)});
}

void SignStrip(QPainter& p, double width, std::span<const PhenologySign> signs) {
  CalendarGround(p, width);
  // Bars in lanes side by side, so that no two overlap; the labels to their right.
  constexpr double kLaneWidth = 10, kLaneStep = 11, kFirstLane = 3;
  constexpr int kLanes = 3;
  const double labelX = kFirstLane + kLanes * kLaneStep + 8;
  std::array<int, kLanes> laneFreeFrom{};
  laneFreeFrom.fill(-1000);
  const QFont nameFont = PixelFont(QStringLiteral("IPAPGothic"), 12, true);
  const QFont dateFont = PixelFont(QStringLiteral("IPAPGothic"), 10);
  const QFontMetricsF nameMetrics(nameFont);
  // One copy of the year at a time, so that labels push each other down only within it.
  std::vector<int> lanes;
  for (const PhenologySign& s : signs) {
    const int n = DayNumber(s.month, s.day);
    int lane = 0;
    while (lane < kLanes - 1 && laneFreeFrom[static_cast<std::size_t>(lane)] > n - 10) ++lane;
    laneFreeFrom[static_cast<std::size_t>(lane)] = n + 12;
    lanes.push_back(lane);
  }
  for (int shift : {-365, 0, 365}) {
    double lastLabelBottom = -1e9;
    for (std::size_t i = 0; i < signs.size(); ++i) {
      const PhenologySign& s = signs[i];
      const int n = DayNumber(s.month, s.day) + shift;
      if (n + 10 < kFirstDay || n - 10 > kLastDay) continue;
      const double x = kFirstLane + lanes[i] * kLaneStep;
      SignBar(p, x, kLaneWidth, n);
      const double centre = Row(n) + kDay / 2;
      // The label on the normal date's row, pushed down when the one above would touch it.
      const double labelY = std::max(centre, lastLabelBottom + nameMetrics.height() / 2);
      lastLabelBottom = labelY + nameMetrics.height() / 2;
      p.setPen(QPen(kInk, 1));
      p.drawLine(QPointF(x + kLaneWidth, centre), QPointF(labelX - 2, labelY));
      NormalArrow(p, x + kLaneWidth, centre);
      p.setPen(kInk);
      p.setFont(nameFont);
      const QRectF nameBox(labelX, labelY - nameMetrics.height() / 2, width - labelX, nameMetrics.height());
      p.drawText(nameBox, Qt::AlignLeft | Qt::AlignVCenter, s.name);
      p.setFont(dateFont);
      p.setPen(QColor(0x50, 0x50, 0x50));
      p.drawText(nameBox.adjusted(nameMetrics.horizontalAdvance(s.name) + 3, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                 QStringLiteral("%1/%2").arg(s.month).arg(s.day));
    }
  }
}

struct ClimateMark {
  const char* name;
  int month;
  int day;
};

// Signs of the weather's turns, at their usual dates.
constexpr ClimateMark kClimateMarks[] = {
    {"春一番", 2, 25}, {"梅雨入り", 6, 7}, {"梅雨明け", 7, 19}, {"台風最盛期", 9, 1},
    {"木枯らし一号", 11, 5}, {"初霜", 11, 28}, {"気温最低", 1, 30}, {"気温最高", 7, 31},
};

void ClimateStrip(QPainter& p, double width) {
  CalendarGround(p, width);
  // The spells on the left, their names and notes written down the strip.
  constexpr double kSpellRight = 50;
  const QFont nameFont = PixelFont(QStringLiteral("IPAMincho"), 15, true);
  const QFont noteFont = PixelFont(QStringLiteral("IPAPGothic"), 11);
  for (const ClimateSpell& s : ClimateSpells()) {
    const int from = DayNumber(s.fromMonth, s.fromDay);
    const int to = DayNumber(s.toMonth, s.toDay);
    for (int shift : {-365, 0, 365}) {
      if (to + shift < kFirstDay || from + shift > kLastDay) continue;
      const QRectF field(1, Row(from + shift), kSpellRight - 1, Row(to + shift + 1) - Row(from + shift));
      p.setPen(QPen(kRule, 1));
      p.setBrush(QColor::fromRgb(s.tint));
      p.drawRect(field.adjusted(0.5, 0.5, -0.5, -0.5));
      // The name again every twenty days, so that any month shown names its spell.
      for (int at = from; at <= to - 8; at += 20) {
        p.setPen(kInk);
        p.setFont(nameFont);
        VerticalText(p, 37, Row(at + shift) + 6, s.name);
        p.setPen(QColor(0x40, 0x40, 0x40));
        p.setFont(noteFont);
        VerticalText(p, 14, Row(at + shift) + 6, s.note);
      }
    }
  }
  // The normal temperature as a curve over a scale of 0 to 30 degrees on the right.
  const double left = kSpellRight + 4, right = width - 4;
  const auto xOf = [&](double t) { return left + (right - left) * t / 30.0; };
  p.setFont(PixelFont(QStringLiteral("IPAPGothic"), 9));
  for (int t : {0, 10, 20, 30}) {
    p.setPen(QPen(QColor(0xB0, 0xB0, 0xD0), 1, Qt::DashLine));
    p.drawLine(QPointF(xOf(t), 0), QPointF(xOf(t), kPhenologyRows));
  }
  for (int n = kFirstDay; n <= kLastDay; ++n) {
    if (DateOf(n).day() != 1 && DateOf(n).day() != 16) continue;
    p.setPen(QColor(0x60, 0x60, 0xA0));
    for (int t : {10, 20})
      p.drawText(QRectF(xOf(t) + 1, Row(n) + 1, 20, 10), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("%1°").arg(t));
  }
  QPolygonF curve;
  for (int r = 0; r <= kPhenologyRows; r += 2) {
    const double n = (r - Row(0)) / kDay;
    curve << QPointF(xOf(NormalTemperature(static_cast<int>(std::floor(n)))), r);
  }
  p.setPen(QPen(QColor(0xC0, 0x30, 0x20), 2));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(curve);
  // The turns of the weather, each on a pale label at its row.
  const QFont markFont = PixelFont(QStringLiteral("IPAPGothic"), 11, true);
  const QFontMetricsF markMetrics(markFont);
  p.setFont(markFont);
  for (const ClimateMark& m : kClimateMarks) {
    for (int n : Copies(DayNumber(m.month, m.day), 2, 2)) {
      const QString text = QString::fromUtf8(m.name);
      const QRectF box(left, Row(n), markMetrics.horizontalAdvance(text) + 4, kDay);
      p.fillRect(box, QColor(0xFF, 0xFF, 0xFF, 0xD8));
      p.setPen(QColor(0x10, 0x30, 0x80));
      p.drawText(box, Qt::AlignCenter, text);
    }
  }
}

// The 24 terms from the usual day each begins, in the tints of their seasons, each name
// written down from its first day, the eight that open a season or stand at a solstice or
// equinox in red.
void TermsStrip(QPainter& p, double width) {
  const std::array<int, 24>& starts = SolarTermStartDays();
  p.fillRect(QRectF(0, 0, width, kPhenologyRows), kPaper);
  const QFont font = PixelFont(QStringLiteral("IPAMincho"), 15, true);
  for (std::size_t k = 0; k < 24; ++k) {
    const int from = starts[k];
    int to = starts[(k + 1) % 24];
    if (to <= from) to += 365;
    const bool major = k % 3 == 0;
    for (int shift : {-365, 0, 365}) {
      if (to + shift < kFirstDay || from + shift > kLastDay) continue;
      p.fillRect(QRectF(0, Row(from + shift), width, Row(to + shift) - Row(from + shift)),
                 SeasonTint(15.0 * static_cast<double>(k) + 7.5));
      p.setPen(QPen(kRule, major ? 2 : 1));
      p.drawLine(QPointF(0, Row(from + shift)), QPointF(width, Row(from + shift)));
      p.setPen(major ? kRedInk : kInk);
      p.setFont(font);
      VerticalText(p, width / 2, Row(from + shift) + 3, SolarTermNames()[k]);
    }
  }
}

}  // namespace

int CommonDayOfYear(int month, int day) { return QDate(kCommonYear, month, day).dayOfYear(); }

const std::array<int, 24>& SolarTermStartDays() {
  static const std::array<int, 24> starts = [] {
    std::array<int, 24> days{};
    for (std::size_t k = 0; k < days.size(); ++k) {
      const QStringList parts = QString::fromLatin1(SolarTermUsualDays()[k]).split('/');
      days[k] = CommonDayOfYear(parts[0].toInt(), parts[1].toInt());
    }
    return days;
  }();
  return starts;
}

std::span<const PhenologySign> PhenologySigns(PhenologyStrip strip) {
  // Normal dates of the signs, for the plains of central Honshu.
  static const std::array<PhenologySign, 13> plants{{
      {QStringLiteral("ウメ開花"), 2, 5},
      {QStringLiteral("タンポポ開花"), 3, 15},
      {QStringLiteral("サクラ開花"), 3, 25},
      {QStringLiteral("サクラ満開"), 4, 3},
      {QStringLiteral("ヤマツツジ開花"), 4, 20},
      {QStringLiteral("ノダフジ開花"), 4, 27},
      {QStringLiteral("アジサイ開花"), 6, 10},
      {QStringLiteral("サルスベリ開花"), 7, 20},
      {QStringLiteral("ススキ開花"), 9, 5},
      {QStringLiteral("ヒガンバナ開花"), 9, 20},
      {QStringLiteral("イチョウ黄葉"), 11, 20},
      {QStringLiteral("カエデ紅葉"), 11, 28},
      {QStringLiteral("イチョウ落葉"), 12, 5},
  }};
  static const std::array<PhenologySign, 12> animals{{
      {QStringLiteral("ウグイス初鳴"), 3, 1},
      {QStringLiteral("ヒバリ初鳴"), 3, 10},
      {QStringLiteral("モンシロチョウ初見"), 3, 20},
      {QStringLiteral("ツバメ初見"), 3, 28},
      {QStringLiteral("シオカラトンボ初見"), 5, 15},
      {QStringLiteral("ホタル初見"), 6, 5},
      {QStringLiteral("ニイニイゼミ初鳴"), 7, 8},
      {QStringLiteral("ヒグラシ初鳴"), 7, 15},
      {QStringLiteral("アブラゼミ初鳴"), 7, 22},
      {QStringLiteral("ツクツクボウシ初鳴"), 8, 5},
      {QStringLiteral("モズ初鳴"), 9, 20},
      {QStringLiteral("ツバメ終見"), 10, 5},
  }};
  switch (strip) {
    case PhenologyStrip::Plants: return plants;
    case PhenologyStrip::Animals: return animals;
    case PhenologyStrip::Climate:
    case PhenologyStrip::Terms: break;
  }
  return {};
}

std::span<const ClimateSpell> ClimateSpells() {
  static const std::array<ClimateSpell, 11> spells{{
      {QStringLiteral("厳寒期"), QStringLiteral("冬型の気圧配置・寒の内"), 0xC8D8F0, 1, 1, 2, 3},
      {QStringLiteral("三寒四温"), QStringLiteral("寒暖を繰り返して春へ"), 0xD8E8F0, 2, 4, 3, 20},
      {QStringLiteral("春の天気"), QStringLiteral("移動性高気圧・花冷え・菜種梅雨"), 0xDCF0D0, 3, 21, 5, 5},
      {QStringLiteral("五月晴れ"), QStringLiteral("さわやかな晴天・走り梅雨"), 0xE8F4C8, 5, 6, 6, 6},
      {QStringLiteral("梅雨"), QStringLiteral("梅雨前線が停滞・長雨"), 0xC8E0D8, 6, 7, 7, 19},
      {QStringLiteral("盛夏"), QStringLiteral("太平洋高気圧・猛暑"), 0xF8D0C0, 7, 20, 8, 22},
      {QStringLiteral("残暑と台風"), QStringLiteral("台風の接近・上陸が多い"), 0xF4DCC0, 8, 23, 9, 20},
      {QStringLiteral("秋雨"), QStringLiteral("秋雨前線・秋の長雨"), 0xD8DCE0, 9, 21, 10, 15},
      {QStringLiteral("秋晴れ"), QStringLiteral("移動性高気圧・朝晩の冷え込み"), 0xF4ECC8, 10, 16, 11, 20},
      {QStringLiteral("初冬"), QStringLiteral("小春日和・木枯らし"), 0xE4E0D8, 11, 21, 12, 10},
      {QStringLiteral("冬型"), QStringLiteral("西高東低・乾いた晴天"), 0xD0DCEC, 12, 11, 12, 31},
  }};
  return spells;
}

double NormalTemperature(int n) {
  // A yearly wave of the daily mean: 15.8 degrees on the year's average, 11 either side of
  // it, lowest on 30 January.
  constexpr double kPi = 3.14159265358979323846;
  return 15.8 - 11.0 * std::cos(2 * kPi * (n - 30) / 365.0);
}

void DrawPhenologyStrip(QPainter& painter, const QRectF& box, PhenologyStrip strip) {
  painter.save();
  const QSize design = PhenologyStripSize(strip);
  ScaleToDesign(painter, box, design, kPaper);
  switch (strip) {
    case PhenologyStrip::Plants:
    case PhenologyStrip::Animals: SignStrip(painter, design.width(), PhenologySigns(strip)); break;
    case PhenologyStrip::Climate: ClimateStrip(painter, design.width()); break;
    case PhenologyStrip::Terms: TermsStrip(painter, design.width()); break;
  }
  painter.restore();
}

QImage PhenologyStripPicture(PhenologyStrip strip, const QSize& size) {
  return Rendered(size, kPaper, [strip](QPainter& p, const QRectF& box) { DrawPhenologyStrip(p, box, strip); });
}

namespace {

QImage AtRatio(const QSize& size, qreal devicePixelRatio, const QColor& fill) {
  const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1;
  QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(fill);
  return image;
}

}  // namespace

QImage DateScalePicture(qreal devicePixelRatio) {
  const QColor blue(0x1C, 0x3C, 0x9C);
  QImage image = AtRatio(kDateScaleSize, devicePixelRatio, blue);
  QPainter p(&image);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  const QFont dayFont = PixelFont(QStringLiteral("IPAPGothic"), 10);
  const QFont monthFont = PixelFont(QStringLiteral("IPAPGothic"), 10, true);
  for (int n = kFirstDay; n <= kLastDay; ++n) {
    const QDate date = DateOf(n);
    const QRectF band(0, Row(n), kDateScaleSize.width(), kDay);
    p.setPen(Qt::white);
    if (date.day() == 1) {
      p.setPen(QPen(QColor(0xA0, 0xB8, 0xFF), 1));
      p.drawLine(QPointF(0, Row(n) + 0.5), QPointF(kDateScaleSize.width(), Row(n) + 0.5));
      p.setPen(Qt::white);
      p.setFont(monthFont);
      p.drawText(band, Qt::AlignCenter, QStringLiteral("%1月").arg(date.month()));
    } else {
      p.setFont(dayFont);
      p.drawText(band, Qt::AlignCenter, QString::number(date.day()));
    }
  }
  return image;
}

QImage PhenologyLegendPicture(qreal devicePixelRatio) {
  QImage image = AtRatio(kPhenologyLegendSize, devicePixelRatio, kPaper);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.setPen(QPen(kRule, 1));
  p.drawRect(QRectF(0.5, 0.5, kPhenologyLegendSize.width() - 1, kPhenologyLegendSize.height() - 1));
  p.setPen(kInk);
  p.setFont(PixelFont(QStringLiteral("IPAPGothic"), 13, true));
  p.drawText(QRectF(0, 6, kPhenologyLegendSize.width(), 18), Qt::AlignCenter, QStringLiteral("サクラ"));
  // The sample bar: ten days either side of the normal date, day 0 on the middle row.
  constexpr double kTop = 32, kBarX = 24, kBarWidth = 10;
  p.save();
  p.translate(0, kTop - Row(-10));
  SignBar(p, kBarX, kBarWidth, 0);
  NormalArrow(p, kBarX + kBarWidth, Row(0) + kDay / 2);
  p.setPen(kInk);
  p.setFont(PixelFont(QStringLiteral("IPAPGothic"), 9));
  for (int d : {-10, -5, 0, 5, 10}) {
    const QString text = d > 0 ? QStringLiteral("+%1").arg(d) : QString::number(d);
    p.drawText(QRectF(0, Row(d), kBarX - 2, kDay), Qt::AlignRight | Qt::AlignVCenter, text);
  }
  p.setFont(PixelFont(QStringLiteral("IPAPGothic"), 11, true));
  VerticalText(p, 50, Row(-9), QStringLiteral("早い"));
  VerticalText(p, 50, Row(7), QStringLiteral("遅い"));
  p.restore();
  p.setFont(PixelFont(QStringLiteral("IPAPGothic"), 9));
  p.drawText(QRectF(0, kTop + 21 * kDay + 4, kPhenologyLegendSize.width(), 12), Qt::AlignCenter,
             QStringLiteral("平年差(日)"));
  return image;
}

}  // namespace pictures
