#include "engine/termday.h"

#include "engine/solarterms.h"
#include "engine/sun.h"
#include "engine/timebase.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <string>

namespace engine {
namespace {

TEST(TermDayExact, WholeDegreesIntoTheTermInEitherPrecision) {
  struct Case {
    const char* name;
    double L;
    int doubleDay;
    int singleDay;
  };
  for (const Case& c : {Case{"0.9 degrees into 春分", 14.9 - 14, 1, 1}, Case{"last degree of 春分", 14.9, 15, 15},
                        Case{"first degree of 清明", 15.2, 1, 1}, Case{"on a term start", 30, 1, 1},
                        Case{"last degree before 360", 359.99, 15, 15},
                        // A hair below a term start: the single-precision fraction rounds up to the
                        // next term's first day, the double one stays on the last day.
                        Case{"a hair below 30", 29.9999999, 15, 1}})
    {
    EXPECT_EQ(TermDayExact(c.L), c.doubleDay) << c.name;
    EXPECT_EQ(TermDayExact(c.L, TermDayPrecision::kSingle), c.singleDay) << c.name;
  }
}

TEST(TermDayLadder, CountsFromTheLoweredStartAndMatchesNoBandEnd) {
  struct Case {
    const char* name;
    double L0;
    std::optional<int> day;
  };
  const Case cases[] = {
      {"the band of term 0 before 360", 359, 1},
      {"term 0 just past 0", 0.5, 2},
      {"term 0 at its lowered end", 13.9, 16},
      {"term 1 just past its lowered start", 14, 1},
      {"term 23 just past its lowered start", 343.99, 1},
      {"term 23 at its lowered end", 358.98, 16},
      {"on the lowered bound of term 1", 13.98544, std::nullopt},
      {"on the lowered bound of term 0", 360 - 1.01456, std::nullopt},
      {"on 0", 0, std::nullopt},
      {"on 360", 360, std::nullopt},
      {"below the circle", -0.5, std::nullopt},
      {"not a number", std::nan(""), std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(TermDayLadder(c.L0), c.day) << c.name;
}

TEST(DatedTermCorrection, EveryRowAtItsEdges) {
  struct Case {
    int y, m, d;
    std::optional<int> day;
  };
  const Case cases[] = {
      {2023, 1, 3, 13},   {2023, 1, 5, 15},  {2023, 1, 6, 1},    {2023, 1, 10, 5},   {2023, 1, 19, 14},
      {2023, 1, 20, {}},  {2025, 12, 21, {}}, {2025, 12, 22, 1},  {2025, 12, 31, 10}, {2026, 1, 1, 11},
      {2026, 1, 4, 14},   {2026, 1, 5, {}},  {2027, 10, 23, {}}, {2027, 10, 24, 1},  {2027, 10, 31, 8},
      {2027, 11, 1, 9},   {2027, 11, 7, 15}, {2027, 11, 8, 1},   {2027, 11, 21, 14}, {2027, 11, 22, {}},
      {2031, 11, 6, {}},  {2031, 11, 7, 16}, {2031, 11, 8, 1},   {2031, 11, 21, 14}, {2031, 11, 22, {}},
      {2039, 5, 4, {}},   {2039, 5, 5, 16},  {2039, 5, 6, 1},    {2039, 5, 20, 15},  {2039, 5, 21, {}},
      {2039, 8, 6, {}},   {2039, 8, 7, 16},  {2039, 8, 8, 1},    {2039, 8, 22, 15},  {2039, 8, 23, {}},
      {2024, 1, 10, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DatedTermCorrection(c.y, c.m, c.d), c.day) << c.y << "-" << c.m << "-" << c.d;
}

// The longitude at 00:00 Japan time of a civil date, as the ticks take it.
double MidnightLongitude(int y, int m, int d) {
  return SunApparentLongitude(JulianCenturies(JulianDay0Simple(y, m, d), 0, 0, 0));
}

TermOfDay OfDay(int y, int m, int d) {
  return DayBasedTermOfDay(MidnightLongitude(y, m, d), y, m, d, [=] { return MidnightLongitude(y, m, d - 1); });
}

// On the three dates whose term begins just after the next midnight, the day shows the term
// before, its description and solar month, and the month's day one past the day before's;
// the days around them show the bands as they are.
TEST(DayBasedTermOfDay, ADayFixedToTheTermBeforeShowsThatTermThroughout) {
  struct Case {
    int y, m, d;
    const char* bandsName;  // what the lowered bands give
    const char* name;
    const char* described;  // the description's term
    std::optional<int> day;
    const char* month;
    const char* monthDay;
  };
  const Case cases[] = {
      {2031, 11, 6, "霜降 ", "霜降 ", "霜降", 15, "九月季秋", "30"},
      {2031, 11, 7, "立冬 ", "霜降", "霜降", 16, "九月季秋", "31"},
      {2031, 11, 8, "立冬 ", "立冬 ", "立冬", 1, "十月孟冬", "2"},
      {2039, 5, 4, "穀雨", "穀雨", "穀雨", 15, "三月季春", "30"},
      {2039, 5, 5, "立夏", "穀雨", "穀雨", 16, "三月季春", "31"},
      {2039, 5, 6, "立夏", "立夏", "立夏", 1, "四月孟夏", "2"},
      {2039, 8, 6, "大暑", "大暑", "大暑", 15, "六月季夏", "30"},
      {2039, 8, 7, "立秋", "大暑", "大暑", 16, "六月季夏", "31"},
      {2039, 8, 8, "立秋", "立秋", "立秋", 1, "七月孟秋", "2"},
      {2024, 6, 21, "夏至", "夏至", "夏至", 1, "五月仲夏", "17"},
  };
  for (const Case& c : cases) {
    const std::string date = std::to_string(c.y) + "-" + std::to_string(c.m) + "-" + std::to_string(c.d);
    ASSERT_EQ(SolarTermNameOfDay(MidnightLongitude(c.y, c.m, c.d)), c.bandsName) << date;
    const TermOfDay t = OfDay(c.y, c.m, c.d);
    EXPECT_EQ(t.name, c.name) << date;
    EXPECT_EQ(t.description.rfind(std::string(c.described) + "：", 0), 0u) << date << " " << t.description;
    EXPECT_EQ(t.day, c.day) << date;
    EXPECT_EQ(t.month, c.month) << date;
    EXPECT_EQ(t.monthDay, c.monthDay) << date;
  }
}

TEST(DayBasedTermOfDay, AsksForTheDayBeforeOnlyOnTheDaysOfTheTermBefore) {
  int asked = 0;
  const auto dayBefore = [&asked] {
    ++asked;
    return 0.0;
  };
  for (const auto& [y, m, d] : {std::array{2031, 11, 8}, std::array{2039, 5, 6}, std::array{2024, 6, 21}})
    DayBasedTermOfDay(MidnightLongitude(y, m, d), y, m, d, dayBefore);
  EXPECT_EQ(asked, 0);
  // A dated count fills a band end, where the ladder gives none.
  EXPECT_EQ(DayBasedTermOfDay(13.98544, 2023, 1, 10, dayBefore).day, 5);
  EXPECT_EQ(DayBasedTermOfDay(13.98544, 2024, 4, 1, dayBefore).day, std::nullopt);
  EXPECT_EQ(asked, 0);
}

}  // namespace
}  // namespace engine
