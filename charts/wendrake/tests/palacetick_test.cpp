#include "wendrake/palacetick.h"

#include "chartcommon/charttick.h"
#include "platform/basic.h"

#include <gtest/gtest.h>

namespace wendrake {
namespace {

TEST(PalaceTick, ExactMonthCountsItsDaysOneADegree) {
  struct Case {
    double L;
    const char* month;
    const char* day;
  };
  for (const Case& c : {Case{14.7, "二月仲春", "30"}, Case{0.2, "二月仲春", "16"}, Case{0.6, "二月仲春", "16"},
                        Case{15, "", "1"}, Case{350.5, "二月仲春", "6"}, Case{344.9, "正月孟春", "30"},
                        Case{15.5, "三月季春", "1"}, Case{290.3, "十二月季冬", "6"}}) {
    const SolarMonthDay d = ExactMonthDay(c.L);
    EXPECT_EQ(d.month, c.month) << c.L;
    EXPECT_EQ(d.day, c.day) << c.L;
  }
}

// 清明 of 2024 falls at 13:02 on 4 April: at 09:00 the exact bands are still in the month
// that ends at 15 degrees, while the day-based bands, from the longitude at midnight, have
// turned the month that morning.
TEST(PalaceTick, MethodTwoCountsTheMonthFromMidnightAndAnyOtherValueByTheExactBands) {
  const platform::CivilTime morning{2024, 4, 4, 9, 0, 0};
  const PalaceTickView dayBased = ComputePalaceTick(morning, 2);
  EXPECT_EQ(dayBased.month.month, "三月季春");
  EXPECT_EQ(dayBased.month.day, "1");
  for (double method : {1.0, 3.0, 0.0}) {
    const PalaceTickView exact = ComputePalaceTick(morning, method);
    EXPECT_EQ(exact.month.month, "二月仲春") << method;
    EXPECT_EQ(exact.month.day, "30") << method;
  }
  // The palace row follows the present longitude under either method.
  EXPECT_EQ(dayBased.row, (std::array<std::string, 4>{"倉門宮", "嬰児風", "東風", "西風"}));
  EXPECT_EQ(dayBased.caption, "wendrake　2024/04/04 9:00:00");
}

// A day fixed to the term before is in that term's solar month, one day past the day before.
TEST(PalaceTick, ADayFixedToTheTermBeforeIsInThatTermsMonth) {
  struct Case {
    platform::CivilTime at;
    SolarMonthDay month;
  };
  for (const Case& c : {Case{{2039, 5, 4, 12, 0, 0}, {"三月季春", "30"}}, Case{{2039, 5, 5, 12, 0, 0}, {"三月季春", "31"}},
                        Case{{2039, 5, 6, 12, 0, 0}, {"四月孟夏", "2"}}, Case{{2039, 8, 7, 12, 0, 0}, {"六月季夏", "31"}},
                        Case{{2031, 11, 7, 12, 0, 0}, {"九月季秋", "31"}}}) {
    const SolarMonthDay shown = ComputePalaceTick(c.at, 2).month;
    EXPECT_EQ(shown.month, c.month.month) << c.at.year << "-" << c.at.month << "-" << c.at.day;
    EXPECT_EQ(shown.day, c.month.day) << c.at.year << "-" << c.at.month << "-" << c.at.day;
  }
}

TEST(PalaceTick, LongitudeIsTheSixteenTermOneWithoutNutation) {
  const platform::CivilTime t{2024, 1, 15, 12, 0, 0};
  const PalaceTickView v = ComputePalaceTick(t, 2);
  // The apparent longitude of the other charts lies 0.008 degrees and the nutation lower.
  const double apparent = charts::ChartLongitude(t);
  EXPECT_NE(v.longitude, apparent);
  EXPECT_NEAR(v.longitude - apparent, 0.008, 0.006);
  EXPECT_EQ(v.longitudeText, platform::DoubleText(v.longitude));
  EXPECT_EQ(v.row, (std::array<std::string, 4>{"叶蟄宮", "大剛風", "北風", "南風"}));
}

TEST(PalaceTick, HandRunsFromTheWheelsCentre) {
  struct Case {
    double L;
    QPointF end;
  };
  for (const Case& c : {Case{0, {500, 3270}}, Case{90, {3300, 470}}, Case{270, {3300, 6070}}}) {
    const QLineF line = charts::ChartHandLine(kHand, c.L);
    EXPECT_EQ(line.p1(), QPointF(3300, 3270));
    EXPECT_NEAR(line.p2().x(), c.end.x(), 1e-9) << c.L;
    EXPECT_NEAR(line.p2().y(), c.end.y(), 1e-9) << c.L;
  }
}

}  // namespace
}  // namespace wendrake
