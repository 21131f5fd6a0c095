/*
 * Runs ComputeFiveMovementsTick on fixed civil moments and compares the view it returns: year
 * values, term boxes, longitude text, caption and clear flag. The inputs varied are the edition,
 * which fixes where the qi year turns, the source (clock or pad), the moment, and the optional
 * method number, where 1 counts the term exactly and 2 by whole days. Two tests go past the tick
 * to the helpers for the year-start longitude and the solar month day. Each call passes all its
 * inputs, so the tests depend on no order.
 */
#include "fivephase/tick.h"

#include "engine/solarmonth.h"
#include "engine/sun.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace fivephase {
namespace {

using charts::TickSource;

// Noon is the default so that plain dates stay clear of midnight; tests about a day's or year's
// first moment pass the hour themselves.
platform::CivilTime At(int year, int month, int day, int hour = 12, int minute = 0) {
  return {year, month, day, hour, minute, 0, 0};
}

struct Expected {
  const char* yearName;
  const char* movement;
  const char* heaven;
  const char* earth;
  const char* relation;
};
constexpr Expected kGuiMao{"癸卯", "火運不及", "陽明燥金", "少陰君火", "同歳会"};
constexpr Expected kJiaChenOwnYear{"甲辰", "土運太過", "太陽寒水", "太陰湿土", "同天符、歳会"};
// Differs from the row above only in the mark joining the two relations: 、 while the civil year is
// the qi year's own, ， once the next January has begun. The texts are compared exactly, so the two
// rows can't be merged.
constexpr Expected kJiaChenNextJanuary{"甲辰", "土運太過", "太陽寒水", "太陰湿土", "同天符，歳会"};
constexpr Expected kYiSi{"乙巳", "金運不及", "厥陰風木", "少陽相火", "相克・五運中心　不和"};

// Uses EXPECT so that one run reports each differing field. The reading isn't compared, because it
// can lag behind the name.
void ExpectYear(const YearValues& v, const Expected& e) {
  EXPECT_EQ(v.yearName, e.yearName);
  EXPECT_EQ(v.annualMovement, e.movement);
  EXPECT_EQ(v.heavenQi, e.heaven);
  EXPECT_EQ(v.earthQi, e.earth);
  EXPECT_EQ(v.relation, e.relation);
}

TEST(FiveMovementsTick, DatedYearValuesOfBothEditionsFromClockAndPad) {
  // The dates straddle both turns: halvostrand changes at longitude 300, around 20 January,
  // mirrowen at 315, around 4 February. So 25 January 2024 is already 甲辰 in the first and still 癸卯
  // in the second.
  const struct {
    const Edition* edition;
    platform::CivilTime moment;
    Expected expected;
  } cases[] = {
      {&kHalvostrand, At(2024, 1, 10), kGuiMao},
      {&kHalvostrand, At(2024, 1, 25), kJiaChenOwnYear},
      {&kHalvostrand, At(2025, 1, 10), kJiaChenNextJanuary},
      {&kHalvostrand, At(2025, 1, 25), kYiSi},
      {&kHalvostrand, At(2025, 2, 10), kYiSi},
      {&kMirrowen, At(2024, 1, 10), kGuiMao},
      {&kMirrowen, At(2024, 1, 25), kGuiMao},
      {&kMirrowen, At(2024, 2, 10), kJiaChenOwnYear},
      {&kMirrowen, At(2025, 1, 25), kJiaChenNextJanuary},
      {&kMirrowen, At(2025, 2, 10), kYiSi},
  };
  for (const auto& c : cases) {
    // Clock and pad may differ in precision and term corrections, but must agree on the year.
    for (TickSource source : {TickSource::kClock, TickSource::kPad}) {
      SCOPED_TRACE(std::string(c.edition->program) + " " + std::to_string(c.moment.year) + "-" +
                   std::to_string(c.moment.month) + "-" + std::to_string(c.moment.day) +
                   (source == TickSource::kPad ? " pad" : " clock"));
      ExpectYear(ComputeFiveMovementsTick(*c.edition, source, c.moment, 1.0).year, c.expected);
    }
  }
}

TEST(FiveMovementsTick, HalvostrandNamesTheNewYearBeforeItsReadingTurns) {
  const YearValues v = ComputeFiveMovementsTick(kHalvostrand, TickSource::kClock, At(2024, 1, 25), 1.0).year;
  EXPECT_EQ(v.yearName, "甲辰");
  // Longitude is past 300 but short of 315, so the reading is still that of 癸卯 while the panels
  // below already belong to 甲辰.
  EXPECT_EQ(v.yearReading, "みずのとう");
  EXPECT_EQ(v.intervalSteps, (std::array<std::string, 4>{"少陽相火", "陽明燥金", "厥陰風木", "少陰君火"}));
  EXPECT_EQ(v.effects[movementqi::kWinning], "土運");
  EXPECT_EQ(v.heavenRevenge, "太陰湿土");
  EXPECT_EQ(v.earthRevenge, "厥陰風木");
}

TEST(FiveMovementsTick, ANewCivilYearKeepsTheOldQiYearFromItsFirstMoment) {
  for (const Edition* e : {&kHalvostrand, &kMirrowen}) {
    SCOPED_TRACE(e->program);
    // One minute separates the two moments. The civil year goes from 2024 to 2025, yet the name
    // stays 甲辰 and only the relation's joining mark changes.
    ExpectYear(ComputeFiveMovementsTick(*e, TickSource::kClock, At(2024, 12, 31, 23, 59), 1.0).year,
               kJiaChenOwnYear);
    ExpectYear(ComputeFiveMovementsTick(*e, TickSource::kClock, At(2025, 1, 1, 0, 0), 1.0).year,
               kJiaChenNextJanuary);
  }
}

TEST(FiveMovementsTick, YearsBefore1583TurnOnceAtTheBoundary) {
  // The pad's date runs by the tick's calendar; the year start follows the same calendar, so
  // early January holds the old qi year and the new one begins at the boundary only.
  for (int year : {1500, 1582, 1583}) {
    SCOPED_TRACE(year);
    // 1 June lies well past the turn, so it gives each civil year's own name to measure January
    // against.
    const std::string previous = ComputeFiveMovementsTick(kHalvostrand, TickSource::kPad, At(year - 1, 6, 1), 1.0)
                                     .year.yearName;
    const std::string current =
        ComputeFiveMovementsTick(kHalvostrand, TickSource::kPad, At(year, 6, 1), 1.0).year.yearName;
    // Were both names equal, the January checks below would pass whatever the code did, so the
    // test stops here.
    ASSERT_NE(previous, current);
    // Hour 0 is used, so 1 January is tested from its first moment; 16 January still comes before
    // the turn and 25 January after it.
    for (int day : {1, 3, 8, 12, 16}) {
      EXPECT_EQ(ComputeFiveMovementsTick(kHalvostrand, TickSource::kPad, At(year, 1, day, 0), 1.0).year.yearName,
                previous)
          << "1 January +" << day - 1;
    }
    EXPECT_EQ(ComputeFiveMovementsTick(kHalvostrand, TickSource::kPad, At(year, 1, 25), 1.0).year.yearName, current);
  }
}

TEST(FiveMovementsTick, TheYearStartIsTheEnginesFrom1584On) {
  for (int year : {1584, 1900, 2000, 2024, 2100, 9999}) {
    double shifted = year;
    // Compared for exact equality, not nearness: from 1584 on both must give the same double.
    EXPECT_EQ(LongitudeAtYearStart(year), engine::SunLongitudeAtYearStart(shifted)) << year;
  }
}

TEST(FiveMovementsTick, NegativePadYearsComeIntoRange) {
  for (const Edition* e : {&kHalvostrand, &kMirrowen}) {
    SCOPED_TRACE(e->program);
    // Returns only the year name, for the edition of the current round.
    auto name = [&](int year, int month, int day) {
      return ComputeFiveMovementsTick(*e, TickSource::kPad, At(year, month, day), 1.0).year.yearName;
    };
    // Year -1 is brought to 59, and 59 - 4 = 55 steps after 甲子 is 己未. On 10 January the previous
    // year still holds, hence 戊午 below.
    EXPECT_EQ(name(-1, 6, 1), "己未");
    EXPECT_EQ(name(-1, 1, 10), "戊午");
    EXPECT_EQ(name(-60, 6, 1), "庚申");
    EXPECT_EQ(name(-60, 1, 10), "己未");
    const FiveMovementsView v = ComputeFiveMovementsTick(*e, TickSource::kPad, At(-1, 6, 1), 1.0);
    // The caption keeps the year as entered; only the year values use the one brought into range.
    EXPECT_EQ(v.caption, "五運六気客主加臨図　-1年6月1日");
    EXPECT_EQ(v.year.relation, "太乙天符");
  }
}

TEST(FiveMovementsTick, SolarMonthDayByTheExactMethod) {
  // The day rises by one per degree and restarts at 15, 45, 75 and so on. For 0.5, the distance
  // from the last restart at 345 is 15.5, which gives day 16; 14.7 is 29.7 degrees on, day 30.
  const struct {
    double longitude;
    int day;
  } cases[] = {{14.7, 30}, {15.0, 1}, {0.5, 16}, {44.99, 30}, {45.0, 1}, {359.99, 15}, {284.5, 30}, {285.0, 1}};
  for (const auto& c : cases) EXPECT_EQ(engine::SolarMonthDayNumberExact(c.longitude), c.day) << c.longitude;
}

TEST(FiveMovementsTick, TermBoxesByMethod) {
  const platform::CivilTime moment = At(2024, 3, 5, 9, 4);
  // Exact: L about 345.0.
  const auto exact = ComputeFiveMovementsTick(kMirrowen, TickSource::kClock, moment, 1.0);
  // Stops the test when there is no term, since the lines below dereference the optional.
  ASSERT_TRUE(exact.term);
  // At 9:04 the sun is just short of 345, where 啓蟄 begins, so 雨水 and its month still hold. The
  // trailing space is part of the expected text.
  EXPECT_EQ(exact.term->name, "雨水 ");
  EXPECT_TRUE(exact.term->toolTip.starts_with("雨水：")) << exact.term->toolTip;
  EXPECT_EQ(exact.term->monthName, "正月孟春");
  // Day-based, from the longitude at 00:00: 啓蟄 already counts on the day it begins.
  const auto dayBased = ComputeFiveMovementsTick(kMirrowen, TickSource::kClock, moment, 2.0);
  ASSERT_TRUE(dayBased.term);
  EXPECT_EQ(dayBased.term->name, "啓蟄 ");
  EXPECT_TRUE(dayBased.term->toolTip.starts_with("啓蟄：")) << "the day-based tooltip follows the day's term";
  EXPECT_EQ(dayBased.term->day, "1");
  EXPECT_EQ(dayBased.term->monthName, "二月仲春");
  EXPECT_EQ(dayBased.term->monthDay, "1");
  // Any other method writes no term.
  for (std::optional<double> method : {std::optional<double>(3.0), std::optional<double>(0.0), std::optional<double>()})
    EXPECT_FALSE(ComputeFiveMovementsTick(kMirrowen, TickSource::kClock, moment, method).term);
}

TEST(FiveMovementsTick, DatedCorrectionsOnlyInTheClocksTick) {
  // 10 January 2023 counts day 5 with the correction; the bare ladder counts otherwise.
  const platform::CivilTime moment = At(2023, 1, 10);
  const auto clock = ComputeFiveMovementsTick(kHalvostrand, TickSource::kClock, moment, 2.0);
  const auto pad = ComputeFiveMovementsTick(kHalvostrand, TickSource::kPad, moment, 2.0);
  ASSERT_TRUE(clock.term && pad.term);
  EXPECT_EQ(clock.term->day, "5");
  // Moment, edition and method are the same as for the clock, so the source alone accounts for the
  // other day number.
  EXPECT_NE(pad.term->day, "5");
  EXPECT_EQ(clock.term->name, pad.term->name);
  // 7 November 2031 is the sixteenth day of 霜降 in the clock's tick, solar month and all; the
  // pad's bare bands already name 立冬.
  const auto late = ComputeFiveMovementsTick(kHalvostrand, TickSource::kClock, At(2031, 11, 7), 2.0);
  // Day 16 goes beyond the usual fifteen of a term, and month day 31 beyond thirty. The name has
  // no trailing space here, unlike the pad's 立冬 below.
  EXPECT_EQ((std::array{late.term->name, late.term->day, late.term->monthName, late.term->monthDay}),
            (std::array<std::string, 4>{"霜降", "16", "九月季秋", "31"}));
  EXPECT_EQ(ComputeFiveMovementsTick(kHalvostrand, TickSource::kPad, At(2031, 11, 7), 2.0).term->name, "立冬 ");
}

TEST(FiveMovementsTick, EditionsDifferInPrecisionAndClearing) {
  const platform::CivilTime moment = At(2024, 3, 5, 9, 4);
  const auto halvo = ComputeFiveMovementsTick(kHalvostrand, TickSource::kPad, moment, 1.0);
  const auto mirro = ComputeFiveMovementsTick(kMirrowen, TickSource::kPad, moment, 1.0);
  // Halvostrand's pad longitude is the double rounded to single precision. Narrowing mirrowen's
  // value and widening it again must give exactly the same number.
  EXPECT_EQ(halvo.longitude, static_cast<double>(static_cast<float>(mirro.longitude)));
  // Single precision shows about seven digits, so with the decimal point the text fits in eight
  // characters; the double's text below is much longer.
  EXPECT_LE(halvo.longitudeText.size(), 8u) << halvo.longitudeText;
  EXPECT_GT(mirro.longitudeText.size(), 12u) << mirro.longitudeText;
  EXPECT_EQ(ComputeFiveMovementsTick(kHalvostrand, TickSource::kClock, moment, 1.0).longitudeText,
            mirro.longitudeText)
      << "the clock's tick keeps double precision in both";
  EXPECT_TRUE(halvo.clear);
  EXPECT_TRUE(mirro.clear);
  EXPECT_TRUE(ComputeFiveMovementsTick(kHalvostrand, TickSource::kClock, moment, 1.0).clear);
  // Of the four pairs of edition and source, only mirrowen's clock leaves the clear flag unset.
  EXPECT_FALSE(ComputeFiveMovementsTick(kMirrowen, TickSource::kClock, moment, 1.0).clear);
  // The clock's caption pads month and day to two digits but not the hour, and shows the time; the
  // pad's caption has the date alone, without padding.
  EXPECT_EQ(ComputeFiveMovementsTick(kMirrowen, TickSource::kClock, moment, 1.0).caption,
            "corvelline　2024/03/05 9:04:00");
  EXPECT_EQ(mirro.caption, "五運六気客主加臨図　2024年3月5日");
}

}  // namespace
}  // namespace fivephase
