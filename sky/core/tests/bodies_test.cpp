#include "skycore/bodies.h"

#include <gtest/gtest.h>

#include <cmath>

namespace sky {
namespace {

// 0h TD of a date is 08:59 Japan time; T adds 63 seconds to the 08:58 given here.
TickFrame MeeusFrame(int year, int month, int day) { return TickFrameOf({year, month, day, 8, 58, 0}, 135); }

// Venus on 1992-12-20 0h TD, Meeus, Astronomical Algorithms, example 33.a: α 21h04m41.454s,
// δ -18°53'16.84", Δ 0.910947 AU (with light time, which this place leaves out).
TEST(SkyPlanets, VenusAgainstAWorkedExample) {
  const TickFrame f = MeeusFrame(1992, 12, 20);
  const PlanetPlace v = PlanetStep(Planet::kVenus, f, SunStep(f, 35), 35);
  EXPECT_NEAR(v.equatorial.ra, 21 + 4 / 60.0 + 41.454 / 3600, 0.002 / 15);
  EXPECT_NEAR(v.equatorial.dec, -(18 + 53 / 60.0 + 16.84 / 3600), 0.002);
  EXPECT_NEAR(v.distance, 0.910947, 0.0002);
  EXPECT_NEAR(v.semiDiameter, PlanetSemiDiameter(6052, v.distance), 1e-12);
}

// The semi-diameter follows the distance: Venus at 0.28 AU about 29.80", Jupiter at 4.2 AU
// about 23.47", Mars near opposition about 12.5".
TEST(SkyPlanets, SemiDiameters) {
  struct Case {
    const char* name;
    double radiusKm, distanceAu, seconds;
  };
  const Case cases[] = {
      {"Venus at inferior conjunction", 6052, 0.28, 29.80},
      {"Jupiter", 71492, 4.2, 23.47},
      {"Mars near opposition", 3397, 0.3736, 12.54},
  };
  for (const Case& c : cases) EXPECT_NEAR(PlanetSemiDiameter(c.radiusKm, c.distanceAu), c.seconds, 0.01) << c.name;
}

// Every planet over two centuries: right ascension in [0, 24), a distance between the
// nearest and farthest the planet comes, a finite azimuth by the quadrant rule.
TEST(SkyPlanets, PlacesStayInTheirRanges) {
  struct Range {
    Planet planet;
    double nearest, farthest;  // AU
  };
  const Range ranges[] = {{Planet::kVenus, 0.26, 1.74},
                          {Planet::kMars, 0.37, 2.68},
                          {Planet::kJupiter, 3.9, 6.5},
                          {Planet::kSaturn, 7.9, 11.1},
                          {Planet::kMercury, 0.54, 1.46}};
  for (int year = 1900; year <= 2100; year += 7) {
    for (int month = 1; month <= 12; month += 5) {
      const TickFrame f = TickFrameOf({year, month, 10, 3, 0, 0}, 135);
      const SunPlace sun = SunStep(f, 35);
      for (const Range& r : ranges) {
        const PlanetPlace p = PlanetStep(r.planet, f, sun, 35);
        ASSERT_GE(p.equatorial.ra, 0) << year;
        ASSERT_LT(p.equatorial.ra, 24) << year;
        ASSERT_GE(p.distance, r.nearest) << static_cast<int>(r.planet) << " " << year << "-" << month;
        ASSERT_LE(p.distance, r.farthest) << static_cast<int>(r.planet) << " " << year << "-" << month;
        ASSERT_GE(p.horizon.azimuth, -90);
        ASSERT_LT(p.horizon.azimuth, 270);
      }
    }
  }
}

// The moon on 1992-04-12 0h TD, Meeus example 47.a: apparent α 134.688470°, δ 13.768368°,
// parallax 0.991990°, distance 368409.7 km (semi-diameter 1737.4 km over it).
TEST(SkyMoon, PlaceAgainstAWorkedExample) {
  const TickFrame f = MeeusFrame(1992, 4, 12);
  const MoonPlace m = MoonStep(f, SunStep(f, 35), 35);
  EXPECT_NEAR(m.equatorial.ra * 15, 134.688470, 0.01);
  EXPECT_NEAR(m.equatorial.dec, 13.768368, 0.01);
  EXPECT_NEAR(m.parallax, 0.991990, 0.0001);
  EXPECT_NEAR(m.semiDiameter, std::asin(1737.4 / 368409.7) * 57.295779513082, 0.001);
  // Meeus example 48.a: 0.6786 of the disc lit; this percentage takes the elongation in
  // longitude alone.
  EXPECT_NEAR(m.percent, 67.86, 0.2);
}

// The topocentric place lowers the moon by about its parallax times the cosine of its
// altitude, for the observer's own latitude, all day long.
TEST(SkyMoon, ParallaxLowersTheMoonByTheObserversLatitude) {
  for (double latitude : {60.0, -35.0, 0.0}) {
    for (int minute = 0; minute < 24 * 60; minute += 20) {
      const TickFrame f = TickFrameOf({2024, 3, 15, minute / 60, minute % 60, 0}, 135);
      const MoonPlace m = MoonStep(f, SunStep(f, latitude), latitude);
      const double geocentric = ToHorizon(m.equatorial.dec, m.hourAngle, latitude, Radians::kShortPi).altitude;
      const double lowered = geocentric - m.horizon.altitude;
      EXPECT_NEAR(lowered, m.parallax * std::cos(m.horizon.altitude * 0.017453292519943), 0.01)
          << latitude << " " << minute;
      EXPECT_NEAR(m.topSemiDiameter, m.semiDiameter / m.rho, 1e-15);
      EXPECT_GT(m.rho, 0.98);
      EXPECT_LT(m.rho, 1.02);
    }
  }
}

}  // namespace
}  // namespace sky
