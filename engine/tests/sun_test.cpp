/*
 * Checks the Sun's apparent longitude and distance against reference values, then two special
 * behaviours of the longitude: a hold just before the March equinox and a year-start helper that
 * changes its argument. A closing sweep over many centuries confirms that the hold limits the
 * range everywhere sampled.
 */
#include "engine/sun.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

// The system's own values of its series (nine decimals).
TEST(Sun, SeriesAtReferenceTimes) {
  struct Case {
    const char* name;
    double (*series)(double);
    double T, expected;
  };
  const Case cases[] = {
      {"longitude at J2000", SunApparentLongitude, 0, 280.365741434},
      {"longitude at T = 0.2", SunApparentLongitude, 0.2, 280.515674443},
      {"distance at J2000", SunDistance, 0, 0.983309735},
      {"distance at T = 0.2, with the term in T", SunDistance, 0.2, 0.983299620},
  };
  for (const auto& c : cases) EXPECT_NEAR(c.series(c.T), c.expected, 1e-9) << c.name;
}

// For about twelve minutes before the March equinox the longitude is held at 0.0001.
TEST(Sun, LongitudeHeldAtTheEquinox) {
  struct Case {
    const char* name;
    double minute;
    double expected, tolerance;
  };
  // The longitude grows by about 0.0007 degree a minute, so from 359.99156 at 12:02 it would pass
  // 359.992 by 12:03, where the fixed value takes over. A tolerance of 0 demands exactly 0.0001
  // during the hold.
  const Case cases[] = {
      {"12:02, just before the hold", 2, 359.99156, 5e-6},
      {"12:03, the hold begins", 3, 0.0001, 0},
      {"12:08, inside the hold", 8, 0.0001, 0},
      {"12:14, the hold's last minute", 14, 0.0001, 0},
      {"12:15, rising again", 15, 0.00053, 5e-6},
  };
  const double jd0 = JulianDay0(2024, 3, 20);
  for (const auto& c : cases) {
    const double L = SunApparentLongitude(JulianCenturies(jd0, 12, c.minute, 0));
    EXPECT_NEAR(L, c.expected, c.tolerance) << c.name;
    EXPECT_LT(L, 359.992) << c.name;
  }
}

TEST(Sun, LongitudeAtYearStartLeavesThePreviousYear) {
  struct Case {
    const char* name;
    double year;
    double expected;
    double left;
  };
  const Case cases[] = {
      {"2000", 2000, 279.474593866, 1999},
      {"2024", 2024, 279.654071782, 2023},
      {"1583 begins on a Julian-calendar 1 January", 1583, 289.911755666, 1582},
  };
  for (const auto& c : cases) {
    // The function takes the year by reference and leaves it one lower, so it needs a modifiable
    // copy of the constant case.
    double year = c.year;
    EXPECT_NEAR(SunLongitudeAtYearStart(year), c.expected, 1e-9) << c.name;
    EXPECT_EQ(year, c.left) << c.name;
  }
}

TEST(Sun, LongitudeStaysInItsRangeOverTheCenturies) {
  for (double T = -30; T <= 30; T += 0.01237) {
    const double L = SunApparentLongitude(T);
    // The lower limit is the held value, not 0. Band lookups with strict bounds match nothing at
    // exactly 0, so a longitude of 0 would have no term or month.
    ASSERT_GE(L, 0.0001) << T;
    ASSERT_LT(L, 359.992) << T;
    const double R = SunDistance(T);
    ASSERT_TRUE(std::isfinite(R)) << T;
  }
}

}  // namespace
}  // namespace engine
