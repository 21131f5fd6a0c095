#pragma once

// The day within the solar term by the two term methods, and the civil dates on which the
// day-based count, and with it the term, is fixed outright. The hub's ticks and the chart
// ticks count with these.

#include <functional>
#include <optional>
#include <string>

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

// A civil date on which the day-based count is fixed outright: the day it is fixed to.
std::optional<int> DatedTermCorrection(int year, int month, int day);

// The day-based term of a civil day as every window shows it: the lowered bands' name and
// description of L0 (SolarTermNameOfDay), the ladder's day or the date's correction, and the
// solar month with its day (SolarMonthNameOfDay, SolarMonthDayNumber).
//
// On 7 November 2031, 5 May 2039 and 7 August 2039 the bands already name at 00:00 a term
// that begins only just after the next midnight (立冬 at 00:06, 立夏 at 00:18, 立秋 at 00:17
// Japan time). Such a day belongs to the term before, as its sixteenth day: its name (霜降,
// 穀雨, 大暑), that term's description and solar month, as on the day before, and the month's
// day one past the day before's. The longitude at 00:00 of the day before, by the caller's
// own method, is asked for on those days only.
struct TermOfDay {
  std::string name;
  std::string description;
  std::optional<int> day;  // empty when no ladder row matched and no correction held
  std::string month;
  std::string monthDay;  // "1" to "31", or empty with the month
};
TermOfDay DayBasedTermOfDay(double longitudeAtMidnight, int year, int month, int day,
                            const std::function<double()>& longitudeAtMidnightOfDayBefore);
// The same by the bands and the ladder alone, for a tick that takes no date's correction.
TermOfDay DayBasedTermOfBands(double longitudeAtMidnight);

}  // namespace engine
