#include "engine/sexagenary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/timebase.h"

namespace engine {
namespace {

// The stems and branches in their traditional order, one ideograph (three UTF-8 bytes) each.
const std::string kStemRun = "甲乙丙丁戊己庚辛壬癸";
const std::string kBranchRun = "子丑寅卯辰巳午未申酉戌亥";

std::string Stem(int i) { return kStemRun.substr(3 * (i % 10), 3); }
std::string Branch(int i) { return kBranchRun.substr(3 * (i % 12), 3); }

TEST(SexagenaryCycle, EveryNameJoinsTheStemAndBranchOfItsIndex) {
  for (int i = 0; i < 10; ++i) EXPECT_EQ(SexagenaryCycle::kStems[i], Stem(i)) << i;
  for (int i = 0; i < 12; ++i) EXPECT_EQ(SexagenaryCycle::kBranches[i], Branch(i)) << i;
  // Built from the runs, not from the tables, so a mistyped name fails here.
  for (int i = 0; i < 60; ++i) EXPECT_EQ(SexagenaryCycle::kNames[i], Stem(i) + Branch(i)) << "index " << i;
}

struct DayCase {
  const char* name;
  double jd0;
  const char* stem;
  const char* branch;
};

TEST(DayName, StatedDays) {
  const double y2000 = JulianDay0(2000, 1, 1);
  const DayCase cases[] = {
      {"1 January 2000", y2000, "戊", "午"},
      {"the day after", y2000 + 1, "己", "未"},
      {"the day before", y2000 - 1, "丁", "巳"},
      {"day number ending in 0 is the last stem", 2451549.5, "癸", "亥"},
      {"start of the day count, JD0 0.5", 0.5, "甲", "寅"},
      {"JD0 -0.5, day number 0", -0.5, "癸", "丑"},
      // Before the day count the stem goes on with the cycle, in step with the branch.
      {"day number -1", -1.5, "壬", "子"},
      {"day number -11", -11.5, "壬", "寅"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DayStem(c.jd0), c.stem) << c.name;
    EXPECT_EQ(DayBranch(c.jd0), c.branch) << c.name;
  }
}

TEST(DayName, ConsecutiveDaysWalkTheCycleAcrossDayNumberZero) {
  // Day number n has the name of index (n + 49) mod 60.
  for (long n = -130; n <= 130; ++n) {
    const double jd0 = static_cast<double>(n) - 0.5;
    const long index = ((n + 49) % 60 + 60) % 60;
    EXPECT_EQ(DayStem(jd0) + DayBranch(jd0), SexagenaryCycle::kNames[index]) << "day number " << n;
  }
  const double today = JulianDay0(2024, 5, 17);
  for (int d = 0; d < 120; ++d) {
    const double jd0 = today + d;
    const long n = static_cast<long>(jd0 + 0.5);
    EXPECT_EQ(DayStem(jd0) + DayBranch(jd0), SexagenaryCycle::kNames[(n + 49) % 60]) << d;
  }
}

TEST(DayName, ValuesThatAreNoDayGiveTheEmptyText) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double cases[] = {nan, inf, -inf, 1e300, -1e300, 1e17};
  for (double jd0 : cases) {
    EXPECT_EQ(DayStem(jd0), "") << jd0;
    EXPECT_EQ(DayBranch(jd0), "") << jd0;
  }
  // Not a 0 h Julian day: the branch's remainder is no whole number.
  EXPECT_EQ(DayBranch(2451545.0), "");
  EXPECT_EQ(DayBranch(2451545.25), "");
}

}  // namespace
}  // namespace engine
