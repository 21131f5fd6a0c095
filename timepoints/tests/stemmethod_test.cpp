#include "timepoints/stemmethod.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

namespace timepoints {
namespace {

constexpr std::array<const char*, 10> kStems = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
constexpr std::array<const char*, 12> kBranches = {"子", "丑", "寅", "卯", "辰", "巳",
                                                   "午", "未", "申", "酉", "戌", "亥"};

// The meridian each stem governs.
constexpr std::array<const char*, 10> kStemMeridians = {
    "足少陽胆経", "足厥陰肝経", "手太陽小腸経", "手少陰心経", "足陽明胃経",
    "足太陰脾経", "手陽明大腸経", "手太陰肺経", "足太陽膀胱経", "足少陰腎経"};

const std::set<std::string> kTripleBurnerHours = {"戊辰", "甲申", "庚寅", "丙午", "壬子"};
const std::set<std::string> kPericardiumHours = {"癸酉", "己卯", "乙未", "辛丑", "丁巳"};
const std::set<std::string> kFullWidthHintHours = {"乙丑", "丙寅", "戊辰", "甲戌", "乙亥", "丙子", "丁丑"};

std::string CycleName(int i) { return std::string(kStems[i % 10]) + kBranches[i % 12]; }

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

TEST(StemMethodMeridian, FollowsTheHourStemExceptTheTenNamedHours) {
  for (int i = 0; i < 60; ++i) {
    const std::string name = CycleName(i);
    std::string expected = kStemMeridians[i % 10];
    if (kTripleBurnerHours.count(name)) expected = "手少陽三焦経";
    if (kPericardiumHours.count(name)) expected = "手厥陰心包経";
    EXPECT_EQ(StemMethodMeridian(name), expected) << name;
  }
}

// The table checked against the method's own rules, hour by hour over the sixty names:
// an hour opens on the two day stems of its group (the group that names it its hour),
// every other day gets one and the same other-days text, a single opening point is
// hinted on the other days in parentheses, and the triple-burner and pericardium
// points open exactly at the hours whose meridian says so.
TEST(DayStemOpenPoint, AgreesWithTheRulesOfTheMethod) {
  // Day stems outside an hour's group that still hold an entry.
  const std::set<std::pair<std::string, std::string>> extraDays = {
      {"乙亥", "庚"}, {"己亥", "壬"}, {"庚戌", "癸"}, {"癸亥", "甲"}};
  int noneHours = 0;
  for (int i = 0; i < 60; ++i) {
    const std::string name = CycleName(i);
    SCOPED_TRACE(name);
    // The sixty hours fall into five groups of twelve; group g serves the day stems g and g + 5.
    const int group = i / 12;
    const std::set<std::string> ownDays = {kStems[group], kStems[group + 5]};
    auto isOpeningDay = [&](const std::string& stem) { return ownDays.count(stem) || extraDays.count({name, stem}); };

    std::string other;
    bool otherSeen = false;
    std::set<std::string> points;
    for (const char* stem : kStems) {
      const std::string text = DayStemOpenPoint(stem, name);
      if (isOpeningDay(stem)) continue;
      if (!otherSeen) other = text, otherSeen = true;
      EXPECT_EQ(text, other) << "other day " << stem;
    }
    EXPECT_EQ(DayStemOpenPoint("", name), other) << "an empty day stem gets the other-days text";
    for (const char* stem : kStems)
      if (isOpeningDay(stem) && DayStemOpenPoint(stem, name) != other) points.insert(DayStemOpenPoint(stem, name));

    if (other == "なし") {
      ++noneHours;
      EXPECT_TRUE(points.empty());
    } else if (other.empty()) {
      // Two opening days with points of their own and no hint.
      for (const std::string& stem : ownDays) EXPECT_NE(DayStemOpenPoint(stem, name), "") << stem;
    } else if (name != "戊子") {
      ASSERT_EQ(points.size(), 1u);
      const std::string point = *points.begin();
      const std::string hint = kFullWidthHintHours.count(name) ? "（" + point + "）" : "(" + point + ")";
      EXPECT_EQ(other, hint);
    }

    bool triple = false, pericardium = false;
    for (const char* stem : kStems) {
      const std::string text = DayStemOpenPoint(stem, name);
      triple = triple || Contains(text, "(納三焦)");
      pericardium = pericardium || Contains(text, "(納包絡)");
    }
    EXPECT_EQ(triple, kTripleBurnerHours.count(name) == 1);
    EXPECT_EQ(pericardium, kPericardiumHours.count(name) == 1);
  }
  EXPECT_EQ(noneHours, 12) << "hours at which no point opens on any day";
}

TEST(DayStemOpenPoint, StatedCases) {
  struct Case {
    const char* name;
    const char* dayStem;
    const char* hour;
    const char* point;
  };
  const Case cases[] = {
      {"甲子 on its 甲 day", "甲", "甲子", "なし"},
      {"甲子 on its 己 day", "己", "甲子", "陽輔"},
      {"甲子 has no other-days text", "丙", "甲子", ""},
      {"乙丑 on its day", "甲", "乙丑", "行間"},
      {"乙丑 hinted in full-width parentheses", "己", "乙丑", "（行間）"},
      {"丁卯 joined by half-width commas", "甲", "丁卯", "神門,太谿,大陵"},
      {"戊寅 joined by 、", "乙", "戊寅", "陥谷、丘墟"},
      {"戊子 on a 辛 day", "辛", "戊子", "足三里"},
      {"戊子 hints another point", "丙", "戊子", "(厲兌)"},
      {"己亥 on its own 丙 day is a hint", "丙", "己亥", "(陰陵泉)"},
      {"己亥 on its own 辛 day is a hint", "辛", "己亥", "(陰陵泉)"},
      {"己亥 opens on a 壬 day", "壬", "己亥", "陰陵泉"},
      {"庚戌 on a 丁 day", "丁", "庚戌", "(曲池)"},
      {"庚戌 on a 壬 day", "壬", "庚戌", "(曲池)"},
      {"庚戌 opens on a 癸 day", "癸", "庚戌", "曲池"},
      {"乙亥 on a 己 day", "己", "乙亥", "中封"},
      {"乙亥 on a 庚 day", "庚", "乙亥", "中封"},
      {"癸亥 on a 癸 day", "癸", "癸亥", "湧泉"},
      {"癸亥 on a 甲 day", "甲", "癸亥", "湧泉"},
      {"癸亥 on a 戊 day", "戊", "癸亥", "(湧泉)"},
      {"壬子 on its 癸 day", "癸", "壬子", "関衝(納三焦)"},
      {"壬子 hinted like every single-day hour", "戊", "壬子", "(関衝(納三焦))"},
  };
  for (const Case& c : cases) EXPECT_EQ(DayStemOpenPoint(c.dayStem, c.hour), c.point) << c.name;

  const std::pair<const char*, const char*> meridians[] = {
      {"壬子", "手少陽三焦経"}, {"癸丑", "足少陰腎経"}, {"丁巳", "手厥陰心包経"}, {"戊午", "足陽明胃経"}};
  for (const auto& [hour, meridian] : meridians) EXPECT_EQ(StemMethodMeridian(hour), meridian) << hour;
}

TEST(StemMethod, NoValueForANameOutsideTheCycle) {
  const char* names[] = {"", "甲丑", "子", "甲", "甲子 ", "乙丑乙丑"};
  for (const char* name : names) {
    EXPECT_EQ(StemMethodMeridian(name), "") << name;
    EXPECT_EQ(DayStemOpenPoint("甲", name), "") << name;
  }
}

}  // namespace
}  // namespace timepoints
