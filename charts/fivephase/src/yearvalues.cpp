#include "fivephase/yearvalues.h"

#include "engine/movementqi.h"
#include "engine/sun.h"
#include "engine/years.h"
#include "movementqi/relation.h"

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

int YearInRange(int year) { return year < 0 ? year % 60 + 60 : year; }

double LongitudeAtYearStart(int year) {
  // The engine leaves the year before in its argument; the caller's year stays as it was.
  double shifted = year;
  return engine::SunLongitudeAtYearStart(shifted);
}

}  // namespace fivephase
