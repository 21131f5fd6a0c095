/*
 * Compares the heliocentric longitude, latitude and radius vector of five planets with stored
 * reference values at two times. A second test sweeps a wide span of time to show that the
 * longitudes come back reduced to one turn. All the series share one signature, a time in and a
 * number out, which lets both tests run from tables of function pointers.
 */
#include "engine/planets.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

struct Planet {
  const char* name;
  double (*series)(double);
  double atJ2000;
  double atPoint2;  // T = 0.2
};

// The system's own values, to nine decimals; together they check every amplitude, rate, phase
// and in-between constant of the tables.
constexpr Planet kPlanets[] = {
    {"MercuryHelioLongitude", MercuryHelioLongitude, 253.781640324, 263.830040151},
    {"MercuryHelioLatitude", MercuryHelioLatitude, -3.022637002, -4.058130422},
    {"MercuryRadiusVector", MercuryRadiusVector, 0.466474879, 0.465981480},
    {"VenusHelioLongitude", VenusHelioLongitude, 182.602766949, 5.231452633},
    {"VenusHelioLatitude", VenusHelioLatitude, 3.264621768, -3.222285875},
    {"VenusRadiusVector", VenusRadiusVector, 0.720216739, 0.726214877},
    {"MarsHelioLongitude", MarsHelioLongitude, 359.447099122, 214.379154258},
    {"MarsHelioLatitude", MarsHelioLatitude, -1.419817966, 0.489363356},
    {"MarsRadiusVector", MarsRadiusVector, 1.391228241, 1.589220785},
    {"JupiterHelioLongitude", JupiterHelioLongitude, 36.292662113, 276.102525896},
    {"JupiterHelioLatitude", JupiterHelioLatitude, -1.174621578, 0.104670976},
    {"JupiterRadiusVector", JupiterRadiusVector, 4.965379669, 5.227428061},
    {"SaturnHelioLongitude", SaturnHelioLongitude, 45.721653395, 292.530162122},
    {"SaturnHelioLatitude", SaturnHelioLatitude, -2.303324908, 0.056072716},
    {"SaturnRadiusVector", SaturnRadiusVector, 9.183327483, 10.034933538},
};

TEST(Planets, SeriesAtReferenceTimes) {
  for (const auto& p : kPlanets) {
    // The references are rounded to nine decimals, which alone can be off by 5e-10, so the
    // tolerance leaves about as much again for the arithmetic. At T = 0 terms multiplied by T
    // vanish, so a wrong rate shows only at the second time.
    EXPECT_NEAR(p.series(0), p.atJ2000, 1e-9) << p.name << " at T = 0";
    EXPECT_NEAR(p.series(0.2), p.atPoint2, 1e-9) << p.name << " at T = 0.2";
  }
}

TEST(Planets, LongitudesReducedIntoTheCircle) {
  double (*const longitudes[])(double) = {MercuryHelioLongitude, VenusHelioLongitude, MarsHelioLongitude,
                                          JupiterHelioLongitude, SaturnHelioLongitude};
  for (auto series : longitudes) {
    // Negative times matter because a plain floating-point remainder keeps the sign of its input
    // and would give a negative angle. The uneven step spreads the samples around the circle.
    for (double T = -20; T <= 20; T += 0.0731) {
      const double lon = series(T);
      ASSERT_GE(lon, 0) << T;
      // The upper end is excluded: a full turn has to come back as 0.
      ASSERT_LT(lon, 360) << T;
    }
  }
}

}  // namespace
}  // namespace engine
