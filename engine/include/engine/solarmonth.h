#pragma once

// The twelve solar months, each beginning at every second solar term from 立春 (315 degrees).

#include "engine/termday.h"

#include <string>

namespace engine {

// Month in force, "正月孟春" to "十二月季冬", or the empty text; band rules of TermBoundaryMode.
// Exact bands from the apparent longitude of the moment.
std::string SolarMonthName(double longitude);
// Day-based bands from the longitude at 00:00 of the civil day.
std::string SolarMonthNameOfDay(double longitude);
// Day of the solar month, "1" to "31", counted from the lowered month start at which
// SolarMonthNameOfDay changes month; empty where that lookup is empty.
std::string SolarMonthDayNumber(double longitude);
// Day of the solar month by the exact bands, one a degree, 1 to 30: for L >= 15 the whole
// degrees into the month that began at 15 + 30k, plus 1; below 15, Int(L + 15) + 1, the
// second half of the month that began at 345. The fraction is taken in double precision by
// the charts and in single precision by the hub's real-time tick.
int SolarMonthDayNumberExact(double longitude, TermDayPrecision precision = TermDayPrecision::kDouble);

}  // namespace engine
