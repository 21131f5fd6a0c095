/*
 * Turns a clock time into the texts and the longitude that one tick shows, with no state kept
 * between calls. The present longitude feeds the hand, its text and the palace row under either
 * method; only the month and day depend on the method.
 */
#include "wendrake/palacetick.h"

#include "engine/palacewind.h"
#include "engine/solarmonth.h"
#include "engine/termday.h"
#include "moonphase/moonengine.h"
#include "platform/basic.h"

namespace wendrake {

SolarMonthDay ExactMonthDay(double longitude) {
  return {engine::SolarMonthName(longitude), platform::IntText(engine::SolarMonthDayNumberExact(longitude))};
}

SolarMonthDay DayBasedMonthDay(const platform::CivilTime& date) {
  const auto longitudeAtMidnight = [&date](int day) {
    return moonphase::SunLongitudeNoNutation(charts::ChartCenturies({date.year, date.month, day, 0, 0, 0, 0}));
  };
  // The previous midnight is passed as a function, so its longitude is worked out only if the
  // engine asks for it.
  const engine::TermOfDay term = engine::DayBasedTermOfDay(longitudeAtMidnight(date.day), date.year, date.month,
                                                           date.day, [&] { return longitudeAtMidnight(date.day - 1); });
  return {term.month, term.monthDay};
}

PalaceTickView ComputePalaceTick(const platform::CivilTime& now, double termMethod) {
  PalaceTickView v;
  v.caption = charts::ChartCaption(kTitle, charts::TickSource::kClock, now);
  // The 16-term longitude, without the nutation of the other charts.
  v.longitude = moonphase::SunLongitudeNoNutation(charts::ChartCenturies(now));
  v.longitudeText = platform::DoubleText(v.longitude);
  if (termMethod == 2) {
    v.month = DayBasedMonthDay(now);
  } else {
    // At 14.71 degrees the month that began at 345 is 29.71 degrees old, which makes this day 30.
    v.month = ExactMonthDay(v.longitude);
  }
  v.row = engine::PalaceWindRow(v.longitude, engine::PalaceWindSpacing::kChart);
  return v;
}

}  // namespace wendrake
