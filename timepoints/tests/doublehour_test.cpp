/*
 * Checks the names of the double hours against a rule computed here, not against a second copy of
 * the table. RuleName builds the expected name from stem and branch indices, and the first test
 * compares it with the library for ten stems and 24 hours. Further tests fix the borders between
 * double hours, single known days, and input that must give an empty string. The last test takes
 * the day as a Julian day instead of a stem.
 */
#include "timepoints/doublehour.h"

#include "engine/dayparts.h"
#include "engine/timebase.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>

namespace timepoints {
namespace {

// The order matters, since RuleName and the tests use positions in these arrays as the numbers of
// stems and branches.
constexpr std::array<const char*, 10> kStems = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
constexpr std::array<const char*, 12> kBranches = {"子", "丑", "寅", "卯", "辰", "巳",
                                                   "午", "未", "申", "酉", "戌", "亥"};

// The traditional rule: a day whose stem has index s opens its 子 hour on the stem of
// index 2 (s mod 5) (甲己 -> 甲, 乙庚 -> 丙, 丙辛 -> 戊, 丁壬 -> 庚, 戊癸 -> 壬), and each
// following double hour takes the next stem and the next branch.
std::string RuleName(int dayStem, int slot) {
  // For 乙 (index 1) and slot 4 the stem index is 2 * 1 + 4 = 6, giving 庚辰. The last % 10 wraps
  // late hours: 戊 at slot 11 gives 8 + 11 = 19, so index 9 and 癸亥. The slot is used as it is and
  // must lie between 0 and 11.
  return std::string(kStems[(2 * (dayStem % 5) + slot) % 10]) + kBranches[slot];
}

TEST(DoubleHour, EveryStemAndHourFollowsTheFiveRatRule) {
  for (int s = 0; s < 10; ++s) {
    for (int hour = 0; hour <= 23; ++hour) {
      // Whole-number division pairs the hours: 1 and 2 give slot 1, 21 and 22 give slot 11. Hour
      // 23 gives 12, which % 12 brings back to 0, the slot of hour 0.
      const int slot = (hour + 1) / 2 % 12;
      const std::string expected = RuleName(s, slot);
      SCOPED_TRACE(std::string(kStems[s]) + " day, hour " + std::to_string(hour));
      EXPECT_EQ(HourStemBranch(kStems[s], hour), expected);
      // Each stem takes three bytes in UTF-8, so the first three bytes of the name are its stem.
      EXPECT_EQ(HourStem(kStems[s], hour), expected.substr(0, 3));
      EXPECT_EQ(HourBranch(kStems[s], hour), kBranches[slot]);
    }
  }
}

TEST(DoubleHour, EdgesOfTheDoubleHours) {
  // Hours 23 and 0 are both the 子 hour of the day passed; 1 opens 丑; 22 is still 亥.
  struct Case {
    const char* name;
    double hour;
    int slot;
  };
  const Case cases[] = {
      {"22 (22:59) is the last hour of 亥", 22, 11},
      {"23 (23:00) opens 子 of the same day", 23, 0},
      {"0 (0:59) is still 子", 0, 0},
      {"1 (1:00) opens 丑", 1, 1},
      {"2 (2:59) is still 丑", 2, 1},
      {"3 opens 寅", 3, 2},
      {"23.0 counts as 23", 23.0, 0},
  };
  for (const Case& c : cases) {
    // The slot is checked on its own first, so a failure shows whether the hour or the name table
    // is at fault. Any stem would do for the branch, as the branch depends on the slot alone.
    EXPECT_EQ(engine::DoubleHourSlot(c.hour), c.slot) << c.name;
    EXPECT_EQ(HourBranch("甲", c.hour), kBranches[c.slot]) << c.name;
  }
}

TEST(DoubleHour, StatedCases) {
  struct Case {
    const char* name;
    const char* dayStem;
    double hour;
    const char* stemBranch;
    const char* stem;
    const char* branch;
  };
  // The two rows at hour 23 show that the day passed decides: 戊 gives 壬子, the same as at hour 0,
  // and the next day's 己 gives 甲子. Moving on to the next day is left to the caller.
  const Case cases[] = {
      {"1 January 2000 (戊), hour 0", "戊", 0, "壬子", "壬", "子"},
      {"1 January 2000, hour 12", "戊", 12, "戊午", "戊", "午"},
      {"1 January 2000, hour 22", "戊", 22, "癸亥", "癸", "亥"},
      {"1 January 2000, hour 23 stays on that day", "戊", 23, "壬子", "壬", "子"},
      {"2 January 2000 (己), hour 23", "己", 23, "甲子", "甲", "子"},
      {"hour 7 is 辰", "乙", 7, "庚辰", "庚", "辰"},
      {"hour 8 is 辰", "乙", 8, "庚辰", "庚", "辰"},
      {"hour 9 is 巳", "乙", 9, "辛巳", "辛", "巳"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HourStemBranch(c.dayStem, c.hour), c.stemBranch) << c.name;
    EXPECT_EQ(HourStem(c.dayStem, c.hour), c.stem) << c.name;
    EXPECT_EQ(HourBranch(c.dayStem, c.hour), c.branch) << c.name;
  }
}

TEST(DoubleHour, NoValueOutsideTheCycle) {
  struct Case {
    const char* name;
    const char* dayStem;
    double hour;
  };
  // Each case spoils either the hour or the stem and keeps the other valid, so the empty result
  // can be traced to one cause.
  const Case cases[] = {
      {"hour 24", "甲", 24},
      {"hour -1", "甲", -1},
      {"hour 1.5", "甲", 1.5},
      {"hour not a number", "甲", std::numeric_limits<double>::quiet_NaN()},
      {"hour infinite", "甲", std::numeric_limits<double>::infinity()},
      {"empty day stem", "", 0},
      {"a branch for a stem", "子", 0},
      {"a whole day name for a stem", "甲子", 0},
      {"a stem with a trailing blank", "甲 ", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HourStemBranch(c.dayStem, c.hour), "") << c.name;
    EXPECT_EQ(HourStem(c.dayStem, c.hour), "") << c.name;
    EXPECT_EQ(HourBranch(c.dayStem, c.hour), "") << c.name;
  }
  // Asked of the slot function directly, where no day stem can be the reason for the missing
  // value.
  EXPECT_FALSE(engine::DoubleHourSlot(24));
  EXPECT_FALSE(engine::DoubleHourSlot(1.5));
  EXPECT_FALSE(engine::DoubleHourSlot(std::numeric_limits<double>::quiet_NaN()));
}

}  // namespace
}  // namespace timepoints

namespace timepoints {
namespace {

// A double as first argument selects the overloads that derive the stem from the day. Hour 23 of 1
// January must still give 壬子; 甲子 comes only when the following day is passed.
TEST(DoubleHour, ByTheJulianDayOfTheCivilDay) {
  const double jan1 = engine::JulianDay0(2000, 1, 1);  // a 戊 day
  struct Case {
    double jd0, hour;
    const char* name;
  } cases[] = {
      {jan1, 0, "壬子"}, {jan1, 12, "戊午"}, {jan1, 22, "癸亥"}, {jan1, 23, "壬子"},
      {engine::JulianDay0(2000, 1, 2), 23, "甲子"},  // the next day's 子 hour, as the point table passes it
  };
  for (const auto& c : cases) EXPECT_EQ(HourStemBranch(c.jd0, c.hour), c.name) << c.jd0 << ' ' << c.hour;
  EXPECT_EQ(HourStem(jan1, 12), "戊");
  EXPECT_EQ(HourBranch(jan1, 12), "午");
}

}  // namespace
}  // namespace timepoints
