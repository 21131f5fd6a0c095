/*
 * Calls ComputeYearValues directly with a year, a solar longitude and the longitude at the year's
 * start, so each turn can be tested without computing a date. The edition decides whether the name
 * turns at 300 or 315; the reading turns at 315 in both. YearInRange is tested as the step that
 * makes a negative year usable before it is passed on.
 */
#include "fivephase/yearvalues.h"

#include <gtest/gtest.h>

namespace fivephase {
namespace {

// Longitudes from here up to the edition's turn are January's and belong to the previous qi year.
// A small one such as 100 comes after the sun has passed 360, so it is the year's own.
constexpr double kYearStart = 280.1;

TEST(YearValues, BeforeAndAfterEachEditionsBoundary) {
  // Longitude 305 appears once per edition because it lies between the two turns and must give
  // different years.
  const struct {
    const char* name;
    const Edition* edition;
    double longitude;
    const char* yearName;
    const char* movement;
    const char* heaven;
    const char* earth;
    const char* relation;
  } cases[] = {
      {"halvostrand in January", &kHalvostrand, 290, "癸卯", "火運不及", "陽明燥金", "少陰君火", "同歳会"},
      {"halvostrand from 大寒", &kHalvostrand, 305, "甲辰", "土運太過", "太陽寒水", "太陰湿土", "同天符、歳会"},
      {"mirrowen before 立春", &kMirrowen, 305, "癸卯", "火運不及", "陽明燥金", "少陰君火", "同歳会"},
      {"mirrowen from 立春", &kMirrowen, 316, "甲辰", "土運太過", "太陽寒水", "太陰湿土", "同天符、歳会"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const YearValues v = ComputeYearValues(*c.edition, 2024, c.longitude, kYearStart);
    EXPECT_EQ(v.yearName, c.yearName);
    EXPECT_EQ(v.annualMovement, c.movement);
    EXPECT_EQ(v.heavenQi, c.heaven);
    EXPECT_EQ(v.earthQi, c.earth);
    EXPECT_EQ(v.relation, c.relation);
  }
}

TEST(YearValues, PanelsFollowTheYearsMovementAndQi) {
  const YearValues v = ComputeYearValues(kHalvostrand, 2024, 100, kYearStart);  // 甲辰
  EXPECT_EQ(v.intervalSteps, (std::array<std::string, 4>{"少陽相火", "陽明燥金", "厥陰風木", "少陰君火"}));
  EXPECT_EQ(v.effects, (movementqi::MovementEffects{"土運", "四維,長夏", "水運", "木運", "不時", "水運"}));
  EXPECT_EQ(v.heavenRevenge, "太陰湿土");
  EXPECT_EQ(v.earthRevenge, "厥陰風木");
}

TEST(YearValues, TheReadingTurnsAt315InBothEditions) {
  // Between 300 and 315 halvostrand already names 甲辰 while the reading is still 癸卯's.
  const YearValues early = ComputeYearValues(kHalvostrand, 2024, 305, kYearStart);
  EXPECT_EQ(early.yearName, "甲辰");
  EXPECT_EQ(early.yearReading, "みずのとう");
  EXPECT_EQ(ComputeYearValues(kMirrowen, 2024, 305, kYearStart).yearReading, "みずのとう");
  // Exactly 315 already counts as the new year, so the limit is inclusive.
  EXPECT_EQ(ComputeYearValues(kHalvostrand, 2024, 315, kYearStart).yearReading, "きのえたつ");
}

TEST(YearValues, AYiMaoYearTakesTheEngineQi) {
  // 2035 - 4 leaves 51 when divided by 60, and 51 steps after 甲子 is 乙卯. Its heavenRevenge names
  // two qi together, unlike the single 太陰湿土 of 甲辰.
  const YearValues v = ComputeYearValues(kHalvostrand, 2035, 100, kYearStart);
  EXPECT_EQ(v.yearName, "乙卯");
  EXPECT_EQ(v.heavenQi, "陽明燥金");
  EXPECT_EQ(v.earthQi, "少陰君火");
  EXPECT_EQ(v.relation, "天符");
  EXPECT_EQ(v.heavenRevenge, "少陰少陽");
}

TEST(YearValues, NoRowAtLongitudeZeroEmptiesEverythingButTheIntervalSteps) {
  const YearValues v = ComputeYearValues(kMirrowen, 2024, 0, kYearStart);
  for (const std::string* text : {&v.annualMovement, &v.heavenQi, &v.earthQi, &v.relation, &v.yearName,
                                  &v.yearReading, &v.heavenRevenge, &v.earthRevenge})
    EXPECT_EQ(*text, "");
  EXPECT_EQ(v.effects, movementqi::MovementEffects{});
  // An absent value is not the same as four empty strings: it means leave the boxes alone, whereas
  // the empty texts above overwrite.
  EXPECT_FALSE(v.intervalSteps.has_value()) << "the four interval boxes keep their texts";
}

TEST(YearValues, NegativePadYearsComeIntoRange) {
  EXPECT_EQ(YearInRange(-1), 59);
  // A multiple of 60 comes out as 60, not 0, while a plain 0 stays as it is.
  EXPECT_EQ(YearInRange(-60), 60);
  EXPECT_EQ(YearInRange(-61), 59);
  EXPECT_EQ(YearInRange(0), 0);
  EXPECT_EQ(YearInRange(2024), 2024);
  // The smallest int, written as a difference because 2147483648 doesn't fit an int. Its remainder
  // by 60 is -8, so the result is 52.
  EXPECT_EQ(YearInRange(-2147483647 - 1), -8 + 60);
  EXPECT_EQ(ComputeYearValues(kHalvostrand, YearInRange(-1), 100, kYearStart).yearName, "己未");
  EXPECT_EQ(ComputeYearValues(kHalvostrand, YearInRange(-1), 290, kYearStart).yearName, "戊午");
  EXPECT_EQ(ComputeYearValues(kHalvostrand, YearInRange(-60), 100, kYearStart).yearName, "庚申");
  EXPECT_EQ(ComputeYearValues(kHalvostrand, YearInRange(-60), 290, kYearStart).yearName, "己未");
}

}  // namespace
}  // namespace fivephase
