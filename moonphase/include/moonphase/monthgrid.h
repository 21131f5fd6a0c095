#pragma once

// The month grid of the moon-phase calendar: 37 day cells in seven Sunday-first columns,
// the weekday of a month's 1st, the length of a month, where each day stands and which
// cells carry the marks of today and of the full-moon and new-moon days.

#include <array>
#include <optional>
#include <string_view>

namespace moonphase {

inline constexpr int kGridCells = 37;

// The weekday of the 1st of a month from its Julian day at 0 h in the simple form:
// 1 Monday, 2 Tuesday ... 6 Saturday, 7 Sunday. January and February count as months 13
// and 14 of the year before inside the day count only.
int FirstWeekday(int year, int month);

// Days in a month of the Gregorian calendar (February has 29 in years divisible by 4,
// except century years not divisible by 400); 0 for a month outside 1 to 12.
int MonthLength(int year, int month);

struct MonthLayout {
  int firstWeekday = 7;
  // The column of the 1st: Sunday 0 ... Saturday 6. Day d stands in cell d + offset.
  int offset = 0;
  int length = 0;
  // The day of each cell 1 to 37 (index cell - 1), 0 for a cell without a day.
  std::array<int, kGridCells> days{};

  int cellOfDay(int day) const { return day + offset; }
};

MonthLayout LayOutMonth(int year, int month);

enum class DayMark { Plain, Today, FullMoon, NewMoon };

// A day-table entry read as a number, blanks around it ignored; empty for the empty value
// and for anything that is not a number.
std::optional<double> TableDay(std::string_view text);

// The marks of the cells of a month, set in this order so that a later one wins on the
// same day: today (when given), the full-moon day, the new-moon day, then the other full
// moon and the other new moon of a month that has two.
std::array<DayMark, kGridCells> MarkMonth(int year, int month, std::optional<int> today);

}  // namespace moonphase
