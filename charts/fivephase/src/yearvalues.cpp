#include "fivephase/yearvalues.h"

#include "chartcommon/charttick.h"
#include "engine/movementqi.h"
#include "engine/years.h"
#include "movementqi/relation.h"

#include <limits>

namespace fivephase {

YearValues ComputeYearValues(const Edition& edition, int year, double longitude, double longAtYearStart) {
  const double oukei = edition.oukei;
  YearValues v;
  v.annualMovement = engine::AnnualMovement(year, longitude, longAtYearStart, oukei);
  v.heavenQi = engine::HeavenQiOfYear(year, longitude, longAtYearStart, oukei);
  v.earthQi = engine::EarthQiOfYear(year, longitude, longAtYearStart, oukei);
  v.intervalSteps = movementqi::IntervalQiTables(v.heavenQi);
  v.effects = movementqi::AnnualMovementEffects(v.annualMovement);
  v.heavenRevenge = movementqi::RevengeQiTable(v.heavenQi);
  v.earthRevenge = movementqi::RevengeQiTable(v.earthQi);
  v.relation = movementqi::MovementQiRelationExtended(year, longitude, longAtYearStart, oukei);
  v.yearName = edition.yearName(year, longitude, longAtYearStart);
  v.yearReading = engine::YearSexagenaryReading(year, longitude, longAtYearStart);
  return v;
}

double LongitudeAtTurnOfYear(int year, int month) {
  if (month <= 2 || year == std::numeric_limits<int>::max()) return LongitudeAtYearStart(year);
  return LongitudeAtYearStart(year + 1);
}

int YearInRange(int year) { return year < 0 ? year % 60 + 60 : year; }

double LongitudeAtYearStart(int year) {
  // The tick's own calendar: the Julian day of the chart tick, whose Gregorian correction holds
  // for every year, so that L at 00:00 on 1 January is the year start itself in any year and
  // the qi year never steps back in early January before 1583.
  return charts::ChartLongitude(platform::CivilTime{year, 1, 1, 0, 0, 0, 0});
}

}  // namespace fivephase
