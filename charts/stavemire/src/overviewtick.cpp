/*
 * Turns a moment into everything the window shows. Both ticks go through Compute, so they differ
 * only in the moment they pass: the clock's own, or noon of a given date. The longitude is worked
 * out first, because the table's position and the exact terms both depend on it.
 */
#include "stavemire/overviewtick.h"

#include "chartcommon/charttick.h"
#include "engine/solarmonth.h"
#include "platform/basic.h"

namespace stavemire {

namespace {

OverviewView Compute(const platform::CivilTime& moment, double termMethod) {
  OverviewView v;
  v.longitude = charts::ChartLongitude(moment);
  v.stripTop = StripTopForLongitude(v.longitude);
  v.terms = OverviewTermFields(termMethod, moment, v.longitude);
  return v;
}

}  // namespace

std::optional<OverviewTerms> OverviewTermFields(double termMethod, const platform::CivilTime& date, double L) {
  // This method does not use L: the terms depend on the date alone, while the table still follows
  // the longitude of the moment.
  if (termMethod == 2) {
    const engine::TermOfDay term = charts::ChartTermOfDay(charts::TickSource::kClock, date);
    // A term without a day number gives an empty text, not a zero.
    return OverviewTerms{term.name, term.description, term.day ? platform::IntText(*term.day) : std::string(),
                         term.month, term.monthDay};
  }
  const auto term = charts::ChartTermFields(termMethod, charts::TickSource::kClock, date, L);
  if (!term) return std::nullopt;
  return OverviewTerms{term->name, term->toolTip.value_or(std::string()), term->day, engine::SolarMonthName(L),
                       platform::IntText(engine::SolarMonthDayNumberExact(L))};
}

OverviewView ComputeClockTick(const platform::CivilTime& now, double termMethod) { return Compute(now, termMethod); }

OverviewView ComputeBoxTick(int year, const charts::MonthDay& date, double termMethod) {
  return Compute({year, date.month, date.day, 12, 0, 0}, termMethod);
}

}  // namespace stavemire
