/*
 * Checks the hand's fixed centre, its moving end at six times of the day, and its colour.
 */
#include "meridianflow/hand.h"

#include <gtest/gtest.h>

namespace {

TEST(DoubleHourHand, PointsAtTheBranchOfTheTime) {
  const struct {
    const char* name;
    // At 14:30, (52200 - 21600) / 86400 * 360 = 127.5 degrees past the left.
    double t;
    double x;
    double y;
  } cases[] = {
      {"00:00 down to 子", 0, 2600, 5230},       {"06:00 left to 卯", 21600, 950, 3580},
      {"12:00 up to 午", 43200, 2600, 1930},      {"14:30, 127.5 degrees", 52200, 3604.45, 2270.96},
      {"18:00 right to 酉", 64800, 4250, 3580},   {"the end of the day", 86400, 2600, 5230},
  };
  for (const auto& c : cases) {
    const QLineF hand = meridianflow::DoubleHourHand(c.t);
    EXPECT_EQ(hand.p1(), QPointF(2600, 3580)) << c.name;
    // The expected ends are rounded to two decimals, hence the tolerance.
    EXPECT_NEAR(hand.x2(), c.x, 0.01) << c.name;
    EXPECT_NEAR(hand.y2(), c.y, 0.01) << c.name;
  }
  EXPECT_EQ(meridianflow::DoubleHourHandColour(), QColor(0, 250, 255));
}

}  // namespace
