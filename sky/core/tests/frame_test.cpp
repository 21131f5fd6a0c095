#include "skycore/frame.h"

#include <gtest/gtest.h>

#include <cmath>

#include "skycore/sun.h"

namespace sky {
namespace {

// The sun's longitude at 00:00 Japan time on 1 January: about 279.49 for 2000 and 279.98 for
// 1998 (the leap-year cycle shifts it by up to three quarters of a day).
TEST(SkyFrame, SunLongitudeAtYearStart) {
  EXPECT_NEAR(s11(2000), 279.49, 0.01);
  EXPECT_NEAR(s11(1998), 279.98, 0.01);
  EXPECT_EQ(s11(2000), sss(TickTimeOf({2000, 1, 1, 0, 0, 0}).T));
}

// Greenwich sidereal time at 2000-01-01 12:00 UT is 18.697374558 h (mean); the apparent time
// adds the equation of the equinoxes, Δψ cos ε, here about -0.9 s. The 63 seconds of T move
// the linear term by 0.17 s.
TEST(SkyFrame, SiderealTimeAtJ2000) {
  const TickFrame f = TickFrameOf({2000, 1, 1, 21, 0, 0}, 0);
  EXPECT_NEAR(f.theta, 18.697374558 + (f.nutation.dpsi * std::cos(f.eps0 * 0.017453292519943) / 15), 1e-4);
  EXPECT_NEAR(f.thetaL, f.theta, 0);
  // jj forms the same sidereal time, with its nutation arguments taken by k.
  EXPECT_NEAR(jjSiderealHours(f.time.T, 21, 0, 0, 0), f.thetaL, 1e-9);
  const TickFrame east = TickFrameOf({2000, 1, 1, 21, 0, 0}, 135);
  EXPECT_NEAR(east.thetaL - east.theta, 9, 1e-12);
  // jj takes the right ascension in degrees; the tick's hour angle takes hours.
  EXPECT_NEAR(jj(f.time.T, 21, 0, 0, 15 * 18.75, 135), HourAngle(east.thetaL, 18.75), 1e-7);
}

// Apparent places of the sun against Meeus, Astronomical Algorithms, example 25.a
// (1992-10-13 0h TD: λ 199.90988°, α 13h13m31.4s, δ -7°47'01"), to the accuracy of this series.
TEST(SkySun, PlaceAgainstAWorkedExample) {
  const SunPlace s = SunStep(TickFrameOf({1992, 10, 13, 8, 58, 0}, 135), 35);
  EXPECT_NEAR(s.lambda, 199.90988, 0.01);
  EXPECT_NEAR(s.equatorial.ra, 13 + 13 / 60.0 + 31.4 / 3600, 0.01 / 15);
  EXPECT_NEAR(s.equatorial.dec, -(7 + 47 / 60.0 + 1 / 3600.0), 0.01);
  EXPECT_NEAR(s.distance, 0.99766, 0.0001);
  // The semi-diameter, 696000 km seen from R astronomical units: 959.64" at 1 AU.
  EXPECT_NEAR(s.semiDiameter * s.distance * 3600, 959.64, 0.01);
  // The shown altitude is the upper limb raised by the refraction ladder.
  EXPECT_GT(s.shownAltitude, s.horizon.altitude + s.semiDiameter);
}

// Azimuth Q from north through east, with the quadrant rule: a point a little west of north
// has a small negative Q, never one near 360; at the zenith (a pole of the sphere) Q is north.
TEST(SkyFrame, HorizonDirections) {
  struct Case {
    const char* name;
    double dec, hourAngle, latitude;
    double altitude, azimuth;
  };
  const Case cases[] = {
      {"on the meridian, south of the zenith", 0, 0, 35, 55, 180},
      {"lower culmination, due north", 80, 180, 35, 25, 0},
      {"rising due east", 0, -90, 35, 0, 90},
      {"setting due west", 0, 90, 35, 0, 270},
      {"the pole from latitude 35", 90, 40, 35, 35, 0},
      {"the pole from the north pole", 90, 123, 90, 90, 0},
      {"the south pole from the north pole (the nadir)", -90, 77, 90, -90, 0},
      {"the zenith on the meridian", 35, 0, 35, 90, 0},
  };
  for (const Case& c : cases) {
    const Horizon h = ToHorizon(c.dec, c.hourAngle, c.latitude, Radians::kK);
    EXPECT_NEAR(h.altitude, c.altitude, 1e-6) << c.name;
    EXPECT_NEAR(h.azimuth, c.azimuth, 1e-6) << c.name;
  }
  // Circumpolar star just past lower culmination: west of north.
  const Horizon westOfNorth = ToHorizon(80, 170, 35, Radians::kK);
  EXPECT_LT(westOfNorth.azimuth, 0);
  EXPECT_GT(westOfNorth.azimuth, -10);
  // Over a day the azimuth stays in [-90, 270) and the right ascension in [0, 24).
  for (int h = -180; h < 540; h += 7) {
    const double q = ToHorizon(20, h, 35, Radians::kShortPi).azimuth;
    EXPECT_GE(q, -90) << h;
    EXPECT_LT(q, 270) << h;
    const double ra = ToEquatorial(h, 3, 23.44, Radians::kK).ra;
    EXPECT_GE(ra, 0) << h;
    EXPECT_LT(ra, 24) << h;
  }
}

}  // namespace
}  // namespace sky
