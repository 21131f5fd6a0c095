#include "sarnovek/display.h"

#include "pointframe/tick.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using platform::CivilTime;

struct Expected {
  const char* name;
  CivilTime clock;
  const char* dayName;
  const char* dayStem;
  const char* hourName;
  const char* meridian;
  std::optional<int> figure;  // 1 Picture3 ... 11 Picture13
  const char* openPoint;
  const char* pointPhase;
  const char* duty;
};

// The worked moments of New Year's Day 2024 (a 甲子 day); from 23:00 the tick takes 2 January.
TEST(SarnovekDisplay, WorkedMoments) {
  const Expected cases[] = {
      {"noon", {2024, 1, 1, 12, 0, 0, 0}, "甲子", "甲", "庚午", "手陽明大腸経", 1, "なし", "", "足少陰腎経"},
      {"22:59", {2024, 1, 1, 22, 59, 0, 0}, "甲子", "甲", "乙亥", "足厥陰肝経", 11, "（中封）", "", "足少陽胆経"},
      {"23:30", {2024, 1, 1, 23, 30, 0, 0}, "乙丑", "乙", "丙子", "手太陽小腸経", 5, "前谷", "栄水", "足少陽胆経"},
  };
  for (const Expected& c : cases) {
    SCOPED_TRACE(c.name);
    const sarnovek::Display d = sarnovek::SarnovekDisplay(pointframe::RealTimeTick(c.clock).names);
    EXPECT_EQ(d.dayName, c.dayName);
    EXPECT_EQ(d.dayStem, c.dayStem);
    EXPECT_EQ(d.hourName, c.hourName);
    EXPECT_EQ(d.meridian, c.meridian);
    EXPECT_EQ(d.figure, c.figure);
    EXPECT_EQ(d.openPoint, c.openPoint);
    EXPECT_EQ(d.pointPhase, c.pointPhase);
    EXPECT_EQ(d.duty, c.duty);
  }
}

// The hours that take a point into the triple burner or the pericardium show those
// meridians' figures; a double hour without a name leaves the figure and gives empty texts.
TEST(SarnovekDisplay, FigureFollowsTheMeridianOfTheHour) {
  const auto figureOf = [](const char* dayStem, const char* hour) {
    return sarnovek::SarnovekDisplay({dayStem, "子", hour, "", ""}).figure;
  };
  EXPECT_EQ(figureOf("癸", "戊辰"), 9);  // 手少陽三焦経, Picture11
  EXPECT_EQ(figureOf("丁", "癸酉"), 8);  // 手厥陰心包経, Picture10
  const sarnovek::Display none = sarnovek::SarnovekDisplay({"甲", "子", "", "", ""});
  EXPECT_EQ(none.figure, std::nullopt);
  EXPECT_EQ(none.dayName, "甲子");
  for (const std::string& text : {none.hourName, none.meridian, none.openPoint, none.pointPhase, none.duty})
    EXPECT_EQ(text, "");
}

}  // namespace
