#include "velmora/display.h"

#include "engine/sexagenary.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

namespace {

using platform::CivilTime;
using timepoints::EightVessel;
using velmora::VelmoraDisplay;

// The worked examples in real time, and 23:00 at the end of a month, of February and of
// a year, where the tick takes the real next day.
TEST(VelmoraDisplay, WorkedExamples) {
  struct Case {
    CivilTime moment;
    const char* day;
    const char* hour;
    std::array<int, 4> numbers;
    int sum;
    int remainder;
    const char* palace;
    const char* point;
    EightVessel vessel;
  };
  const Case cases[] = {
      {{2024, 1, 1, 12, 0, 0, 0}, "甲子", "庚午", {10, 7, 8, 9}, 34, 7, "兌七", "後谿", EightVessel::Du},
      {{2024, 1, 1, 7, 0, 0, 0}, "甲子", "戊辰", {10, 7, 5, 5}, 27, 0, "離九", "列缺", EightVessel::Ren},
      {{2023, 12, 31, 23, 0, 0, 0}, "甲子", "甲子", {10, 7, 9, 9}, 35, 8, "艮八", "内関", EightVessel::YinWei},
      {{2024, 1, 1, 23, 0, 0, 0}, "乙丑", "丙子", {9, 10, 7, 9}, 35, 5, "五寄坤位", "照海", EightVessel::YinQiao},
      {{2024, 1, 2, 9, 0, 0, 0}, "乙丑", "辛巳", {9, 10, 7, 4}, 30, 0, "離九", "列缺", EightVessel::Ren},
      {{2024, 3, 15, 13, 0, 0, 0}, "戊寅", "己未", {7, 8, 9, 8}, 32, 5, "五寄坤位", "照海", EightVessel::YinQiao},
      // 23:00 on 31 January counts as 1 February (乙未).
      {{2024, 1, 31, 23, 0, 0, 0}, "乙未", "丙子", {9, 10, 7, 9}, 35, 5, "五寄坤位", "照海", EightVessel::YinQiao},
      // 23:00 on 28 February 2023 counts as 1 March (戊午).
      {{2023, 2, 28, 23, 0, 0, 0}, "戊午", "壬子", {7, 7, 6, 9}, 29, 2, "坤二", "照海", EightVessel::YinQiao},
      // 23:00 on 31 December 2024 counts as 1 January 2025 (庚午).
      {{2024, 12, 31, 23, 0, 0, 0}, "庚午", "丙子", {9, 7, 7, 9}, 32, 5, "五寄坤位", "照海", EightVessel::YinQiao},
  };
  for (const Case& c : cases) {
    const std::string what = std::to_string(c.moment.year) + "-" + std::to_string(c.moment.month) + "-" +
                             std::to_string(c.moment.day) + " " + std::to_string(c.moment.hour) + ":00";
    const velmora::Display d = VelmoraDisplay(pointframe::RealTimeTick(c.moment).names);
    EXPECT_EQ(d.dayName, c.day) << what;
    EXPECT_EQ(d.dayStem + d.dayBranch, c.day) << what;
    EXPECT_EQ(d.hourName, c.hour) << what;
    EXPECT_EQ(d.hourStem + d.hourBranch, c.hour) << what;
    EXPECT_EQ((std::array{d.dayStemNumber, d.dayBranchNumber, d.hourStemNumber, d.hourBranchNumber}),
              (std::array<std::optional<int>, 4>{c.numbers[0], c.numbers[1], c.numbers[2], c.numbers[3]}))
        << what;
    EXPECT_EQ(d.sum, c.sum) << what;
    EXPECT_EQ(d.remainder, c.remainder) << what;
    ASSERT_TRUE(d.opening) << what;
    EXPECT_EQ(d.opening->palaceName, c.palace) << what;
    EXPECT_EQ(d.opening->point, c.point) << what;
    EXPECT_EQ(d.opening->vessel, c.vessel) << what;
  }
}

// What each remainder opens; remainder 0 is the ninth palace also on a day divided by 6.
TEST(VelmoraDisplay, RemainderTable) {
  struct Row {
    int remainder;
    int palace;
    const char* name;
    const char* point;
    EightVessel vessel;
  };
  const Row rows[] = {
      {1, 1, "坎一", "申脈", EightVessel::YangQiao}, {2, 2, "坤二", "照海", EightVessel::YinQiao},
      {3, 3, "震三", "外関", EightVessel::YangWei},  {4, 4, "巽四", "臨泣", EightVessel::Dai},
      {5, 5, "五寄坤位", "照海", EightVessel::YinQiao}, {6, 6, "乾六", "公孫", EightVessel::Chong},
      {7, 7, "兌七", "後谿", EightVessel::Du},       {8, 8, "艮八", "内関", EightVessel::YinWei},
      {0, 9, "離九", "列缺", EightVessel::Ren},
  };
  const eightmethod::Pairing pairing = velmora::VelmoraPairing();
  for (const Row& r : rows) {
    const auto opening = eightmethod::OpeningAt(pairing, r.palace);
    ASSERT_TRUE(opening) << r.remainder;
    EXPECT_EQ(opening->palace, r.palace);
    EXPECT_EQ(opening->palaceName, r.name) << r.remainder;
    EXPECT_EQ(opening->point, r.point) << r.remainder;
    EXPECT_EQ(opening->vessel, r.vessel) << r.remainder;
  }
}

// Over every day of the cycle and every double hour: a yin day (divided by 6) never reaches
// 乾六, 兌七 or 艮八; a yang day reaches all nine palaces.
TEST(VelmoraDisplay, YinDaysOpenOnlySixPalaces) {
  std::set<std::string> yin;
  std::set<std::string> yang;
  for (int day = 0; day < 60; ++day)
    for (int hour = 0; hour < 24; ++hour) {
      const auto names = pointframe::RealTimeTick({2024, 1, 1 + day, hour, 0, 0, 0}).names;
      const velmora::Display d = VelmoraDisplay(names);
      ASSERT_TRUE(d.opening) << names.dayStem << names.dayBranch << " " << hour;
      (timepoints::EightMethodDivisor(names.dayStem) == 6 ? yin : yang).insert(d.opening->palaceName);
    }
  EXPECT_EQ(yin, (std::set<std::string>{"離九", "坎一", "坤二", "震三", "巽四", "五寄坤位"}));
  EXPECT_EQ(yang.size(), 9u);
}

// A tick without an hour name (an hour outside the day) gives the day's numbers only and
// no sum, remainder or opening.
TEST(VelmoraDisplay, NoSumWithoutAllFourNumbers) {
  const velmora::Display d = VelmoraDisplay({"甲", "子", "", "", ""});
  EXPECT_EQ(d.dayStemNumber, 10);
  EXPECT_EQ(d.dayBranchNumber, 7);
  EXPECT_FALSE(d.hourStemNumber || d.hourBranchNumber);
  EXPECT_FALSE(d.sum || d.remainder || d.opening);
  EXPECT_EQ(d.hourName, "");
}

}  // namespace
