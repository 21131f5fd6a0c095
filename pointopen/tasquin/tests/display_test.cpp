#include "tasquin/display.h"

#include <gtest/gtest.h>

namespace {

using platform::CivilTime;
using tasquin::TasquinDisplay;
using timepoints::EightVessel;

// The worked examples in real time, and 23:00 at a month's and a year's end.
TEST(TasquinDisplay, WorkedExamples) {
  struct Case {
    CivilTime moment;
    const char* hour;
    const char* palace;
    const char* point;
    EightVessel vessel;
  };
  const Case cases[] = {
      {{2024, 1, 1, 12, 0, 0, 0}, "庚午", "震三", "外関", EightVessel::YangWei},
      {{2024, 1, 1, 7, 0, 0, 0}, "戊辰", "坎一", "臨泣", EightVessel::Dai},
      {{2023, 12, 31, 23, 0, 0, 0}, "甲子", "乾六", "公孫", EightVessel::Chong},  // counts as 1 January
      {{2024, 1, 1, 23, 0, 0, 0}, "丙子", "艮八", "内関", EightVessel::YinWei},   // counts as 2 January
      {{2024, 1, 2, 9, 0, 0, 0}, "辛巳", "巽四", "後谿", EightVessel::Du},
      // 23:00 on 31 January counts as 1 February (乙未), 30 April as 1 May (乙丑), 31
      // December 2024 as 1 January 2025 (庚午); on the days themselves (甲午, 甲子, 己巳)
      // the 子 hour would be 甲子.
      {{2024, 1, 31, 23, 0, 0, 0}, "丙子", "艮八", "内関", EightVessel::YinWei},
      {{2024, 4, 30, 23, 0, 0, 0}, "丙子", "艮八", "内関", EightVessel::YinWei},
      {{2024, 12, 31, 23, 0, 0, 0}, "丙子", "艮八", "内関", EightVessel::YinWei},
      {{2024, 12, 31, 22, 0, 0, 0}, "乙亥", "坤二", "申脈", EightVessel::YangQiao},  // still 31 December (己巳)
  };
  for (const Case& c : cases) {
    const std::string what = std::to_string(c.moment.year) + "-" + std::to_string(c.moment.month) + "-" +
                             std::to_string(c.moment.day) + " " + std::to_string(c.moment.hour) + ":00";
    const tasquin::Display d = TasquinDisplay(pointframe::RealTimeTick(c.moment).names);
    EXPECT_EQ(d.hourName, c.hour) << what;
    ASSERT_TRUE(d.opening) << what;
    EXPECT_EQ(d.opening->palaceName, c.palace) << what;
    EXPECT_EQ(d.opening->point, c.point) << what;
    EXPECT_EQ(d.opening->vessel, c.vessel) << what;
  }
}

// Every stem has its row; 甲 and 壬 share 乾六, 乙 and 癸 share 坤二, 丁 alone has 兌七,
// and no stem reaches the centre.
TEST(TasquinDisplay, HourStemTable) {
  struct Row {
    const char* stem;
    int palace;
    const char* name;
    const char* point;
    EightVessel vessel;
  };
  const Row rows[] = {
      {"乙", 2, "坤二", "申脈", EightVessel::YangQiao}, {"癸", 2, "坤二", "申脈", EightVessel::YangQiao},
      {"丁", 7, "兌七", "照海", EightVessel::YinQiao},  {"庚", 3, "震三", "外関", EightVessel::YangWei},
      {"戊", 1, "坎一", "臨泣", EightVessel::Dai},      {"甲", 6, "乾六", "公孫", EightVessel::Chong},
      {"壬", 6, "乾六", "公孫", EightVessel::Chong},    {"辛", 4, "巽四", "後谿", EightVessel::Du},
      {"丙", 8, "艮八", "内関", EightVessel::YinWei},   {"己", 9, "離九", "列缺", EightVessel::Ren},
  };
  for (const Row& r : rows) {
    const tasquin::Display d = TasquinDisplay({"", "", std::string(r.stem) + "子", r.stem, "子"});
    EXPECT_EQ(d.hourStem, r.stem);
    ASSERT_TRUE(d.opening) << r.stem;
    EXPECT_EQ(d.opening->palace, r.palace) << r.stem;
    EXPECT_EQ(d.opening->palaceName, r.name) << r.stem;
    EXPECT_EQ(d.opening->point, r.point) << r.stem;
    EXPECT_EQ(d.opening->vessel, r.vessel) << r.stem;
  }
  EXPECT_FALSE(TasquinDisplay({"甲", "子", "", "", ""}).opening);
}

}  // namespace
