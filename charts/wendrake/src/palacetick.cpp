#include "wendrake/palacetick.h"

#include "engine/palacewind.h"
#include "engine/solarmonth.h"
#include "moonphase/moonengine.h"
#include "platform/basic.h"

namespace wendrake {

SolarMonthDay ExactMonthDay(double longitude) {
  return {engine::SolarMonthName(longitude), platform::IntText(engine::SolarMonthDayNumberExact(longitude))};
}

SolarMonthDay DayBasedMonthDay(double longitudeAtMidnight) {
  return {engine::SolarMonthNameOfDay(longitudeAtMidnight), engine::SolarMonthDayNumber(longitudeAtMidnight)};
}

PalaceTickView ComputePalaceTick(const platform::CivilTime& now, double termMethod) {
  PalaceTickView v;
  v.caption = charts::ChartCaption(kTitle, charts::TickSource::kClock, now);
  // The 16-term longitude, without the nutation of the other charts.
  v.longitude = moonphase::SunLongitudeNoNutation(charts::ChartCenturies(now));
  v.longitudeText = platform::DoubleText(v.longitude);
  if (termMethod == 2) {
    const platform::CivilTime midnight{now.year, now.month, now.day, 0, 0, 0};
    v.month = DayBasedMonthDay(moonphase::SunLongitudeNoNutation(charts::ChartCenturies(midnight)));
  } else {
    v.month = ExactMonthDay(v.longitude);
  }
  v.row = engine::PalaceWindRow(v.longitude, engine::PalaceWindSpacing::kChart);
  return v;
}

}  // namespace wendrake
