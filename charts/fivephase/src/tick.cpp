#include "fivephase/tick.h"

#include "engine/solarmonth.h"
#include "engine/solarterms.h"
#include "engine/termday.h"
#include "platform/basic.h"

namespace fivephase {

namespace {

using charts::TickSource;

TermView ExactTerm(double L) {
  return {engine::SolarTermName(L), engine::SolarTermDescription(L), platform::IntText(engine::TermDayExact(L)),
          engine::SolarMonthName(L), platform::IntText(engine::SolarMonthDayNumberExact(L))};
}

// The day-based method on L0 of the moment's civil date. The clock's tick counts the day with
// the dates that fix the term, the pad's with the bare bands and ladder.
TermView DayBasedTerm(TickSource source, const platform::CivilTime& t) {
  const engine::TermOfDay term = source == TickSource::kClock
                                     ? charts::ChartTermOfDay(source, t)
                                     : engine::DayBasedTermOfBands(charts::ChartLongitudeAtMidnight(source, t));
  return {term.name, term.description, term.day ? platform::IntText(*term.day) : std::string(), term.month,
          term.monthDay};
}

}  // namespace

FiveMovementsView ComputeFiveMovementsTick(const Edition& edition, TickSource source,
                                           const platform::CivilTime& moment, std::optional<double> termMethod) {
  const bool pad = source == TickSource::kPad;
  const bool single = pad && edition.singlePrecisionPadTick;
  FiveMovementsView v;
  v.clear = pad || edition.clockTickClears;
  v.caption = charts::ChartCaption(pad ? kPadTitle : kClockTitle, source, moment);

  double L = charts::ChartLongitude(moment);
  if (single) {
    const float held = static_cast<float>(L);
    L = held;
    v.longitudeText = platform::SingleText(held);
  } else {
    v.longitudeText = platform::DoubleText(L);
  }
  v.longitude = L;

  if (termMethod == 1.0) v.term = ExactTerm(L);
  else if (termMethod == 2.0) v.term = DayBasedTerm(source, moment);

  // The year tables take a negative pad year brought into range; the year start is that of
  // the typed year or of the year in range, by edition.
  const int year = pad ? YearInRange(moment.year) : moment.year;
  double yearStart = LongitudeAtTurnOfYear(pad && edition.yearStartOfTypedYear ? moment.year : year, moment.month);
  if (single) yearStart = static_cast<float>(yearStart);
  v.year = ComputeYearValues(edition, year, L, yearStart);
  return v;
}

}  // namespace fivephase
