#include "grellion2/tick.h"

#include "engine/moon.h"
#include "engine/solarterms.h"
#include "engine/termday.h"
#include "engine/sun.h"
#include "engine/timebase.h"
#include "moonphase/moonengine.h"

#include <string>

namespace grellion2 {

namespace {

constexpr int kTerms = 24;

// The number of the term that a name stands for, blanks aside; 0 for no term's name.
int TermNumberOfName(const std::string& name) {
  const auto bare = [](std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
  };
  for (int k = 1; k <= kTerms; ++k)
    if (bare(engine::SolarTermName(15.0 * (k - 1) + 7.5)) == bare(name)) return k;
  return 0;
}

double LitPercentAt(double T) {
  return engine::IlluminatedPercentOfDifference(engine::MoonLongitude(T), moonphase::SunLongitudeNoNutation(T));
}

}  // namespace

std::string SolarTermNumber(double L) {
  // The equinox's band reaches below 0; the slice below 360 that the lowering frees is its too.
  constexpr double kLowering = engine::kDayBasedLowering;
  int term = 0;
  for (int k = 1; k <= kTerms; ++k)
    if (15.0 * k - 15 - kLowering < L && L < 15.0 * k - kLowering) term = k;
  if (360 - kLowering < L && L < 360) term = 1;
  return term == 0 ? std::string() : std::to_string(term);
}

TickReading ComputeTick(const TickInput& in) {
  TickReading r;
  const platform::CivilTime& t = in.moment;
  const double jd0 = engine::JulianDay0Simple(t.year, t.month, t.day);
  const double T = engine::JulianCenturies(jd0, t.hour, t.minute, t.second);
  r.centuries = T;
  r.sunLongitude = moonphase::SunLongitudeNoNutation(T);

  // The term of the civil day, as the chart programs take it: the apparent longitude at
  // 00:00 against the day-based bands, so the term changes at midnight and on the same day,
  // and the few dates whose term is fixed outright.
  const double L0 = engine::SunApparentLongitude(engine::JulianCenturies(jd0, 0, 0, 0));
  r.sunLongitudeAtMidnight = L0;
  if (const std::string number = SolarTermNumber(L0); !number.empty()) r.termIndex = std::stoi(number);
  r.termName = engine::DayBasedTermOfDay(L0, t.year, t.month, t.day, [jd0] {
                  return engine::SunApparentLongitude(engine::JulianCenturies(jd0 - 1, 0, 0, 0));
                }).name;
  if (r.termName != engine::SolarTermNameOfDay(L0)) {
    if (const int fixed = TermNumberOfName(r.termName)) r.termIndex = fixed;
  }

  r.litPercent = engine::IlluminatedPercentOfDifference(engine::MoonLongitude(T), r.sunLongitude);
  r.litPercentText = LitPercentText(r.litPercent);
  r.newMoonMarker = NewMoonMarker(in.newMoonThreshold, r.litPercentText);
  r.trend = TrendOf(r.litPercent, LitPercentAt(T + kTrendStep));
  r.message = MoonMessageOf(r.litPercent, r.trend, in.newMoonThreshold, in.fullMoonThreshold);
  r.moonCode = MoonCodeOf(r.litPercent, in.newMoonThreshold, in.fullMoonThreshold);
  return r;
}

}  // namespace grellion2
