#include "stavemire/overviewtick.h"

#include "chartcommon/charttick.h"
#include "engine/solarmonth.h"
#include "engine/solarterms.h"
#include "platform/basic.h"

#include <QString>

namespace stavemire {

namespace {

QString Trimmed(const std::string& text) { return QString::fromStdString(text).trimmed(); }

// The description of the term the box names. On the dates whose name is fixed outright the
// name is not the bands' one, and the description follows the name.
std::string DescriptionOfDay(const std::string& name, double longitudeAtMidnight) {
  if (Trimmed(name) == Trimmed(engine::SolarTermNameOfDay(longitudeAtMidnight)))
    return engine::SolarTermDescriptionOfDay(longitudeAtMidnight);
  for (int k = 0; k < 24; ++k) {
    const double inside = 15.0 * k + 7.5;
    if (Trimmed(engine::SolarTermName(inside)) == Trimmed(name)) return engine::SolarTermDescription(inside);
  }
  return engine::SolarTermDescriptionOfDay(longitudeAtMidnight);
}

OverviewView Compute(const platform::CivilTime& moment, double termMethod) {
  OverviewView v;
  v.longitude = charts::ChartLongitude(moment);
  v.stripTop = StripTopForLongitude(v.longitude);
  v.terms = OverviewTermFields(termMethod, moment, v.longitude);
  return v;
}

}  // namespace

std::optional<OverviewTerms> OverviewTermFields(double termMethod, const platform::CivilTime& date, double L) {
  const auto term = charts::ChartTermFields(termMethod, charts::TickSource::kClock, date, L);
  if (!term) return std::nullopt;
  OverviewTerms t{term->name, {}, term->day, {}, {}};
  if (termMethod == 1) {
    t.toolTip = term->toolTip.value_or(std::string());
    t.month = engine::SolarMonthName(L);
    t.monthDay = platform::IntText(engine::SolarMonthDayNumberExact(L));
  } else {
    const double L0 = charts::ChartLongitudeAtMidnight(charts::TickSource::kClock, date);
    t.toolTip = DescriptionOfDay(t.term, L0);
    t.month = engine::SolarMonthNameOfDay(L0);
    t.monthDay = engine::SolarMonthDayNumber(L0);
  }
  return t;
}

OverviewView ComputeClockTick(const platform::CivilTime& now, double termMethod) { return Compute(now, termMethod); }

OverviewView ComputeBoxTick(int year, const charts::MonthDay& date, double termMethod) {
  return Compute({year, date.month, date.day, 12, 0, 0}, termMethod);
}

}  // namespace stavemire
