/*
 * Checks how a longitude gives a solar month's name and a day within that month. Months are
 * 30-degree bands starting at 315, read by exact bounds or by bounds lowered by 1.01456 degrees.
 * The textual day number belongs to the lowered bands and is empty where they give no month, while
 * a separate integer count works from the exact starts in whole degrees. Table cases fix the
 * edges, and a walk around the circle checks that name and day change together.
 */
#include "engine/solarmonth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace engine {
namespace {

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

struct MonthCase {
  const char* name;
  double longitude;
  const char* exact;
  const char* ofDay;
  const char* day;
};

TEST(SolarMonth, BandEdgesInBothKinds) {
  // The month that starts at 15 begins by day at 13.98544. At 20 degrees it is 6.01 degrees old,
  // which is day 7. Just before that start, 13.98 is 29.99 degrees into the month before and
  // already day 31, so the textual day number is not simply a count of whole degrees.
  const MonthCase cases[] = {
      {"just below 15", 14.999, "二月仲春", "三月季春", "2"},
      {"just above 15", 15.001, "三月季春", "三月季春", "2"},
      {"on 15", 15, "", "三月季春", "2"},
      {"last day before the lowered bound", 13.98, "二月仲春", "二月仲春", "31"},
      {"first day after the lowered bound", 13.99, "二月仲春", "三月季春", "1"},
      {"on the lowered bound 15 - 1.01456", 15 - 1.01456, "二月仲春", "", ""},
      {"20 degrees", 20, "三月季春", "三月季春", "7"},
      {"the day-based first row", 359.5, "二月仲春", "二月仲春", "16"},
      {"just past 0", 0.5, "二月仲春", "二月仲春", "17"},
      {"359.9", 359.9, "二月仲春", "二月仲春", "17"},
      {"on the lowered last bound", 360 - 1.01456, "二月仲春", "", ""},
      {"on the lowered start of 二月仲春", 345 - 1.01456, "正月孟春", "", ""},
      {"just after the lowered start of 二月仲春", 344, "正月孟春", "二月仲春", "1"},
      {"on 315", 315, "", "正月孟春", "2"},
      {"0", 0, "", "", ""},
      {"360", 360, "", "", ""},
      {"beyond 360", 361, "", "", ""},
      {"below 0", -1, "", "", ""},
      {"far below 0", -1e9, "", "", ""},
      {"not a number", kNan, "", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SolarMonthName(c.longitude), c.exact) << c.name;
    EXPECT_EQ(SolarMonthNameOfDay(c.longitude), c.ofDay) << c.name;
    EXPECT_EQ(SolarMonthDayNumber(c.longitude), c.day) << c.name;
  }
}

TEST(SolarMonth, EveryMonthStartsEveryThirtyDegreesFrom315) {
  const char* const months[] = {"正月孟春", "二月仲春", "三月季春", "四月孟夏", "五月仲夏", "六月季夏",
                                "七月孟秋", "八月仲秋", "九月季秋", "十月孟冬", "十一月仲冬", "十二月季冬"};
  for (int m = 0; m < 12; ++m) {
    // The remainder brings later starts back into the circle: m = 2 gives 375, hence 15. That is
    // also the smallest start, so subtracting about one degree below stays above 0.
    const double start = std::fmod(315.0 + 30 * m, 360);
    EXPECT_EQ(SolarMonthName(start + 0.5), months[m]) << m;
    EXPECT_EQ(SolarMonthName(std::fmod(start + 29.5, 360)), months[m]) << m;
    EXPECT_EQ(SolarMonthName(start), "") << m;
    // A day whose midnight lies less than 1.01456 degrees below the start already counts in it.
    EXPECT_EQ(SolarMonthNameOfDay(start - 1.0), months[m]) << m;
    EXPECT_EQ(SolarMonthDayNumber(start - 1.0), "1") << m;
    // The lowered start lies between the two probes: start - 1.0 is 0.01456 above it and start -
    // 1.02 is 0.00544 below. Adding 11 instead of subtracting 1 keeps the index of the month
    // before from going negative at m = 0.
    EXPECT_EQ(SolarMonthNameOfDay(start - 1.02), months[(m + 11) % 12]) << m;
    EXPECT_EQ(SolarMonthDayNumber(start - 1.02), "31") << m;
  }
}

TEST(SolarMonth, DayNumberRunsFromOneWhereverTheMonthChanges) {
  // Walk the circle in small steps: inside a month the day never falls, and each change of
  // month starts again at day 1, including across the row at 360 and the row from 0.
  std::string previousMonth;
  int previousDay = 0;
  for (int i = 1; i < 36000; ++i) {
    // The extra 0.003 keeps the samples off 0, 360 and the lowered bounds, which end in .98544, so
    // an empty month is a real failure here.
    const double l0 = i * 0.01 + 0.003;
    const std::string month = SolarMonthNameOfDay(l0);
    const std::string dayText = SolarMonthDayNumber(l0);
    // This must stop the test, because std::stoi throws on the empty text that goes with an empty
    // month.
    ASSERT_FALSE(month.empty()) << l0;
    const int day = std::stoi(dayText);
    ASSERT_GE(day, 1) << l0;
    ASSERT_LE(day, 31) << l0;
    if (month == previousMonth) {
      EXPECT_GE(day, previousDay) << l0;
    } else if (!previousMonth.empty()) {
      // The first month seen is entered partway through, at 0.013 degrees, so only later changes
      // are required to start at day 1.
      EXPECT_EQ(day, 1) << l0;
    }
    previousMonth = month;
    previousDay = day;
  }
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(SolarMonth, ExactDayOneADegreeAcrossTheMonthThatHolds0) {
  struct Case {
    double L;
    int day;
  };
  // The count is the whole degrees since the month's start plus one. At 0 the month from 345 is 15
  // degrees old, giving 16, and 14.7 is 29.7 degrees in, giving 30. Unlike the named bands, starts
  // count as day 1 here and 0 has a value.
  for (const Case& c : {Case{15, 1}, Case{15.999, 1}, Case{16, 2}, Case{44.99, 30}, Case{45, 1}, Case{0, 16},
                        Case{0.2, 16}, Case{0.6, 16}, Case{14.7, 30}, Case{344.9, 30}, Case{345, 1},
                        Case{350.5, 6}, Case{359.99, 15}, Case{314.999, 30}}) {
    EXPECT_EQ(SolarMonthDayNumberExact(c.L), c.day) << c.L;
    // These samples lie at least a thousandth of a degree away from a change of day or exactly on
    // one, so both precisions must agree.
    EXPECT_EQ(SolarMonthDayNumberExact(c.L, TermDayPrecision::kSingle), c.day) << c.L;
  }
  // Single precision rounds the quotient first: just below a month start it already counts
  // the new month's first day.
  EXPECT_EQ(SolarMonthDayNumberExact(44.9999999), 30);
  // After division by 30 the gap to the next month is about 3e-9, less than the spacing of floats
  // near 1, about 6e-8, so the rounded quotient lands on the boundary.
  EXPECT_EQ(SolarMonthDayNumberExact(44.9999999, TermDayPrecision::kSingle), 1);
}

}  // namespace
}  // namespace engine
