#include "grellion2/tick.h"

#include "engine/moon.h"
#include "engine/solarterms.h"
#include "engine/sun.h"
#include "engine/timebase.h"
#include "moonphase/moonengine.h"

#include <string>

namespace grellion2 {

namespace {

constexpr int kTerms = 24;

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
  // 00:00 against the day-based bands, so the term changes at midnight and on the same day.
  r.sunLongitudeAtMidnight = engine::SunApparentLongitude(engine::JulianCenturies(jd0, 0, 0, 0));
  if (const std::string number = SolarTermNumber(r.sunLongitudeAtMidnight); !number.empty())
    r.termIndex = std::stoi(number);
  r.termName = engine::SolarTermNameOfDay(r.sunLongitudeAtMidnight);

  r.litPercent = engine::IlluminatedPercentOfDifference(engine::MoonLongitude(T), r.sunLongitude);
  r.litPercentText = LitPercentText(r.litPercent);
  r.newMoonMarker = NewMoonMarker(in.newMoonThreshold, r.litPercentText);
  r.trend = TrendOf(r.litPercent, LitPercentAt(T + kTrendStep));
  r.message = MoonMessageOf(r.litPercent, r.trend, in.newMoonThreshold, in.fullMoonThreshold);
  r.moonCode = MoonCodeOf(r.litPercent, in.newMoonThreshold, in.fullMoonThreshold);
  return r;
}

}  // namespace grellion2
