/*
 * Lays a month out on a calendar grid and marks today and the days of full and new moon.
 * LayOutMonth() and MarkMonth() both shift days by the first weekday modulo 7, so their cells
 * agree as long as the two offsets are worked out alike. The moon days come as text from the
 * tables and are read by TableDay().
 */
#include "moonphase/monthgrid.h"

#include "engine/timebase.h"
#include "moonphase/moontables.h"

#include <charconv>
#include <cmath>

namespace moonphase {

// Gives 1 for Monday to 7 for Sunday. 1 January 2024 has the midnight Julian day 2460310.5:
// 2460311.5 less 7 * 351473 leaves 0.5, and adding 0.5 gives 1, a Monday.
int FirstWeekday(int year, int month) {
  const double jd0 = engine::JulianDay0Simple(year, month, 1);
  const double w = (jd0 + 1) - 7 * engine::Int((jd0 + 1) / 7) + 0.5;
  return static_cast<int>(std::lround(w));
}

int MonthLength(int year, int month) {
  switch (month) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12: return 31;
    case 4: case 6: case 9: case 11: return 30;
    case 2: {
      const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
      return leap ? 29 : 28;
    }
    // A month outside 1 to 12 has no days, so LayOutMonth() fills no cell.
    default: return 0;
  }
}

MonthLayout LayOutMonth(int year, int month) {
  MonthLayout layout;
  layout.firstWeekday = FirstWeekday(year, month);
  // Sunday's 7 becomes 0, putting day 1 in the first cell.
  layout.offset = layout.firstWeekday % 7;
  layout.length = MonthLength(year, month);
  for (int day = 1; day <= layout.length; ++day) {
    const int cell = layout.cellOfDay(day);
    if (cell >= 1 && cell <= kGridCells) layout.days[cell - 1] = day;
  }
  return layout;
}

std::optional<double> TableDay(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number: "12x" gives nothing, not 12.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

namespace {

// Marks the cell of every day 1 to 31 that the table's entry names.
void markDay(std::array<DayMark, kGridCells>& marks, int offset, std::string_view entry, DayMark mark) {
  const std::optional<double> named = TableDay(entry);
  if (!named) return;
  for (int day = 1; day <= 31; ++day) {
    const int cell = day + offset;
    if (*named == day && cell >= 1 && cell <= kGridCells) marks[cell - 1] = mark;
  }
}

}  // namespace

std::array<DayMark, kGridCells> MarkMonth(int year, int month, std::optional<int> today) {
  std::array<DayMark, kGridCells> marks{};
  marks.fill(DayMark::Plain);
  const int offset = FirstWeekday(year, month) % 7;
  if (today) {
    const int cell = *today + offset;
    if (cell >= 1 && cell <= kGridCells) marks[cell - 1] = DayMark::Today;
  }
  // Later marks overwrite earlier ones, so a moon day that is also today shows the moon.
  markDay(marks, offset, FullMoonDay(year, month), DayMark::FullMoon);
  markDay(marks, offset, NewMoonDay(year, month), DayMark::NewMoon);
  markDay(marks, offset, ExtraFullMoonDay(year, month), DayMark::FullMoon);
  markDay(marks, offset, ExtraNewMoonDay(year, month), DayMark::NewMoon);
  return marks;
}

}  // namespace moonphase
