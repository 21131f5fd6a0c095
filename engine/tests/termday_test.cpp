#include "engine/termday.h"

#include "engine/solarterms.h"
#include "engine/sun.h"
#include "engine/timebase.h"

#include <gtest/gtest.h>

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
    const char* name;  // the name a row fixes, "" for none
  };
  const Case cases[] = {
      {2023, 1, 3, 13, ""},   {2023, 1, 5, 15, ""},   {2023, 1, 6, 1, ""},    {2023, 1, 10, 5, ""},
      {2023, 1, 19, 14, ""},  {2023, 1, 20, {}, ""},  {2025, 12, 21, {}, ""}, {2025, 12, 22, 1, ""},
      {2025, 12, 31, 10, ""}, {2026, 1, 1, 11, ""},   {2026, 1, 4, 14, ""},   {2026, 1, 5, {}, ""},
      {2027, 10, 23, {}, ""}, {2027, 10, 24, 1, ""},  {2027, 10, 31, 8, ""},  {2027, 11, 1, 9, ""},
      {2027, 11, 7, 15, ""},  {2027, 11, 8, 1, ""},   {2027, 11, 21, 14, ""}, {2027, 11, 22, {}, ""},
      {2031, 11, 6, {}, ""},  {2031, 11, 7, 16, ""},  {2031, 11, 8, 1, ""},   {2031, 11, 21, 14, ""},
      {2031, 11, 22, {}, ""}, {2039, 5, 4, {}, ""},   {2039, 5, 5, 16, "穀雨"}, {2039, 5, 6, 1, ""},
      {2039, 5, 20, 15, ""},  {2039, 5, 21, {}, ""},  {2039, 8, 6, {}, ""},   {2039, 8, 7, 16, "大暑"},
      {2039, 8, 8, 1, ""},    {2039, 8, 22, 15, ""},  {2039, 8, 23, {}, ""},  {2024, 1, 10, {}, ""},
  };
  for (const Case& c : cases) {
    const auto fixed = DatedTermCorrection(c.y, c.m, c.d);
    const std::string date = std::to_string(c.y) + "-" + std::to_string(c.m) + "-" + std::to_string(c.d);
    ASSERT_EQ(fixed.has_value(), c.day.has_value()) << date;
    if (!fixed) continue;
    EXPECT_EQ(fixed->day, *c.day) << date;
    EXPECT_EQ(fixed->name, c.name) << date;
  }
}

// The longitude at 00:00 Japan time of a civil date, as the ticks take it.
double MidnightLongitude(int y, int m, int d) {
  return SunApparentLongitude(JulianCenturies(JulianDay0Simple(y, m, d), 0, 0, 0));
}

TEST(DayBasedTermOfDay, DatedNamesOverTheLoweredBands) {
  struct Case {
    const char* name;
    int y, m, d;
    const char* bandsName;  // what the lowered bands give
    const char* shown;
    std::optional<int> day;
  };
  const Case cases[] = {
      {"2031-11-07 is still 霜降", 2031, 11, 7, "立冬 ", "霜降", 16},
      {"2039-05-05 is still 穀雨", 2039, 5, 5, "立夏", "穀雨", 16},
      {"2039-05-06 opens 立夏", 2039, 5, 6, "立夏", "立夏", 1},
      {"2039-08-07 is still 大暑", 2039, 8, 7, "立秋", "大暑", 16},
      {"2039-08-08 opens 立秋", 2039, 8, 8, "立秋", "立秋", 1},
      {"a date without a correction", 2024, 6, 21, "夏至", "夏至", 1},
  };
  for (const Case& c : cases) {
    const double L0 = MidnightLongitude(c.y, c.m, c.d);
    ASSERT_EQ(SolarTermNameOfDay(L0), c.bandsName) << c.name;
    const TermOfDay t = DayBasedTermOfDay(L0, c.y, c.m, c.d);
    EXPECT_EQ(t.name, c.shown) << c.name;
    EXPECT_EQ(t.day, c.day) << c.name;
  }
  // A dated count fills a band end, where the ladder gives none.
  EXPECT_EQ(DayBasedTermOfDay(13.98544, 2023, 1, 10).day, 5);
  EXPECT_EQ(DayBasedTermOfDay(13.98544, 2024, 4, 1).day, std::nullopt);
}

}  // namespace
}  // namespace engine
