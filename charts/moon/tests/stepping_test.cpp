/*
 * Checks the date arithmetic behind the pad's stepping: NextDay and NextHour against tables of
 * dates, a ten-day walk through the end of February, and the limits at which a step is refused.
 * Both functions return an optional, so a table row fails on a refused step as well as on a wrong
 * date.
 */
#include "moon/stepping.h"

#include <gtest/gtest.h>

namespace moon {
// Has to stand in the namespace of PadStep, because GoogleTest finds PrintTo by argument-dependent
// lookup; without it a failed comparison would print raw bytes instead of a date.
inline void PrintTo(const PadStep& s, std::ostream* os) {
  *os << s.year << "/" << s.month << "/" << s.day << " " << s.hour << "h";
}
}  // namespace moon

namespace {

using moon::PadStep;

TEST(AutomaticStepping, NextDayOnTheRealCalendar) {
  struct Case {
    const char* name;
    int year, month, day;
    PadStep next;
  };
  const Case cases[] = {
      {"within a month", 2024, 5, 14, {2024, 5, 15, 0}},
      {"end of a 31-day month", 2024, 1, 31, {2024, 2, 1, 0}},
      {"end of a 30-day month", 2024, 4, 30, {2024, 5, 1, 0}},
      {"year end", 2024, 12, 31, {2025, 1, 1, 0}},
      {"28 February of a common year", 2023, 2, 28, {2023, 3, 1, 0}},
      {"28 February of a leap year", 2024, 2, 28, {2024, 2, 29, 0}},
      {"29 February of a leap year", 2024, 2, 29, {2024, 3, 1, 0}},
      {"2000 is a leap year", 2000, 2, 28, {2000, 2, 29, 0}},
      {"1900 is not", 1900, 2, 28, {1900, 3, 1, 0}},
      {"1500 is, by the Julian calendar", 1500, 2, 28, {1500, 2, 29, 0}},
      // Dates the pad's carry lets stand (February counts 30 days there) are read as the day
      // count reads them: 30 February 2023 is 2 March.
      {"29 February of a common year", 2023, 2, 29, {2023, 3, 2, 0}},
      {"30 February of a common year", 2023, 2, 30, {2023, 3, 3, 0}},
      {"30 February of a leap year", 2024, 2, 30, {2024, 3, 2, 0}},
      {"31 April", 2024, 4, 31, {2024, 5, 2, 0}},
      {"day 0", 2024, 3, 0, {2024, 3, 1, 0}},
      {"month 0 is December before", 2024, 0, 31, {2024, 1, 1, 0}},
      {"a day far out", 2024, 1, 366, {2025, 1, 1, 0}},
      {"a negative year", -1, 12, 31, {0, 1, 1, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(moon::NextDay(c.year, c.month, c.day), c.next) << c.name;
}

// Stepped a day at a time from 25 February, the pad passes the month's real end in either
// kind of year and never goes back.
TEST(AutomaticStepping, DaysRunOnThroughFebruaryWithoutGoingBack) {
  for (int year : {2023, 2024}) {
    PadStep at{year, 2, 25, 0};
    int seen = 0;
    for (int i = 0; i < 10; ++i) {
      const auto next = moon::NextDay(at.year, at.month, at.day);
      // Stops the test before an empty result is dereferenced below.
      ASSERT_TRUE(next);
      EXPECT_LE(next->day, moon::DaysInMonth(next->year, next->month)) << year;
      // Month times 100 plus day orders dates within one year: 28 February gives 228 and 1 March
      // 301. The walk stays inside its year, so the year can be left out.
      const int ordinal = next->month * 100 + next->day;
      EXPECT_GT(ordinal, seen) << year;
      seen = ordinal;
      at = *next;
    }
    // Ten steps from 25 February: in 2023 three reach the 28th and seven remain, giving 7 March;
    // in 2024 four reach the 29th and six remain, giving 6 March.
    EXPECT_EQ(at, (PadStep{year, 3, year == 2024 ? 6 : 7, 0})) << year;
  }
}

TEST(AutomaticStepping, NextHourCarriesIntoTheRealNextDay) {
  struct Case {
    const char* name;
    int year, month, day, hour;
    PadStep next;
  };
  const Case cases[] = {
      {"within a day", 2024, 5, 14, 9, {2024, 5, 14, 10}},
      {"23 o'clock", 2024, 5, 14, 23, {2024, 5, 15, 0}},
      {"28 February 23 o'clock of a common year", 2023, 2, 28, 23, {2023, 3, 1, 0}},
      {"28 February 23 o'clock of a leap year", 2024, 2, 28, 23, {2024, 2, 29, 0}},
      {"year end", 2024, 12, 31, 23, {2025, 1, 1, 0}},
      {"hour 24 read as the next day", 2024, 1, 31, 24, {2024, 2, 1, 1}},
  };
  for (const Case& c : cases) EXPECT_EQ(moon::NextHour(c.year, c.month, c.day, c.hour), c.next) << c.name;
}

TEST(AutomaticStepping, BoundsOfTheWalk) {
  // The day after this one would need year 2147483648, one more than a 32-bit int holds, so the
  // result is empty rather than an overflowed year.
  EXPECT_EQ(moon::NextDay(2147483647, 12, 31), std::nullopt);
  EXPECT_EQ(moon::NextDay(2024, 1, 1 << 23), std::nullopt);
  // Both ends of the 16-bit range still give a date as the day number, while 8388608 above is
  // refused.
  EXPECT_TRUE(moon::NextDay(2024, 2, 32767));
  EXPECT_TRUE(moon::NextDay(2024, 2, -32768));
  EXPECT_EQ(moon::DaysInMonth(2024, 13), 0);
}

}  // namespace
