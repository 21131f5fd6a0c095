/*
 * Draws a table of the year whose rows follow the longitude in degrees, 0 at 春分, and whose columns
 * set seasons, terms, winds, organs and Japan's weather side by side. The column functions pass
 * ranges of degrees to Band, which turns them into cells and calls back to have them filled.
 * Calendar dates come onto the same scale through UsualLongitude. The rules at the terms' starts
 * are drawn last, over the cells. The headings are a separate picture built from the same column
 * table.
 */
#include "pictures/weatheroverview.h"

#include "paint.h"
#include "pictures/phenology.h"
#include "pictures/termcharts.h"
#include "pictures/windpalaces.h"
#include "pictures/windwheel.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <functional>

namespace pictures {

namespace {

using namespace paint;

constexpr double kRows = kWeatherOverviewSize.height();

// The phases' share of the overview: 0 木 (spring) to 4 水 (winter).
struct PhaseRow {
  const char* organ;
  const char* physiology;
  const char* disorders;
  const char* excess;
};
constexpr std::array<PhaseRow, 5> kPhaseRows{{
    {"肝", "陽気が昇り、気血が体表へ向かう", "めまい・頭痛・目の充血・花粉症", "風邪"},
    {"心", "陽気が盛んになり、汗で熱を放つ", "熱中症・動悸・不眠・口内炎", "暑邪・火邪"},
    {"脾", "湿が多く、脾胃の働きが鈍る", "食欲不振・下痢・むくみ・だるさ", "湿邪"},
    {"肺", "陽気が収まり、乾燥に弱くなる", "咳・喘息・皮膚と喉の乾燥", "燥邪"},
    {"腎", "陽気を内に蔵し、寒に備える", "冷え・腰痛・関節痛・頻尿", "寒邪"},
}};

// The organ whose qi holds, and the 土用 of the spleen in the 18 days before each 立.
struct OrganQiBand {
  double from;
  double to;
  int phase;
  const char* text;
};
// The bands close the circle without gap or overlap: an organ holds 72.5 degrees and the spleen
// the next 17.5, 90 together. The first ends at 387.5, the same place as the 27.5 where the second
// starts, so moving one bound means moving its neighbour's.
constexpr std::array<OrganQiBand, 8> kOrganQiBands{{
    {315, 387.5, 0, "肝の気"},  {27.5, 45, 2, "土用 脾の気"},  {45, 117.5, 1, "心の気"},  {117.5, 135, 2, "土用 脾の気"},
    {135, 207.5, 3, "肺の気"}, {207.5, 225, 2, "土用 脾の気"}, {225, 297.5, 4, "腎の気"}, {297.5, 315, 2, "土用 脾の気"},
}};

// Japan's civil months and what their weather usually brings.
constexpr std::array<const char*, 12> kCivilMonths{
    "寒の内。太平洋側は乾いた晴天、日本海側は雪",
    "寒さの峠を越え、月末に春一番",
    "三寒四温。春の嵐",
    "桜の季節。移動性高気圧、花冷え",
    "新緑。五月晴れ、走り梅雨",
    "梅雨入り。長雨と湿気",
    "梅雨明けから盛夏",
    "猛暑と夕立。台風が来る",
    "残暑。台風と秋雨前線",
    "秋晴れ。朝晩の冷え込み",
    "紅葉。木枯らしと初霜",
    "冬型の気圧配置。空気が乾く",
};

// The values index OverviewColumns(), so their order must match the order of the headings there.
enum Column {
  kSeason, kMonth, kTerm, kQi, kWind, kWindStrike, kOrgan, kOrganQi, kPhysiology, kDisorders, kExcess,
  kDirection, kJapan, kSpell
};

double Row(double longitude) { return WeatherOverviewRow(longitude); }

QRectF Cell(Column c, double from, double to) {
  const OverviewColumn& col = OverviewColumns()[c];
  return QRectF(col.left, Row(from), col.width, Row(to) - Row(from));
}

// Draws a band from `from` to `to` degrees (to may pass 360) in a column, once for each turn
// of the circle the rows show; draw(cell) fills it.
void Band(Column c, double from, double to, const std::function<void(const QRectF&)>& draw) {
  // A band from 315 to 405 is tried as -45 to 45, 315 to 405 and 675 to 765. A cell only partly on
  // the table is still passed on whole, so its text is placed from its true top.
  for (double shift : {-360.0, 0.0, 360.0}) {
    const QRectF cell = Cell(c, from + shift, to + shift);
    if (cell.bottom() < 0 || cell.top() > kRows) continue;
    // Called at once and not stored, so the callers' lambdas may capture their loop variables by
    // reference.
    draw(cell);
  }
}

void Field(QPainter& p, const QRectF& cell, const QColor& fill) {
  p.setPen(QPen(kRule, 1));
  p.setBrush(fill);
  p.drawRect(cell.adjusted(0.5, 0.5, -0.5, -0.5));
}

// The window shows some 120 degrees of the table: a long cell repeats its text every this
// many rows, so that any part of it in view says what it is.
constexpr double kRepeatRows = 170;

// A name written down the cell: centred in a short cell, else from near its top and again
// every kRepeatRows rows.
void DownName(QPainter& p, const QRectF& cell, const QString& text, double pixels, const QColor& ink = kInk) {
  p.setPen(ink);
  p.setFont(PixelFont(QStringLiteral("IPAMincho"), pixels, true));
  const double height = QFontMetricsF(p.font()).height() * 0.92 * static_cast<double>(text.size());
  // A name 60 high is centred in any cell under 140. The margin of 80 also ensures that the loop
  // below writes the name at least once, as it needs only a little over 20 beyond the name's
  // height.
  if (cell.height() < height + 80) {
    VerticalText(p, cell.center().x(), cell.center().y() - height / 2, text);
    return;
  }
  // A name 60 high repeats every 170 rows, one 150 high every 190, so copies keep at least 40 rows
  // apart.
  for (double top = cell.top() + 10; top + height < cell.bottom() - 10; top += std::max(kRepeatRows, height + 40))
    VerticalText(p, cell.center().x(), top, text);
}

// Lines of text across the cell, wrapped to its width, from near its top and again every
// kRepeatRows rows.
void Across(QPainter& p, const QRectF& cell, const QString& text, double pixels, bool bold = false) {
  p.setPen(kInk);
  p.setFont(PixelFont(QStringLiteral("IPAPGothic"), pixels, bold));
  const QRectF inner = cell.adjusted(4, 6, -3, -4);
  const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
  const double height = p.boundingRect(inner, flags, text).height();
  // The first pass is taken unchecked, so even a short cell gets its text once; a repeat is
  // written only if the whole block ends above the inner bottom.
  for (double top = inner.top(); top == inner.top() || top + height < inner.bottom(); top += std::max(kRepeatRows, height + 40))
    p.drawText(QRectF(inner.left(), top, inner.width(), inner.bottom() - top), flags, text);
}

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

void FivePhaseColumns(QPainter& p) {
  for (const QiSector& s : QiSectors(TermChartDesign::FiveQi)) {
    const PhaseRow& row = kPhaseRows[static_cast<std::size_t>(s.phase)];
    const QColor field = PhaseField(s.phase);
    const QString season = s.note.section(QStringLiteral("・"), 0, 0);
    Band(kSeason, s.from, s.to, [&](const QRectF& c) {
      Field(p, c, field);
      DownName(p, c, season, 17);
    });
    Band(kQi, s.from, s.to, [&](const QRectF& c) {
      Field(p, c, field);
      DownName(p, c, s.qi, 17);
    });
    Band(kOrgan, s.from, s.to, [&](const QRectF& c) {
      Field(p, c, field);
      DownName(p, c, Text(row.organ), 17);
    });
    Band(kPhysiology, s.from, s.to, [&](const QRectF& c) {
      Field(p, c, Qt::white);
      Across(p, c, Text(row.physiology), 12);
    });
    Band(kDisorders, s.from, s.to, [&](const QRectF& c) {
      Field(p, c, Qt::white);
      Across(p, c, Text(row.disorders), 12);
    });
    Band(kExcess, s.from, s.to, [&](const QRectF& c) {
      Field(p, c, field);
      DownName(p, c, Text(row.excess), 15);
    });
  }
  for (const OrganQiBand& b : kOrganQiBands) {
    Band(kOrganQi, b.from, b.to, [&](const QRectF& c) {
      Field(p, c, PhaseField(b.phase));
      Across(p, c, Text(b.text), 13, true);
    });
  }
}

void CalendarColumns(QPainter& p) {
  for (int k = 0; k < 12; ++k) {
    // The first month starts at 立春, 315. Later ones pass 360, such as the third at 375 to 405,
    // which Band's shift brings back to 15 to 45.
    const double from = 315.0 + 30.0 * k;
    Band(kMonth, from, from + 30, [&](const QRectF& c) {
      Field(p, c, SeasonTint(from + 15));
      DownName(p, c, SolarMonthNames()[static_cast<std::size_t>(k)], 14);
    });
  }
  for (int k = 0; k < 24; ++k) {
    const double from = 15.0 * k;
    // Every third term is an equinox, a solstice or the start of a season, such as 0 春分, 3 立夏 and
    // 6 夏至; these are written in red.
    const bool major = k % 3 == 0;
    Band(kTerm, from, from + 15, [&](const QRectF& c) {
      Field(p, c, SeasonTint(from + 7.5));
      DownName(p, c, SolarTermNames()[static_cast<std::size_t>(k)], 14, major ? kRedInk : kInk);
    });
  }
  for (int m = 1; m <= 12; ++m) {
    const double from = UsualLongitude(CommonDayOfYear(m, 1));
    double to = UsualLongitude(CommonDayOfYear(m % 12 + 1, 1));
    // March starts before 春分 and ends after it, so its end comes out smaller than its start;
    // adding 360 restores the order Band needs.
    if (to < from) to += 360;
    Band(kJapan, from, to, [&](const QRectF& c) {
      Field(p, c, m % 2 ? QColor(0xFF, 0xFD, 0xF6) : QColor(0xF1, 0xF4, 0xEA));
      Across(p, c, QStringLiteral("%1月 ").arg(m) + Text(kCivilMonths[static_cast<std::size_t>(m - 1)]), 12);
    });
  }
  for (const ClimateSpell& s : ClimateSpells()) {
    const double from = UsualLongitude(CommonDayOfYear(s.fromMonth, s.fromDay));
    // The spell ends with its last day.
    double to = UsualLongitude(CommonDayOfYear(s.toMonth, s.toDay) + 1);
    // A spell ending on day 365 asks for day 366, which UsualLongitude takes as day 1. Only a
    // spell that passes 0 degrees needs the 360.
    if (to < from) to += 360;
    Band(kSpell, from, to, [&](const QRectF& c) {
      Field(p, c, QColor::fromRgb(s.tint));
      DownName(p, c, s.name, 14);
    });
  }
}

void WindColumns(QPainter& p) {
  for (std::size_t k = 0; k < WindPalaces().size(); ++k) {
    const WindPalace& w = WindPalaces()[k];
    // Palaces and strikes are paired by index, so the two lists must keep the same order.
    const WindStrike& s = WindStrikes()[k];
    const QColor field = SeasonTint(w.longitude + 22.5);
    Band(kWind, w.longitude, w.longitude + 45, [&](const QRectF& c) {
      Field(p, c, field);
      DownName(p, c, w.wind, 15);
    });
    Band(kWindStrike, w.longitude, w.longitude + 45, [&](const QRectF& c) {
      Field(p, c, field);
      DownName(p, c, s.character.isEmpty() ? s.organ : s.organ + QStringLiteral("・") + s.character, 14);
    });
    Band(kDirection, w.longitude, w.longitude + 45, [&](const QRectF& c) {
      Field(p, c, field);
      DownName(p, c, s.direction + QStringLiteral("風"), 15);
    });
  }
}

}  // namespace

const std::array<OverviewColumn, 14>& OverviewColumns() {
  // Runs once, on the first call. The left edges are running sums of the widths, 0, 32, 76, 110
  // and so on up to 698 at the far right, so widening a column moves all those after it.
  static const std::array<OverviewColumn, 14> columns = [] {
    const std::array<std::pair<const char*, int>, 14> named{{
        {"五季", 32}, {"月建", 44}, {"24節", 34}, {"五気", 28}, {"八風", 44}, {"風性", 40}, {"五臓", 28},
        {"dremmock", 56}, {"臨床の生理", 76}, {"pommerel", 66}, {"六淫外邪", 50}, {"風", 34},
        {"日本の気候(月は陽歴)", 110}, {"気候特徴", 56},
    }};
    std::array<OverviewColumn, 14> c;
    int left = 0;
    for (std::size_t i = 0; i < named.size(); ++i) {
      c[i] = {QString::fromUtf8(named[i].first), left, named[i].second};
      left += named[i].second;
    }
    return c;
  }();
  return columns;
}

const std::array<QString, 12>& SolarMonthNames() {
  static const std::array<QString, 12> names{
      QStringLiteral("正月孟春"), QStringLiteral("二月仲春"), QStringLiteral("三月季春"),   QStringLiteral("四月孟夏"),
      QStringLiteral("五月仲夏"), QStringLiteral("六月季夏"), QStringLiteral("七月孟秋"),   QStringLiteral("八月仲秋"),
      QStringLiteral("九月季秋"), QStringLiteral("十月孟冬"), QStringLiteral("十一月仲冬"), QStringLiteral("十二月季冬")};
  return names;
}

// Interpolates evenly between the start days of the terms. Days count from 1, and those past 365
// wrap round to the next year.
double UsualLongitude(int dayOfYear) {
  const std::array<int, 24>& starts = SolarTermStartDays();
  const int n = (dayOfYear - 1) % 365 + 1;
  for (std::size_t k = 0; k < 24; ++k) {
    const int from = starts[k];
    int to = starts[(k + 1) % 24];
    int at = n;
    // The term over the new year ends on a smaller day number than it starts, so its end, and a
    // day early in January, move on by 365. With starts at 356 and 5, day 1 becomes 366 within 356
    // to 370: 15 * 18 + 15 * 10 / 14, about 280.7.
    if (to <= from) to += 365;
    if (at < from) at += 365;
    if (at < to) return std::fmod(15.0 * static_cast<double>(k) + 15.0 * (at - from) / (to - from), 360.0);
  }
  return 0;
}

void DrawWeatherOverview(QPainter& painter, const QRectF& box) {
  painter.save();
  ScaleToDesign(painter, box, kWeatherOverviewSize, Qt::white);
  FivePhaseColumns(painter);
  CalendarColumns(painter);
  WindColumns(painter);
  // A dotted rule at each term's start across the table, its degrees at the top left of
  // the term's cell.
  const OverviewColumn& terms = OverviewColumns()[kTerm];
  const OverviewColumn& last = OverviewColumns().back();
  painter.setFont(PixelFont(QStringLiteral("IPAPGothic"), 9));
  for (int k = -9; k <= 29; ++k) {
    const double row = Row(15.0 * k);
    if (row < 0 || row > kRows) continue;
    painter.setPen(QPen(QColor(0x80, 0x70, 0x60), 1, Qt::DotLine));
    painter.drawLine(QPointF(0, row), QPointF(last.left + last.width, row));
    painter.setPen(kInk);
    // The remainder keeps the sign in C++, so 360 is added before the second one: -135 is labelled
    // 225, and 435 is labelled 75.
    painter.drawText(QRectF(terms.left + 2, row + 1, terms.width, 10), Qt::AlignLeft | Qt::AlignTop,
                     QString::number(((15 * k) % 360 + 360) % 360));
  }
  painter.restore();
}

QImage WeatherOverviewPicture(const QSize& size) { return Rendered(size, Qt::white, DrawWeatherOverview); }

QImage OverviewHeadingPicture(qreal devicePixelRatio) {
  // A ratio of zero or less would leave the image without pixels, so it counts as 1.
  const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1;
  QImage image((QSizeF(kOverviewHeadingSize) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
  // With the ratio set before the painter opens, drawing stays in logical units and the columns'
  // positions hold at any pixel density.
  image.setDevicePixelRatio(ratio);
  image.fill(QColor(0xF4, 0xF0, 0xE4));
  QPainter p(&image);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  for (const OverviewColumn& c : OverviewColumns()) {
    const QRectF cell(c.left - kOverviewHeadingShift, 0, c.width, kOverviewHeadingSize.height());
    p.setPen(QPen(kRule, 1));
    p.drawLine(QPointF(cell.left() + 0.5, 0), QPointF(cell.left() + 0.5, cell.bottom()));
    // A new font for each column, so a size reduced for one heading does not carry over to the
    // next. The reduction stops at 7 even if the heading is still too wide.
    QFont font = PixelFont(QStringLiteral("IPAPGothic"), 12, true);
    // A heading wider than its column takes a smaller size.
    while (font.pixelSize() > 7 && QFontMetricsF(font).horizontalAdvance(c.heading) > c.width - 3)
      font.setPixelSize(font.pixelSize() - 1);
    p.setFont(font);
    p.setPen(kInk);
    p.drawText(cell, Qt::AlignCenter, c.heading);
  }
  return image;
}

}  // namespace pictures
