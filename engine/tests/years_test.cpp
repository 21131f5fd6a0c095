/*
 * Checks the sexagenary year names and kana readings of engine/years.h in two ways: against a rule
 * built here from the ten stems and twelve branches, and against literal strings at the edges. The
 * calls under test take a year, the sun's longitude L and the longitude S at the year's start. The
 * previous year's name is expected while S <= L < boundary, and the year's own elsewhere inside
 * the circle. The boundary is 315 for the spring table and the reading, 300 for the great-cold
 * table, or the caller's argument. The tests share constants only and can run in any order.
 */
#include "engine/years.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>

namespace engine {
namespace {

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

// Stems and branches with their kana readings, in cycle order.
const char* const kStems[] = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
// Must keep the order of kStems, since one remainder by 10 indexes both.
const char* const kStemReadings[] = {"きのえ",   "きのと", "ひのえ", "ひのと",   "つちのえ",
                                     "つちのと", "かのえ", "かのと", "みずのえ", "みずのと"};
const char* const kBranches[] = {"子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥"};
const char* const kBranchReadings[] = {"ね", "うし", "とら", "う",   "たつ", "み",
                                       "うま", "ひつじ", "さる", "とり", "いぬ", "い"};

// Year index r names the cycle's (r - 4) mod 60: 甲子 at r = 4.
int Cycle(int r) { return ((r - 4) % 60 + 60) % 60; }
// One cycle position gives both halves: 2024 is at 2020 mod 60 = 40, so 40 mod 10 = 0 picks 甲 and
// 40 mod 12 = 4 picks 辰.
std::string NameByRule(int r) { return std::string(kStems[Cycle(r) % 10]) + kBranches[Cycle(r) % 12]; }
std::string ReadingByRule(int r) { return std::string(kStemReadings[Cycle(r) % 10]) + kBranchReadings[Cycle(r) % 12]; }

TEST(YearNames, EveryIndexHoldsTheNameAndReadingItsStemAndBranchGive) {
  // With S = 280 and L = 100 every table gives the year's own value; at L = 290 the previous year's.
  for (int r = 0; r < 60; ++r) {
    EXPECT_EQ(CivilYearSexagenary(r), NameByRule(r)) << r;
    EXPECT_EQ(YearSexagenaryFromSpringStart(r, 100, 280), NameByRule(r)) << r;
    EXPECT_EQ(YearSexagenaryFromGreatColdStart(r, 100, 280), NameByRule(r)) << r;
    EXPECT_EQ(YearSexagenaryReading(r, 100, 280), ReadingByRule(r)) << r;
    // L = 290 lies below both boundaries, 300 and 315, and r + 59 is one step back round the
    // cycle, so r = 0 expects the name of 59.
    EXPECT_EQ(YearSexagenaryFromSpringStart(r, 290, 280), NameByRule(r + 59)) << r;
    EXPECT_EQ(YearSexagenaryFromGreatColdStart(r, 290, 280), NameByRule(r + 59)) << r;
    EXPECT_EQ(YearSexagenaryReading(r, 290, 280), ReadingByRule(r + 59)) << r;
  }
}

// The remainder keeps the sign of the year: -60 and -6000 leave 0 and get a name, while -1 and -59
// stay negative and give the empty string.
TEST(CivilYearSexagenary, StatedAndFarYears) {
  struct Case {
    int year;
    const char* name;
  };
  const Case cases[] = {
      {1984, "甲子"}, {2024, "甲辰"}, {0, "庚申"},  {3, "癸亥"},  {63, "癸亥"},         {4, "甲子"},
      {-1, ""},       {-60, "庚申"},  {-59, ""},    {-6000, "庚申"}, {59, "己未"},     {INT_MIN, ""},
      {INT_MAX, "丁卯"},  // 2147483647 mod 60 = 7
  };
  for (const auto& c : cases) EXPECT_EQ(CivilYearSexagenary(c.year), c.name) << c.year;
  // The callers' replacement of a negative year: -1 becomes (-1 mod 60) + 60 = 59.
  EXPECT_EQ(CivilYearSexagenary(-1 % 60 + 60), "己未");
}

struct RowCase {
  const char* name;
  double longitude;
  double start;  // LongAtYearStart
  bool previous;
};

TEST(YearTable, RowEdgesAtBothBoundaries) {
  // Year 2024 (甲辰), previous 癸卯.
  const RowCase spring[] = {
      {"just below the year start", 279.99, 280, false},
      {"on the year start", 280, 280, true},
      {"just below 315", 314.99, 280, true},
      {"on 315", 315, 280, false},
      {"after the equinox", 0.001, 280, false},
      {"year start at or above the boundary", 317, 320, false},
      {"year start above the boundary, below it", 319, 320, false},
  };
  for (const auto& c : spring) {
    const char* want = c.previous ? "癸卯" : "甲辰";
    EXPECT_EQ(YearSexagenaryFromSpringStart(2024, c.longitude, c.start), want) << c.name;
    EXPECT_EQ(YearSexagenaryReading(2024, c.longitude, c.start), c.previous ? "みずのとう" : "きのえたつ") << c.name;
  }
  // At 310 the two tables part: 300 is already passed, so the year's own name is due here, where
  // the spring table would still give the previous one.
  const RowCase greatCold[] = {
      {"on the year start", 280, 280, true},
      {"just below 300", 299.99, 280, true},
      {"on 300", 300, 280, false},
      {"between 300 and 315", 310, 280, false},
  };
  for (const auto& c : greatCold)
    EXPECT_EQ(YearSexagenaryFromGreatColdStart(2024, c.longitude, c.start), c.previous ? "癸卯" : "甲辰") << c.name;
  // Row B of the first and the last index of the table wraps round the cycle.
  EXPECT_EQ(YearSexagenaryFromSpringStart(4, 300, 280), "癸亥");
  EXPECT_EQ(YearSexagenaryReading(4, 300, 280), "みずのとい");
  // Remainder 0 must step back to 59, not to -1: position 55 gives stem 5, 己, and branch 7, 未.
  EXPECT_EQ(YearSexagenaryFromSpringStart(0, 300, 280), "己未");
}

TEST(YearTable, NoRowMatchesOutsideTheCircleOrForANegativeYear) {
  // Both ends of the circle are excluded, so 0 and 360 give nothing although 0.001 has a name; NaN
  // fails every ordered comparison.
  for (double l : {0.0, -0.0, 360.0, 360.5, -0.5, -1e300, 1e300, kNan}) {
    EXPECT_EQ(YearSexagenaryFromSpringStart(2024, l, 280), "") << l;
    EXPECT_EQ(YearSexagenaryFromGreatColdStart(2024, l, 280), "") << l;
    EXPECT_EQ(YearSexagenaryReading(2024, l, 280), "") << l;
    EXPECT_EQ(YearSexagenaryFromBoundary(2024, l, 280, 290), "") << l;
  }
  for (int year : {-1, -59, -61, INT_MIN}) {
    EXPECT_EQ(YearSexagenaryFromSpringStart(year, 100, 280), "") << year;
    EXPECT_EQ(YearSexagenaryReading(year, 290, 280), "") << year;
  }
  // -120 leaves remainder 0, so it is named like year 0, here with the previous year's 己未.
  EXPECT_EQ(YearSexagenaryFromSpringStart(-120, 290, 280), "己未");
  EXPECT_EQ(YearSexagenaryFromSpringStart(INT_MAX, 100, 280), "丁卯");
}

TEST(YearTable, StartAtOrAboveTheBoundaryNeverGivesThePreviousYear) {
  // With S = 320 above 315 no longitude satisfies S <= L < 315.
  for (double l = 0.25; l < 360; l += 0.5) EXPECT_EQ(YearSexagenaryFromSpringStart(2024, l, 320), "甲辰") << l;
}

TEST(YearTable, BoundaryArgumentMatchesTheBuiltInBoundaries) {
  for (int year : {2024, 4, 0, 59, -60}) {
    for (double start : {279.66, 280.43, 300.0, 320.0}) {
      // Quarter steps are exact in binary, so the sweep lands precisely on 0, 300, 315 and 360,
      // and it runs past both ends to compare the empty results too.
      for (double l = -1; l <= 361; l += 0.25) {
        EXPECT_EQ(YearSexagenaryFromBoundary(year, l, start, 315), YearSexagenaryFromSpringStart(year, l, start));
        EXPECT_EQ(YearSexagenaryFromBoundary(year, l, start, 300), YearSexagenaryFromGreatColdStart(year, l, start));
      }
    }
  }
  EXPECT_EQ(YearSexagenaryFromBoundary(2024, 289, 280, 290), "癸卯");
  EXPECT_EQ(YearSexagenaryFromBoundary(2024, 290, 280, 290), "甲辰");
}

TEST(YearTable, CivilYear2024AtMidnights) {
  struct Case {
    const char* moment;
    double longitude, start;
    const char* spring;
    const char* greatCold;
    const char* reading;
  };
  // 304.1 lies between the two boundaries, so only the great-cold name has changed by then; 278.4
  // in December is below S and keeps the year's own name.
  const Case cases[] = {
      {"10 January 2024", 288.8, 279.66, "癸卯", "癸卯", "みずのとう"},
      {"25 January 2024", 304.1, 279.66, "癸卯", "甲辰", "みずのとう"},
      {"10 February 2024", 320.3, 279.66, "甲辰", "甲辰", "きのえたつ"},
      {"1 July 2024", 99.3, 280.43, "甲辰", "甲辰", "きのえたつ"},
      {"30 December 2024", 278.4, 280.43, "甲辰", "甲辰", "きのえたつ"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(YearSexagenaryFromSpringStart(2024, c.longitude, c.start), c.spring) << c.moment;
    EXPECT_EQ(YearSexagenaryFromGreatColdStart(2024, c.longitude, c.start), c.greatCold) << c.moment;
    EXPECT_EQ(YearSexagenaryReading(2024, c.longitude, c.start), c.reading) << c.moment;
  }
  // Literal readings catch a slip in the kana tables above that the rule-based loop would share:
  // year 6 is at position 2, ひのえ with とら.
  EXPECT_EQ(YearSexagenaryReading(6, 100, 280), "ひのえとら");
  EXPECT_EQ(YearSexagenaryReading(7, 100, 280), "ひのとう");
  EXPECT_EQ(YearSexagenaryReading(9, 100, 280), "つちのとみ");
}

}  // namespace
}  // namespace engine
