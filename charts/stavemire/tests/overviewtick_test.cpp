/*
 * Checks the computations behind an overview display without opening a window: where a picture
 * strip is placed for a longitude, which term and month fields a method yields, and the complete
 * view for one day's box. Some expected values are written out, others come from the engine and
 * chart functions that the view has to agree with, so a change there moves both sides together.
 */
#include "stavemire/overviewtick.h"

#include "chartcommon/charttick.h"
#include "engine/termday.h"
#include "pictures/weatheroverview.h"

#include <gtest/gtest.h>

namespace stavemire {
namespace {

TEST(OverviewTick, StripTopPutsTheLongitudesRowOnTheRedLine) {
  struct Case {
    double L;
    int top;
  };
  for (const Case& c : {Case{0, -168}, Case{90, -468}, Case{180, -768}, Case{270, -1068}, Case{359.9, -1368}}) {
    EXPECT_EQ(StripTopForLongitude(c.L), c.top) << c.L;
    // The strip rises 300 for each 90 degrees, so 359.9 gives -168 - 1199.67, held as the whole
    // number -1368. The half unit of tolerance absorbs that rounding.
    EXPECT_NEAR(c.top + pictures::WeatherOverviewRow(c.L), 254, 0.5) << c.L;
  }
}

TEST(OverviewTick, ExactMethodCountsTheMonthsDaysOneADegree) {
  struct Case {
    double L;
    const char* term;
    const char* termDay;
    const char* month;
    const char* monthDay;
  };
  const platform::CivilTime anyDay{2024, 5, 1, 12, 0, 0};
  // Days are whole degrees since the start of the band, plus one: 44.99 lies 14.99 past 30 and
  // 29.99 past 15, giving 15 and 30. Exactly on a boundary, as at 15 or 0, the name is empty but
  // the day is still counted.
  for (const Case& c : {Case{15, "", "1", "", "1"}, Case{44.99, "穀雨", "15", "三月季春", "30"},
                        Case{0, "", "1", "", "16"}, Case{14.7, "春分", "15", "二月仲春", "30"},
                        Case{345.5, "啓蟄 ", "1", "二月仲春", "1"}}) {
    const auto t = OverviewTermFields(1, anyDay, c.L);
    ASSERT_TRUE(t) << c.L;
    EXPECT_EQ(t->term, c.term) << c.L;
    EXPECT_EQ(t->termDay, c.termDay) << c.L;
    EXPECT_EQ(t->month, c.month) << c.L;
    EXPECT_EQ(t->monthDay, c.monthDay) << c.L;
    EXPECT_EQ(t->toolTip.empty(), t->term.empty()) << c.L;
  }
  for (double method : {0.0, 3.0, -2.0}) EXPECT_FALSE(OverviewTermFields(method, anyDay, 20)) << method;
}

TEST(OverviewTick, DayBasedMethodTakesTheDatesFixedNamesAndCounts) {
  // 7 November 2031 is the sixteenth day of 霜降: the description and the solar month are
  // 霜降's too, and the month's day is one past the day before's.
  const OverviewView shimo = ComputeBoxTick(2031, {11, 7}, 2);
  ASSERT_TRUE(shimo.terms);
  EXPECT_EQ(shimo.terms->term, "霜降");
  EXPECT_EQ(shimo.terms->termDay, "16");
  // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
  EXPECT_EQ(shimo.terms->toolTip.rfind("霜降：", 0), 0u) << shimo.terms->toolTip;
  EXPECT_EQ(shimo.terms->month, "九月季秋");
  EXPECT_EQ(shimo.terms->monthDay, "31");
  // 3 January: the correction of 2026 counts the day; 2024 has none and counts by the ladder.
  EXPECT_EQ(ComputeBoxTick(2026, {1, 3}, 2).terms->termDay, "13");
  const double L0 = charts::ChartLongitudeAtMidnight(charts::TickSource::kClock, {2024, 1, 3, 0, 0, 0});
  EXPECT_EQ(ComputeBoxTick(2024, {1, 3}, 2).terms->termDay, std::to_string(*engine::TermDayLadder(L0)));
}

TEST(OverviewTick, BoxTickTakesNoonOfTheDay) {
  const OverviewView v = ComputeBoxTick(2024, {3, 3}, 2);
  EXPECT_EQ(v.longitude, charts::ChartLongitude({2024, 3, 3, 12, 0, 0}));
  EXPECT_EQ(v.stripTop, StripTopForLongitude(v.longitude));
}

}  // namespace
}  // namespace stavemire
