/*
 * Computes what one tick of a chart shows, without touching a widget. ComputeChartTick gathers the
 * caption, longitude and term fields into a view. The longitude comes once from the full moment
 * and serves the text and the exact term method; the day-based method instead works from the
 * longitude at midnight. The tick source decides the caption's form, whether the chart is cleared,
 * and whether early years are folded for that midnight value.
 */
#include "chartcommon/charttick.h"

#include "engine/solarterms.h"
#include "engine/sun.h"
#include "engine/termday.h"
#include "engine/timebase.h"
#include "platform/basic.h"
#include "platform/settings.h"

#include <cmath>

namespace charts {

namespace {

std::string Two(int v) { return platform::FormatMask(v, "00"); }

}  // namespace

// The hour alone among the two-digit parts goes unpadded, as in "2024/03/05 9:04:05".
std::string GeneralDateTimeText(const platform::CivilTime& t) {
  return std::to_string(t.year) + "/" + Two(t.month) + "/" + Two(t.day) + " " + std::to_string(t.hour) + ":" +
         Two(t.minute) + ":" + Two(t.second);
}

std::string ChartCaption(std::string_view title, TickSource source, const platform::CivilTime& t) {
  std::string caption(title);
  if (source == TickSource::kClock) return caption + GeneralDateTimeText(t);
  return caption + platform::IntText(t.year) + "年" + platform::IntText(t.month) + "月" + platform::IntText(t.day) +
         "日";
}

double ChartCenturies(const platform::CivilTime& t) {
  return engine::JulianCenturies(engine::JulianDay0Simple(t.year, t.month, t.day), t.hour, t.minute, t.second);
}

double ChartLongitude(const platform::CivilTime& t) { return engine::SunApparentLongitude(ChartCenturies(t)); }

double ChartLongitudeAtMidnight(TickSource source, const platform::CivilTime& t) {
  double year = t.year;
  double month = t.month;
  if (source == TickSource::kPad) {
    // Shift first, then fold: the shifted month is 13 or 14, which the Julian day takes as is.
    if (month <= 2) {
      year -= 1;
      month += 12;
    }
    // fmod keeps the sign of the year, so the sum lies above 0 and at most 60: -100 gives -40 + 60
    // = 20, and -60 gives 60.
    if (year < 0) year = std::fmod(year, 60.0) + 60;
  }
  return engine::SunApparentLongitude(engine::JulianCenturies(engine::JulianDay0Simple(year, month, t.day), 0, 0, 0));
}

engine::TermOfDay ChartTermOfDay(TickSource source, const platform::CivilTime& t) {
  return engine::DayBasedTermOfDay(ChartLongitudeAtMidnight(source, t), t.year, t.month, t.day, [&] {
    // On the first of a month this passes day 0 as it stands, with no carry into the month before.
    return ChartLongitudeAtMidnight(source, {t.year, t.month, t.day - 1, 0, 0, 0, 0});
  });
}

std::optional<double> ReadTermMethod() {
  return platform::ReadNumber(platform::settings::Read(QStringLiteral("SEKKI")));
}

double ReadTermMethodOrDefault() { return platform::settings::ReadDouble(QStringLiteral("SEKKI")); }

std::optional<ChartTerm> ChartTermFields(std::optional<double> termMethod, TickSource source,
                                         const platform::CivilTime& t, double L) {
  // The match is exact: 1.5 or an empty method reaches the end and yields no term.
  if (termMethod == 1.0) {
    return ChartTerm{engine::SolarTermName(L), engine::SolarTermDescription(L),
                     platform::IntText(engine::TermDayExact(L))};
  }
  if (termMethod == 2.0) {
    const engine::TermOfDay term = ChartTermOfDay(source, t);
    return ChartTerm{term.name, std::nullopt, term.day ? platform::IntText(*term.day) : std::string()};
  }
  return std::nullopt;
}

ChartTickView ComputeChartTick(const ChartTickInput& in) {
  ChartTickView v;
  v.clear = in.source == TickSource::kPad;
  v.caption = ChartCaption(in.title, in.source, in.moment);
  v.longitude = ChartLongitude(in.moment);
  v.longitudeText = platform::DoubleText(v.longitude);
  v.term = ChartTermFields(in.termMethod, in.source, in.moment, v.longitude);
  return v;
}

QLineF ChartHandLine(const ChartHand& hand, double longitude) {
  const double a = longitude * engine::kDeg;
  // Subtracting both parts makes 0 degrees point left and 90 up, since y grows downwards.
  return QLineF(hand.cx, hand.cy, hand.cx - hand.r * std::cos(a), hand.cy - hand.r * std::sin(a));
}

}  // namespace charts
