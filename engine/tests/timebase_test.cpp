#include "engine/timebase.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

struct DayDifference {
  const char* name;
  double y1, m1, d1, y2, m2, d2;
  double difference;  // JulianDay0(first) - JulianDay0(second)
};

TEST(JulianDay0, CalendarEdges) {
  const DayDifference cases[] = {
      {"1582 counts as Julian, no skipped days", 1582, 10, 15, 1582, 10, 4, 11},
      {"30 February 2024 is 1 March", 2024, 2, 30, 2024, 3, 1, 0},
      {"30 February 2023 is 2 March", 2023, 2, 30, 2023, 3, 2, 0},
      {"the Gregorian step back where the shifted year reaches 1583", 1583, 3, 1, 1583, 2, 28, -9},
      {"year 0 to year 1 across the C = Int(-0.75) branch", 1, 1, 1, 0, 3, 1, 306},
      {"a year before the era", 0, 3, 1, -1, 3, 1, 365},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(JulianDay0(c.y1, c.m1, c.d1) - JulianDay0(c.y2, c.m2, c.d2), c.difference) << c.name;
}

TEST(JulianDay0, StandardEpochs) {
  EXPECT_DOUBLE_EQ(JulianDay0(2000, 1, 1), 2451545 - 0.5);
  EXPECT_DOUBLE_EQ(JulianDay0(2000, 3, 1), 2451545 + 59.5);
  // 1957 October 4.0 is JD 2436115.5 (Meeus, Astronomical Algorithms, example 7.a).
  EXPECT_DOUBLE_EQ(JulianDay0(1957, 10, 4), 2436115.5);
  // 333 January 27 (Julian) is JD 1842713.0 at noon (Meeus, example 7.b).
  EXPECT_DOUBLE_EQ(JulianDay0(333, 1, 27), 1842712.5);
}

TEST(JulianDay0, SimpleFormDiffersOnlyBefore1583) {
  EXPECT_DOUBLE_EQ(JulianDay0Simple(2024, 5, 17), JulianDay0(2024, 5, 17));
  EXPECT_DOUBLE_EQ(JulianDay0Simple(1583, 3, 1), JulianDay0(1583, 3, 1));
  // Before the reform the simple form keeps the Gregorian correction.
  EXPECT_DOUBLE_EQ(JulianDay0(1582, 10, 15) - JulianDay0Simple(1582, 10, 15), 10);
}

TEST(JulianCenturies, JapanTimeWithTheFixedShift) {
  const double jd0 = JulianDay0(2000, 1, 1);
  EXPECT_NEAR(JulianCenturies(jd0, 9, 0, 0), (-0.5 + 63.0 / 86400) / 36525, 1e-18);
  EXPECT_NEAR(JulianCenturies(jd0, 9, 0, 0), -1.36693e-5, 1e-10);
  EXPECT_NEAR(JulianCenturies(jd0, 21, 0, 0), 63.0 / 86400 / 36525, 1e-18);
  EXPECT_NEAR(JulianCenturies(jd0, 21, 0, 0), 1.99635e-8, 1e-13);
  // Before 09:00 the day fraction is negative and lands on the previous UT day.
  EXPECT_LT(JulianCenturies(jd0, 0, 0, 0), JulianCenturies(jd0, 9, 0, 0));
}

TEST(Reduce360, IntoTheCircle) {
  struct Case {
    double x, expected;
  };
  const Case cases[] = {{-10, 350}, {360, 0}, {725, 5}, {0, 0}, {-360, 0}, {-725, 355},
                        {359.5, 359.5}, {1e6, 280}, {-1e6, 80}, {2322131.0 * 0.2, std::fmod(2322131.0 * 0.2, 360)}};
  for (const auto& c : cases) {
    const double r = Reduce360(c.x);
    EXPECT_NEAR(r, c.expected, 1e-8) << c.x;
    EXPECT_GE(r, 0) << c.x;
    EXPECT_LT(r, 360) << c.x;
  }
}

TEST(Arctangents, DegreesAndGuardedLimits) {
  EXPECT_NEAR(AtnDeg(1), 45, 1e-9);
  EXPECT_NEAR(AsinDeg(0.5), 30, 1e-9);
  EXPECT_NEAR(AsinDeg(-0.5), -30, 1e-9);
  // At |x| = 1 the stated form divides by zero: the guarded form gives the limit.
  EXPECT_EQ(AsinDeg(1), 90);
  EXPECT_EQ(AsinDeg(-1), -90);
  EXPECT_EQ(AsinDeg(1.0000001), 90);
  // Quadrant rule: +180 when D is negative, -90 to 270.
  EXPECT_NEAR(QuadrantAtnDeg(1, 1), 45, 1e-9);
  EXPECT_NEAR(QuadrantAtnDeg(1, -1), 135, 1e-9);
  EXPECT_NEAR(QuadrantAtnDeg(-1, -1), 225, 1e-9);
  EXPECT_NEAR(QuadrantAtnDeg(-1, 1), -45, 1e-9);
  EXPECT_EQ(QuadrantAtnDeg(2, 0), 90);
  EXPECT_EQ(QuadrantAtnDeg(-2, 0), -90);
  EXPECT_EQ(QuadrantAtnDeg(0, 0), 0);
}

TEST(CosTerm, AmplitudeRatePhase) {
  EXPECT_NEAR(CosTerm(2, 0, 60, 0), 1.0, 1e-12);
  EXPECT_NEAR(CosTerm(1, 360, 0, 0.25), 0.0, 1e-9);  // quarter turn
}

}  // namespace
}  // namespace engine
