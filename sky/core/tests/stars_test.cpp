#include "skycore/stars.h"

#include <gtest/gtest.h>

#include <cmath>


namespace sky {
namespace {

constexpr double kArcSecond = 1.0 / 3600;

// θ Persei, Meeus, Astronomical Algorithms, example 23.a: from α 2h44m11.986s,
// δ 49°13'42.48" (J2000.0, proper motion +0.03425 s and -0.0895" a year) to the apparent
// place of 2028-11-13.19 TD, α 41.5599646°, δ 49.3520685°. The two-term nutation and the
// aberration from the sun's longitude alone keep within an arc-second.
TEST(SkyStars, ReductionAgainstAWorkedExample) {
  const CatalogueStar star{2 + 44 / 60.0 + 11.986 / 3600, 49 + 13 / 60.0 + 42.48 / 3600, 0.03425, -0.0895, 0};
  const ApparentPlace p = Reduce(star, StarFrameAt(0.288670500));
  EXPECT_NEAR(p.ra, 41.5599646, 1 * kArcSecond / std::cos(49.35 * 0.017453292519943));
  EXPECT_NEAR(p.dec, 49.3520685, 1 * kArcSecond);
}

// Over two millennia the precession of the reduction agrees with the rotation by ζ, z and θ
// (IAU 1976), within what aberration and nutation add (under 0.03°).
TEST(SkyStars, PrecessionFollowsTheRotation) {
  const auto rotate = [](const CatalogueStar& s, double t) {
    const double k = 0.017453292519943;
    const StarFrame f = StarFrameAt(t);
    const double a = s.ra * 15 * k + f.zeta * k, d = s.dc * k, th = f.theta * k;
    const double A = std::cos(d) * std::sin(a);
    const double B = std::cos(th) * std::cos(d) * std::cos(a) - std::sin(th) * std::sin(d);
    const double C = std::sin(th) * std::cos(d) * std::cos(a) + std::cos(th) * std::sin(d);
    return ApparentPlace{std::atan2(A, B) / k + f.z, std::asin(C) / k};
  };
  for (int entry : {2, 4, 8, 9}) {
    CatalogueStar s = kCatalogue[entry];
    s.pmra = s.pmdc = 0;
    for (double t : {-20.0, -5.0, 0.25, 3.0}) {
      const ApparentPlace p = Reduce(s, StarFrameAt(t));
      const ApparentPlace r = rotate(s, t);
      EXPECT_NEAR(std::remainder(p.ra - r.ra, 360) * std::cos(r.dec * 0.017453292519943), 0, 0.03) << entry << " " << t;
      EXPECT_NEAR(p.dec, r.dec, 0.03) << entry << " " << t;
    }
  }
}

// The pole star's apparent right ascension, shown in degrees: about 37.8 at 2000-01-01 21:00
// Japan time, from the catalogue's 2.5025 hours (37.54°) by aberration and nutation so near
// the pole.
TEST(SkyStars, PoleStarRightAscensionInDegrees) {
  const StarTime time = StarTimeOf({2000, 1, 1, 21, 0, 0});
  const double ra = krat(kCatalogue[kPoleStarEntry], time);
  EXPECT_NEAR(ra, 37.8, 0.05);
  EXPECT_NEAR(kdct(kCatalogue[kPoleStarEntry], time), 89.26, 0.01);
}

// δ UMa's parallax of 0.053" moves its right ascension by at most 0.053" / cos δ over a year,
// in degrees of right ascension as the reduction returns it; a shift in degrees taken for
// hours would reach fifteen times that.
TEST(SkyStars, ParallaxShiftsRightAscensionByArcSeconds) {
  const CatalogueStar with = kCatalogue[5];
  CatalogueStar without = with;
  without.pai = 0;
  const double bound = with.pai * kArcSecond / std::cos(with.dc * 0.017453292519943);
  double largest = 0;
  for (int day = 0; day < 366; day += 5) {
    const StarFrame f = StarFrameAt(0.24 + day / 36525.0);
    const double shift = Reduce(with, f).ra - Reduce(without, f).ra;
    EXPECT_LE(std::abs(shift), bound * 1.01) << day;
    largest = std::max(largest, std::abs(shift));
  }
  EXPECT_GT(largest, bound / 2);
}

// The celestial pole reduced at any moment, J2000.0 itself included (where precession
// vanishes and aberration and nutation would carry it over the pole), keeps a declination of
// at most 90 and a finite right ascension; so does every other entry.
TEST(SkyStars, DeclinationsNeverPassAPole) {
  for (double t : {0.0, 1e-12, -1e-9, 2e-8, 0.001, 0.25, -0.5, -20.0, 10.0}) {
    for (const CatalogueStar& s : kCatalogue) {
      const ApparentPlace ra = Reduce(s, StarFrameAt(t));
      ASSERT_TRUE(std::isfinite(ra.ra)) << t;
      ASSERT_LE(ra.dec, 90) << t;
      ASSERT_GE(ra.dec, -90) << t;
    }
  }
  const ApparentPlace pole = Reduce(kCatalogue[kCelestialPoleEntry], StarFrameAt(0));
  EXPECT_GT(pole.dec, 89.99);
}

TickFrame FrameAt(int hour, int minute, double keido) { return TickFrameOf({2024, 1, 15, hour, minute, 0}, keido); }

// The two pole marks: the first at the latitude field's height on the west end (Q 270), the
// second, the pole itself, due north at the whole-degree latitude.
TEST(SkyStars, PoleMarks) {
  const TickFrame f = FrameAt(21, 0, 135);
  const StarsOfTick s = StarsStep(f, f.moment, 135, 34, 34.39);
  const StarPlace& first = s.entries[kCelestialPoleEntry];
  EXPECT_EQ(first.horizon.altitude, 34.39);
  EXPECT_EQ(first.horizon.azimuth, 270);
  EXPECT_NEAR(s.pole.horizon.altitude, 34, 1e-9);
  EXPECT_NEAR(s.pole.horizon.azimuth, 0, 1e-9);
}

// At a latitude of ±90 (a field of "89.5" rounds to 90) the first pole mark stays at the west
// end all day instead of jumping to the east end and back, and the second stays at the zenith
// (or the nadir) due north instead of wandering along the horizon line.
TEST(SkyStars, PoleMarksHoldStillAtThePoles) {
  for (double ido : {90.0, -90.0}) {
    for (int minute = 0; minute < 24 * 60; minute += 10) {
      const TickFrame f = FrameAt(minute / 60, minute % 60, 135);
      const StarsOfTick s = StarsStep(f, f.moment, 135, ido, 89.5);
      ASSERT_EQ(s.entries[kCelestialPoleEntry].horizon.azimuth, 270) << ido << " " << minute;
      ASSERT_NEAR(s.pole.horizon.altitude, ido, 1e-6) << minute;
      ASSERT_EQ(s.pole.horizon.azimuth, 0) << ido << " " << minute;
      for (const StarPlace& p : s.entries) {
        ASSERT_TRUE(std::isfinite(p.hourAngle));
        ASSERT_TRUE(std::isfinite(p.horizon.altitude));
        ASSERT_TRUE(std::isfinite(p.horizon.azimuth));
      }
    }
  }
}

// From latitude 35 every star of the Dipper and β UMi stays in the north half all day; from 60,
// η UMa passes south of the zenith and out of the north half.
TEST(SkyStars, DipperStaysNorthAtMiddleLatitudes) {
  const auto inNorthHalf = [](const Horizon& h) {
    const double a = 270 - h.azimuth;
    return a >= 180 || a <= 0;
  };
  bool etaLeftAt60 = false;
  for (int minute = 0; minute < 24 * 60; minute += 15) {
    const TickFrame f = FrameAt(minute / 60, minute % 60, 135);
    const StarsOfTick at35 = StarsStep(f, f.moment, 135, 35, 35);
    for (int entry = 2; entry < 10; ++entry) EXPECT_TRUE(inNorthHalf(at35.entries[entry].horizon)) << entry << " " << minute;
    const StarsOfTick at60 = StarsStep(f, f.moment, 135, 60, 60);
    etaLeftAt60 = etaLeftAt60 || !inNorthHalf(at60.entries[8].horizon);
  }
  EXPECT_TRUE(etaLeftAt60);
}

}  // namespace
}  // namespace sky
