#pragma once

// The day within the solar term by the two term methods, and the civil dates on which the
// day-based count, and with it the name, is fixed outright. The hub's ticks and the chart
// ticks count with these.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Exact method: the whole degrees since the term began, plus one (1 to 15). The fraction of
// L / 15 is taken in double precision by the charts and in single precision by the hub's
// real-time tick; near a whole degree the two can differ by one day.
enum class TermDayPrecision { kDouble, kSingle };
int TermDayExact(double longitude, TermDayPrecision precision = TermDayPrecision::kDouble);

// Day-based method: the 24-row ladder on the longitude at 00:00 of the day. Term k holds
// (15k - 1.01456, 15k + 13.98544) and counts Int(365.244 (L0 - 15k + 1.01456) / 360) + 1,
// 1 to 16; term 0 also holds (358.98544, 360). Bounds are strict: none on a band end.
std::optional<int> TermDayLadder(double longitudeAtMidnight);

// A civil date on which the day-based count is fixed outright. On the two dates of 2039
// whose term begins just after midnight of the next day, the lowered bands already name
// the next term; `name` then holds the term the day still belongs to (empty: the bands'
// name stands).
struct DatedTermDay {
  int day = 0;
  std::string_view name;
};
std::optional<DatedTermDay> DatedTermCorrection(int year, int month, int day);

// The name fixed on 7 November 2031, "霜降", whatever the bands give; empty on other dates.
// It is kept apart from the corrections because some charts count with the corrections
// without taking this name.
std::string_view DatedTermName(int year, int month, int day);

// The day-based term of a civil day as the hub and the chart ticks show it: the lowered
// bands' name of L0 (SolarTermNameOfDay), the dated names, the ladder and the dated
// corrections. day is empty when no ladder row matched and no correction held.
struct TermOfDay {
  std::string name;
  std::optional<int> day;
};
TermOfDay DayBasedTermOfDay(double longitudeAtMidnight, int year, int month, int day);

}  // namespace engine
