#include "engine/dayparts.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace {

// The count starts at 06:00 and wraps at midnight into the seventies.
TEST(KeOfDay, AtTheEdgesOfTheCount) {
  struct Ke {
    const char* name;
    double t;
    int ke;
  };
  for (const Ke& c : {Ke{"midnight", 0, 75}, Ke{"05:59:59", 21599, 99}, Ke{"05:59:59.999", 21599.999, 99},
                      Ke{"06:00:00", 21600, 0}, Ke{"one division after six", 21600 + 864, 1},
                      Ke{"noon", 43200, 25}, Ke{"23:59:59", 86399, 74}, Ke{"last instant of the day", 86399.999, 74}})
    EXPECT_EQ(engine::KeOfDay(c.t), c.ke) << c.name;
}

// Two clock hours a double hour: 23 and 0 are 子, 1 and 2 丑, ... 21 and 22 亥; only the whole
// hours of the day name one.
TEST(DoubleHourSlot, PairsOfClockHours) {
  constexpr int kSlotOfHour[24] = {0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 0};
  for (int hour = 0; hour <= 23; ++hour) EXPECT_EQ(engine::DoubleHourSlot(hour), kSlotOfHour[hour]) << hour;
  for (double outside : {-1.0, 24.0, 1.5, 23.0001, -0.5, std::numeric_limits<double>::quiet_NaN(),
                         std::numeric_limits<double>::infinity()})
    EXPECT_EQ(engine::DoubleHourSlot(outside), std::nullopt) << outside;
  EXPECT_EQ(engine::DoubleHourBranch(23), "子");
  EXPECT_EQ(engine::DoubleHourBranch(12), "午");
  EXPECT_EQ(engine::DoubleHourBranch(22), "亥");
  EXPECT_EQ(engine::DoubleHourBranch(24), "");
}

}  // namespace
