/*
 * Checks the moon's longitude, latitude and parallax series at two reference times and over sixty
 * centuries, and the illuminated percentage found from the longitudes of sun and moon. The series
 * take T in Julian centuries from J2000.
 */
#include "engine/moon.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

// The system's own values of its series (nine decimals).
TEST(Moon, SeriesAtReferenceTimes) {
  struct Case {
    const char* name;
    double (*series)(double);
    double T, expected;
  };
  const Case cases[] = {
      {"longitude at J2000", MoonLongitude, 0, 223.313726725},
      {"longitude at T = 0.2", MoonLongitude, 0.2, 352.075099779},
      {"latitude at J2000", MoonLatitude, 0, 5.171318870},
      {"latitude at T = 0.2", MoonLatitude, 0.2, -5.073733325},
      {"parallax at J2000", MoonParallax, 0, 0.908074941},
      {"parallax at T = 0.2", MoonParallax, 0.2, 0.903756123},
  };
  for (const auto& c : cases) EXPECT_NEAR(c.series(c.T), c.expected, 1e-9) << c.name;
}

TEST(Moon, IlluminatedPercent) {
  struct Case {
    const char* name;
    double sun, moon, expected;
  };
  // The expected values follow (1 - cos d) / 2 for a longitude difference d: 30 degrees gives (1 -
  // 0.866025) / 2, or 6.69873 percent, on either side of new moon.
  const Case cases[] = {
      {"full", 0, 180, 100},
      {"full with the moon behind the sun: -180 counts as 180", 280, 100, 100},
      {"quarter", 0, 90, 50},
      {"new: 0 counts as 360", 10, 10, 0},
      {"crescent across 0 degrees, waxing", 350, 20, 6.69873},
      {"crescent across 0 degrees, waning", 20, 350, 6.69873},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(IlluminatedPercent(c.sun, c.moon), c.expected, 1e-5) << c.name;
    EXPECT_EQ(MoonIlluminationPercent(c.sun, c.moon), IlluminatedPercent(c.sun, c.moon)) << c.name;
    // This form takes the moon's longitude first, the reverse of the calls above.
    EXPECT_NEAR(IlluminatedPercentOfDifference(c.moon, c.sun), c.expected, 1e-5) << c.name;
  }
}

TEST(Moon, SeriesStayInTheirRangesOverTheCenturies) {
  // A step of 0.00731 centuries is about 267 days, which makes some 8,200 samples.
  for (double T = -30; T <= 30; T += 0.00731) {
    const double lon = MoonLongitude(T);
    ASSERT_GE(lon, 0) << T;
    ASSERT_LT(lon, 360) << T;
    ASSERT_LT(std::abs(MoonLatitude(T)), 5.4) << T;
    const double p = MoonParallax(T);
    ASSERT_GT(p, 0.89) << T;
    ASSERT_LT(p, 1.03) << T;
  }
}

}  // namespace
}  // namespace engine
