/*
 * Checks the main and partner points that the day-hour method gives for a day key and an hour. The
 * first tests hold for whole rows: partners must match the fixed pairs, and the points must be
 * spread over the hours in a set pattern, with the 甲 row as the exception. Later tests pin single
 * values, among them the full rows of 壬子 and 癸丑. The last one covers keys and hours without an
 * entry, for which both functions return an empty string.
 */
#include "timepoints/dayhour.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <set>
#include <string>

namespace timepoints {
namespace {

// The ten stems and the two day names that have rows of their own; the loops below run over all
// twelve.
const char* const kDayKeys[] = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸", "壬子", "癸丑"};

// The six fixed pairs of the method, both ways round.
const std::map<std::string, std::string> kPartnerOf = {
    {"京骨", "通里"}, {"通里", "京骨"}, {"列缺", "腕骨"}, {"腕骨", "列缺"}, {"丘墟", "公孫"}, {"公孫", "丘墟"},
    {"内関", "陽池"}, {"陽池", "内関"}, {"水泉", "衝陽"}, {"衝陽", "水泉"}, {"中都", "合谷"}, {"合谷", "中都"}};

// One point out of each of the six pairs in kPartnerOf; the other six points are their partners.
const std::set<std::string> kPointsOfTheRatHourGroup = {"京骨", "腕骨", "丘墟", "陽池", "衝陽", "合谷"};

TEST(DayHourPoints, PartnerIsThePairPartnerOfTheMainPoint) {
  for (const char* key : kDayKeys) {
    for (int hour = 0; hour <= 22; hour += 2) {
      const std::string main = DayHourMainPoint(key, hour);
      // An assertion that ends the test, because at() on the next line throws for a point that is
      // not in the map. An empty result is caught here too.
      ASSERT_TRUE(kPartnerOf.count(main)) << key << " " << hour << ": " << main;
      EXPECT_EQ(DayHourPartnerPoint(key, hour), kPartnerOf.at(main)) << key << " " << hour;
    }
  }
}

TEST(DayHourPoints, EveryRowButJiaHoldsEachPointOnceInItsHalfOfTheHours) {
  for (const char* key : kDayKeys) {
    // The 甲 row repeats six points instead of holding twelve, so it has a test of its own below.
    if (std::string(key) == "甲") continue;
    std::set<std::string> seen;
    for (int hour = 0; hour <= 22; hour += 2) {
      const std::string main = DayHourMainPoint(key, hour);
      seen.insert(main);
      // Hours 0, 4, 8, 12, 16 and 20 must take a point of the group, and hours 2, 6, 10, 14, 18
      // and 22 one outside it. In the 壬子 row, 京骨 at 0 is in the group and 列缺 at 2 is not.
      EXPECT_EQ(kPointsOfTheRatHourGroup.count(main) == 1, hour % 4 == 0) << key << " " << hour << ": " << main;
    }
    // Twelve different points from twelve hours means that none came twice.
    EXPECT_EQ(seen.size(), 12u) << key;
  }
}

// All six points belong to kPointsOfTheRatHourGroup, even at hours such as 2 and 10, so the
// alternation of the other rows does not hold here. Partners are left to the first test, which
// includes 甲.
TEST(DayHourPoints, JiaRowHoldsSixPointsTwiceEach) {
  const std::map<int, std::string> jia = {{0, "陽池"},  {10, "陽池"}, {2, "腕骨"},  {8, "腕骨"},
                                          {4, "丘墟"},  {22, "丘墟"}, {6, "衝陽"},  {12, "衝陽"},
                                          {14, "合谷"}, {16, "合谷"}, {18, "京骨"}, {20, "京骨"}};
  for (const auto& [hour, point] : jia) EXPECT_EQ(DayHourMainPoint("甲", hour), point) << hour;
}

// The point table sets these pairs itself on 壬子 and 癸丑 days; the rows of the two
// day names must give the same.
TEST(DayHourPoints, DayNameRowsMatchTheFixedPairsOfThePointTable) {
  struct Pairs {
    int hour;
    const char* renziMain;
    const char* renziPartner;
    const char* guichouMain;
    const char* guichouPartner;
  };
  const Pairs pairs[] = {
      {0, "京骨", "通里", "京骨", "通里"},  {2, "列缺", "腕骨", "水泉", "衝陽"},
      {4, "丘墟", "公孫", "丘墟", "公孫"},  {6, "内関", "陽池", "中都", "合谷"},
      {8, "腕骨", "列缺", "腕骨", "列缺"},  {10, "水泉", "衝陽", "通里", "京骨"},
      {12, "衝陽", "水泉", "衝陽", "水泉"}, {14, "中都", "合谷", "公孫", "丘墟"},
      {16, "合谷", "中都", "合谷", "中都"}, {18, "通里", "京骨", "列缺", "腕骨"},
      {20, "陽池", "内関", "陽池", "内関"}, {22, "公孫", "丘墟", "内関", "陽池"},
  };
  // Both functions are compared with written-out texts, so a main point and partner that were
  // swapped together would show up here, though they would still pass the pair test.
  for (const Pairs& p : pairs) {
    EXPECT_EQ(DayHourMainPoint("壬子", p.hour), p.renziMain) << p.hour;
    EXPECT_EQ(DayHourPartnerPoint("壬子", p.hour), p.renziPartner) << p.hour;
    EXPECT_EQ(DayHourMainPoint("癸丑", p.hour), p.guichouMain) << p.hour;
    EXPECT_EQ(DayHourPartnerPoint("癸丑", p.hour), p.guichouPartner) << p.hour;
  }
}

TEST(DayHourPoints, StatedCases) {
  struct Case {
    const char* name;
    const char* dayKey;
    double hour;
    const char* main;
    const char* partner;
  };
  const Case cases[] = {
      {"甲 at 0", "甲", 0, "陽池", "内関"},
      {"甲 at 10 repeats the pair", "甲", 10, "陽池", "内関"},
      {"壬 at 12", "壬", 12, "京骨", "通里"},
      {"癸 at 22", "癸", 22, "公孫", "丘墟"},
      {"the day name 壬子 has its own row", "壬子", 0, "京骨", "通里"},
      {"the day name 癸丑 has its own row", "癸丑", 2, "水泉", "衝陽"},
      {"the stem 壬 differs from the day name 壬子", "壬", 0, "衝陽", "水泉"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DayHourMainPoint(c.dayKey, c.hour), c.main) << c.name;
    EXPECT_EQ(DayHourPartnerPoint(c.dayKey, c.hour), c.partner) << c.name;
  }
}

TEST(DayHourPoints, NoValueOutsideTheRowsAndColumns) {
  struct Case {
    const char* name;
    const char* dayKey;
    double hour;
  };
  // Rows and columns must match exactly. Rounding 2.5 down would find the entry for 2, and a check
  // for evenness alone would let -2 through. Hour 23 has no column either, although it belongs to
  // the same double hour as 0.
  const Case cases[] = {
      {"odd hour", "乙", 1},
      {"hour 23", "乙", 23},
      {"hour 24", "乙", 24},
      {"negative even hour", "乙", -2},
      {"fractional hour", "乙", 2.5},
      {"hour not a number", "乙", std::numeric_limits<double>::quiet_NaN()},
      {"empty day key", "", 0},
      {"a day name other than 壬子 and 癸丑", "甲子", 0},
      {"a branch", "子", 0},
      {"a stem with a trailing blank", "乙 ", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DayHourMainPoint(c.dayKey, c.hour), "") << c.name;
    EXPECT_EQ(DayHourPartnerPoint(c.dayKey, c.hour), "") << c.name;
  }
}

}  // namespace
}  // namespace timepoints
