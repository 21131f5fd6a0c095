/*
 * Checks the tick's computation from stored method to finished view, with no widgets. A table runs
 * the term step over both methods, both sources and dates where a correction applies; further
 * tests pin the caption, the centuries, the folded midnight longitude and the ends of the hand.
 * The last two store values in temporary settings and compare the optional reader with the one
 * that falls back on a default.
 */
#include "chartcommon/charttick.h"

#include "engine/solarterms.h"
#include "platform/basic.h"
#include "platform/settings.h"
#include "testsupport/testsupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace charts {
namespace {

using platform::CivilTime;

constexpr auto kClock = TickSource::kClock;
constexpr auto kPad = TickSource::kPad;

// One row of the term table. An empty longitude sends the row through the whole of
// ComputeChartTick; a given one calls ChartTermFields directly.
struct TermCase {
  const char* name;
  std::optional<double> method;
  TickSource source;
  CivilTime moment;
  std::optional<double> longitude;  // fed to the term step in place of the moment's L
  bool shown;                       // whether the tick writes the term boxes at all
  const char* term;                 // nullptr: the name is not checked
  bool toolTip;                     // whether the tick sets the tooltip
  const char* day;
};

// The term and day of one tick, by the term method, the source and the civil date.
TEST(ChartTick, TermAndDayByMethodAndDate) {
  // Names are compared exactly, so the space that ends some of them is part of the expected value.
  // In the exact rows the date has no effect, because that method reads nothing but the longitude.
  const TermCase cases[] = {
      {"exact at L 14.9", 1, kClock, {2024, 4, 3}, 14.9, true, "春分", true, "15"},
      {"exact at L 15.2", 1, kClock, {2024, 4, 3}, 15.2, true, "清明", true, "1"},
      {"exact on a term start names none", 1, kClock, {2024, 4, 3}, 30.0, true, "", true, "1"},
      {"day-based on 2031-11-07 is still 霜降", 2, kClock, {2031, 11, 7, 18}, {}, true, "霜降", false, "16"},
      {"the 2031 rule from the pad as well", 2, kPad, {2031, 11, 7, 18}, {}, true, "霜降", false, "16"},
      {"day-based on 2031-11-08 opens 立冬", 2, kClock, {2031, 11, 8}, {}, true, "立冬 ", false, "1"},
      // One date of every dated correction.
      {"2023-01-03", 2, kClock, {2023, 1, 3, 12}, {}, true, "冬至 ", false, "13"},
      {"2023-01-10", 2, kPad, {2023, 1, 10, 12}, {}, true, "小寒 ", false, "5"},
      {"2025-12-31", 2, kClock, {2025, 12, 31, 12}, {}, true, "冬至 ", false, "10"},
      {"2026-01-01", 2, kClock, {2026, 1, 1, 12}, {}, true, "冬至 ", false, "11"},
      {"2027-10-24", 2, kPad, {2027, 10, 24, 12}, {}, true, "霜降 ", false, "1"},
      {"2027-11-07", 2, kClock, {2027, 11, 7, 12}, {}, true, "霜降 ", false, "15"},
      {"2027-11-08", 2, kClock, {2027, 11, 8, 12}, {}, true, "立冬 ", false, "1"},
      {"2031-11-21", 2, kPad, {2031, 11, 21, 12}, {}, true, "立冬 ", false, "14"},
      {"2039-05-05 is still 穀雨", 2, kClock, {2039, 5, 5, 12}, {}, true, "穀雨", false, "16"},
      {"2039-05-20", 2, kPad, {2039, 5, 20, 12}, {}, true, "立夏", false, "15"},
      {"2039-08-07 is still 大暑", 2, kPad, {2039, 8, 7, 12}, {}, true, "大暑", false, "16"},
      {"2039-08-22", 2, kClock, {2039, 8, 22, 12}, {}, true, "立秋", false, "15"},
      {"an ordinary day by the ladder", 2, kClock, {2024, 6, 21, 12}, {}, true, "夏至", false, "1"},
      // Any other method writes nothing.
      {"method 3", 3, kClock, {2024, 6, 21, 12}, {}, false, nullptr, false, nullptr},
      {"method 1.5", 1.5, kClock, {2024, 6, 21, 12}, {}, false, nullptr, false, nullptr},
      {"no method stored", {}, kPad, {2024, 6, 21, 12}, {}, false, nullptr, false, nullptr},
  };
  for (const TermCase& c : cases) {
    const std::optional<ChartTerm> t =
        c.longitude ? ChartTermFields(c.method, c.source, c.moment, *c.longitude)
                    : ComputeChartTick({c.source, c.moment, c.method, "dremmock　"}).term;
    // Stops the table at the first row whose presence is wrong; after it, a missing term is an
    // expected one and the row is done.
    ASSERT_EQ(t.has_value(), c.shown) << c.name;
    if (!t) continue;
    if (c.term) {
      EXPECT_EQ(t->name, c.term) << c.name;
    }
    // The exact method sets a tooltip and the day-based one never does, so the box keeps its old
    // one.
    EXPECT_EQ(t->toolTip.has_value(), c.toolTip) << c.name;
    EXPECT_EQ(t->day, c.day) << c.name;
  }
}

TEST(ChartTick, ExactTooltipIsTheTermsDescription) {
  const auto t = ChartTermFields(1, kClock, {2024, 4, 3}, 14.9);
  ASSERT_TRUE(t && t->toolTip);
  EXPECT_EQ(*t->toolTip, engine::SolarTermDescription(14.9));
}

TEST(ChartTick, CaptionLongitudeAndClearingBySource) {
  // One-digit parts throughout show which are padded: the clock's caption keeps the hour as 9, and
  // the pad's pads nothing and drops the time.
  const CivilTime at{2024, 3, 5, 9, 4, 5};
  const ChartTickView clock = ComputeChartTick({kClock, at, 1, "dremmock　"});
  EXPECT_EQ(clock.caption, "dremmock　2024/03/05 9:04:05");
  EXPECT_FALSE(clock.clear);
  const ChartTickView pad = ComputeChartTick({kPad, {2024, 3, 5, 9, 4, 0}, 1, "dremmock　"});
  EXPECT_EQ(pad.caption, "dremmock　2024年3月5日");
  EXPECT_TRUE(pad.clear);
  // The caption shows the year as entered; folding is confined to the midnight longitude.
  EXPECT_EQ(ComputeChartTick({kPad, {-100, 12, 31}, 1, "brenthaw　"}).caption, "brenthaw　-100年12月31日");

  // The longitude's text is the double's, up to 15 significant digits, not a fixed mask.
  EXPECT_EQ(clock.longitudeText, platform::DoubleText(clock.longitude));
  // Three digits before the point leave twelve after it, so rounding the text costs at most 5e-13,
  // inside the tolerance.
  EXPECT_NEAR(std::stod(clock.longitudeText), clock.longitude, 1e-12);
  // 5 March is about 15 days before the equinox at 360, and the sun moves about one degree a day,
  // hence near 345.
  EXPECT_GT(clock.longitude, 344);  // two weeks before the equinox
  EXPECT_LT(clock.longitude, 346);
}

TEST(ChartTick, CenturiesAndTheMidnightLongitudeOfThePad) {
  // J2000.0 is 21:00 Japan time on 1 January 2000; T carries the fixed 63 seconds.
  EXPECT_NEAR(ChartCenturies({2000, 1, 1, 21, 0, 0}), 63.0 / 86400 / 36525, 1e-15);
  // The tick's Julian day takes the Gregorian correction for every year: 1 March 1500 is
  // JD 2268982.5 here, ten days before its Julian-calendar day 2268992.5.
  EXPECT_NEAR(ChartCenturies({1500, 3, 1, 9, 0, -63}) * 36525, 2268982.5 - 2451545, 1e-6);

  struct Case {
    const char* name;
    CivilTime pad;
    CivilTime same;  // the clock date whose midnight longitude the pad's date takes
  };
  // January counts as month 13 of the year before. For -59 that is month 13 of -60, which folds to
  // 60, and month 13 of 60 is January of 61, the clock date given here.
  for (const Case& c : {Case{"March of -100 takes the year 20", {-100, 3, 15}, {20, 3, 15}},
                        Case{"January of -59 is shifted to -60 and folds to 60", {-59, 1, 10}, {61, 1, 10}},
                        Case{"January of 0 is shifted to -1 and folds to 59", {0, 1, 10}, {60, 1, 10}},
                        Case{"a positive year is left alone", {2024, 2, 10}, {2024, 2, 10}}}) {
    EXPECT_DOUBLE_EQ(ChartLongitudeAtMidnight(kPad, c.pad), ChartLongitudeAtMidnight(kClock, c.same)) << c.name;
  }
  // L and the hand keep the year as entered.
  EXPECT_NE(ChartLongitude({-100, 3, 15}), ChartLongitude({20, 3, 15}));
}

TEST(ChartTick, HandEndsForTheCardinalLongitudes) {
  struct Case {
    const char* name;
    ChartHand hand;
    double L;
    QPointF end;
  };
  // The centre (4950, 4000) and radius 2530 give the ends: 4950 - 2530 = 2420 at 0 degrees, and
  // 4000 - 2530 = 1470 at 90. At 45 degrees both coordinates drop by 2530 / √2, about 1789.
  for (const Case& c : {Case{"dremmock 0 points left", kDremmockHand, 0, {2420, 4000}},
                        Case{"dremmock 90 points up", kDremmockHand, 90, {4950, 1470}},
                        Case{"dremmock 180 points right", kDremmockHand, 180, {7480, 4000}},
                        Case{"dremmock 270 points down", kDremmockHand, 270, {4950, 6530}},
                        Case{"dremmock 45 points to the upper left", kDremmockHand, 45,
                             {4950 - 2530 / std::sqrt(2.0), 4000 - 2530 / std::sqrt(2.0)}},
                        Case{"brenthaw 90 points up", kBrenthawHand, 90, {3350, 520}}}) {
    const QLineF line = ChartHandLine(c.hand, c.L);
    EXPECT_EQ(line.p1(), QPointF(c.hand.cx, c.hand.cy)) << c.name;
    // The start is copied and compared exactly; the end needs a tolerance because the cosine of 90
    // degrees in doubles is not quite zero.
    EXPECT_NEAR(line.p2().x(), c.end.x(), 1e-6) << c.name;
    EXPECT_NEAR(line.p2().y(), c.end.y(), 1e-6) << c.name;
  }
}

TEST(ChartTick, TermMethodIsReadAsANumber) {
  testsupport::TempSettings settings;
  namespace st = platform::settings;
  EXPECT_EQ(ReadTermMethod(), std::nullopt) << "missing";
  // Spaces around the number are accepted, and 3 is returned although no term method answers to
  // it: the reader does not check the range.
  for (const auto& [text, method] : {std::pair{"1", std::optional<double>(1)}, {"2", 2.0}, {" 2 ", 2.0},
                                     {"3", 3.0}, {"", std::nullopt}, {"abc", std::nullopt}}) {
    st::Write(QStringLiteral("SEKKI"), QString::fromUtf8(text));
    EXPECT_EQ(ReadTermMethod(), method) << text;
  }
}

TEST(ChartTick, TermMethodOrDefaultReadsTheFirstRunDefaultForNoNumber) {
  testsupport::TempSettings settings;
  namespace st = platform::settings;
  // Nothing has been written yet, so this is the default itself.
  EXPECT_EQ(ReadTermMethodOrDefault(), 2) << "missing";
  // The default replaces text that is no number, not a number without a method: 3 stays 3.
  for (const auto& [text, method] : {std::pair{"1", 1.0}, {"2", 2.0}, {"3", 3.0}, {"", 2.0}, {"abc", 2.0}}) {
    st::Write(QStringLiteral("SEKKI"), QString::fromUtf8(text));
    EXPECT_EQ(ReadTermMethodOrDefault(), method) << text;
  }
}

}  // namespace
}  // namespace charts
