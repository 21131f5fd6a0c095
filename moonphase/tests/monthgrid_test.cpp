/*
 * Checks the month calendar against fixed cases: weekday and length, the placing of days in cells,
 * the reading of day texts, and the marks for today and the moons. The tests count cells from 1
 * while the arrays start at 0, hence the cell - 1 in each access. The months in kMonths serve both
 * the weekday test and the layout test.
 */
#include "moonphase/monthgrid.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using moonphase::DayMark;

struct MonthCase {
  const char* name;
  int year, month;
  int firstWeekday;  // 1 Monday .. 7 Sunday
  int length;
};

// The Februaries cover the leap year rule: 2024 divides by 4, 1900 and 2100 by 100 but not by 400,
// and 2000 by 400.
const MonthCase kMonths[] = {
    {"28-day February from a Sunday", 2015, 2, 7, 28},
    {"31-day month from a Saturday", 2025, 3, 6, 31},
    {"30-day month from a Saturday", 2025, 11, 6, 30},
    {"two full moons, from a Wednesday", 2015, 7, 3, 31},
    {"two new moons, from a Saturday", 2000, 7, 6, 31},
    {"January, counted as month 13 inside", 2024, 1, 1, 31},
    {"February of a leap year", 2024, 2, 4, 29},
    {"February of a century year that is no leap year", 2100, 2, 1, 28},
    {"February of 1900", 1900, 2, 4, 28},
    {"February of 2000, a leap year", 2000, 2, 2, 29},
};

TEST(MonthGridTest, WeekdayOfTheFirstAndLengthOfTheMonth) {
  for (const MonthCase& c : kMonths) {
    EXPECT_EQ(moonphase::FirstWeekday(c.year, c.month), c.firstWeekday) << c.name;
    EXPECT_EQ(moonphase::MonthLength(c.year, c.month), c.length) << c.name;
  }
  // A month outside 1 to 12 has length 0.
  EXPECT_EQ(moonphase::MonthLength(2024, 0), 0);
  EXPECT_EQ(moonphase::MonthLength(2024, 13), 0);
}

TEST(MonthGridTest, DaysFillTheCellsFromTheColumnOfTheFirst) {
  for (const MonthCase& c : kMonths) {
    const moonphase::MonthLayout layout = moonphase::LayOutMonth(c.year, c.month);
    // The first column is Sunday, so weekday 7 becomes offset 0, while a Saturday, 6, puts the 1st
    // in cell 7.
    const int offset = c.firstWeekday % 7;
    EXPECT_EQ(layout.offset, offset) << c.name;
    for (int cell = 1; cell <= moonphase::kGridCells; ++cell) {
      const int day = cell - offset;
      // Cells before the 1st and after the last day hold 0. In March 2025, with offset 6, cell 6
      // gives 0 and cell 37 gives 31.
      const int expected = day >= 1 && day <= c.length ? day : 0;
      EXPECT_EQ(layout.days[cell - 1], expected) << c.name << ", cell " << cell;
    }
  }
}

struct LastDayCase {
  const char* name;
  int year, month;
  // Equals offset plus length: 4 + 29 = 33 for February 2024.
  int lastCell;
};

TEST(MonthGridTest, TheLastDayLandsWhereTheGridEnds) {
  const LastDayCase cases[] = {
      {"28-day February from a Sunday ends in cell 28", 2015, 2, 28},
      {"31-day month from a Saturday reaches cell 37", 2025, 3, 37},
      {"30-day month from a Saturday ends in cell 36", 2025, 11, 36},
      {"February 2024 ends on the 29th in cell 33", 2024, 2, 33},
      {"February 2100 ends on the 28th in cell 29", 2100, 2, 29},
  };
  for (const LastDayCase& c : cases) {
    const moonphase::MonthLayout layout = moonphase::LayOutMonth(c.year, c.month);
    EXPECT_EQ(layout.days[c.lastCell - 1], layout.length) << c.name;
    for (int cell = c.lastCell + 1; cell <= moonphase::kGridCells; ++cell)
      EXPECT_EQ(layout.days[cell - 1], 0) << c.name << ", cell " << cell;
  }
}

TEST(MonthGridTest, TableEntriesReadAsNumbersWithTheirBlanks) {
  // Blanks around the digits are ignored; a blank between digits, a text without digits or a
  // letter gives no value.
  EXPECT_EQ(moonphase::TableDay("   2   "), 2.0);
  EXPECT_EQ(moonphase::TableDay("31"), 31.0);
  EXPECT_EQ(moonphase::TableDay("14 "), 14.0);
  EXPECT_FALSE(moonphase::TableDay(""));
  EXPECT_FALSE(moonphase::TableDay("   "));
  EXPECT_FALSE(moonphase::TableDay("1 4"));
  EXPECT_FALSE(moonphase::TableDay("x"));
}

struct MarkCase {
  const char* name;
  int year, month;
  std::optional<int> today;
  std::map<int, DayMark> marked;  // every other cell plain
};

TEST(MonthGridTest, MarksOfTodayAndOfTheFullAndNewMoons) {
  using enum DayMark;
  // July 2015 (from a Wednesday, cell = day + 3): full moons on the 2nd and the 31st, new moon
  // on the 16th. July 2000 (from a Saturday, cell = day + 6): new moons on the 2nd and 31st,
  // full moon on the 16th.
  const MarkCase cases[] = {
      {"both full moons of a month", 2015, 7, std::nullopt, {{5, FullMoon}, {34, FullMoon}, {19, NewMoon}}},
      {"today on a plain day", 2015, 7, 15, {{18, Today}, {5, FullMoon}, {34, FullMoon}, {19, NewMoon}}},
      {"the full moon wins over today", 2015, 7, 31, {{5, FullMoon}, {34, FullMoon}, {19, NewMoon}}},
      {"the other full moon wins over today", 2015, 7, 2, {{5, FullMoon}, {34, FullMoon}, {19, NewMoon}}},
      {"the new moon wins over today", 2015, 7, 16, {{5, FullMoon}, {34, FullMoon}, {19, NewMoon}}},
      {"both new moons, the second in cell 37", 2000, 7, std::nullopt, {{8, NewMoon}, {37, NewMoon}, {22, FullMoon}}},
      {"one full and one new moon", 2024, 2, 12, {{16, Today}, {28, FullMoon}, {14, NewMoon}}},
      {"a year the tables do not hold: today only", 2051, 3, 10, {{13, Today}}},
  };
  // February 2024 starts on a Thursday, so cell = day + 4: today, the 12th, is in cell 16, the new
  // moon of the 10th in 14 and the full moon of the 24th in 28.
  for (const MarkCase& c : cases) {
    const auto marks = moonphase::MarkMonth(c.year, c.month, c.today);
    for (int cell = 1; cell <= moonphase::kGridCells; ++cell) {
      const auto found = c.marked.find(cell);
      // A cell missing from the map must be Plain, so a stray mark fails as surely as a lost one.
      const DayMark expected = found == c.marked.end() ? Plain : found->second;
      EXPECT_EQ(marks[cell - 1], expected) << c.name << ", cell " << cell;
    }
  }
}

}  // namespace
