/*
 * Checks the altitude calculation for the sun and moon step by step against worked figures, then
 * its end results and options, and finally the refraction ladder on its own. AltitudeFrameAt
 * starts from a date and clock time, while RunAltitudeFrame takes a body's place and T already
 * computed, which lets a test vary one input at a time. In the worked examples the apparent
 * altitude is the ladder's result for h + s with the sun and hTop + s with the moon.
 */
#include "engine/altitude.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/sun.h"
#include "engine/timebase.h"

namespace engine {
namespace {

// Longitude comes first, then latitude, in degrees. The parallax test repeats 34.39 as a literal,
// so the two have to change together.
constexpr Observer kKobe{135.29, 34.39};

struct Step {
  const char* name;
  double AltitudeFrame::*value;
  double expected;
};

// The pointers to members let one table pick out any double field of the frame; the step label
// tells which one failed.
void ExpectSteps(const AltitudeFrame& f, std::initializer_list<Step> steps, double tolerance) {
  for (const Step& s : steps) EXPECT_NEAR(f.*(s.value), s.expected, tolerance) << s.name;
}

TEST(AltitudeFrame, SunWorkedExample) {
  const AltitudeFrame f = AltitudeFrameAt(Body::kSun, 2024, 6, 21, 12, 0, 0, kKobe);
  // H is left unreduced: 15 x 812.987134499 + 135.29 - 15 x 6.017035855 = 12239.841479656, which
  // is 33 full turns and 359.84 degrees.
  ExpectSteps(f,
              {{"4 dpsi", &AltitudeFrame::dpsi, -0.000971727},
               {"4 deps", &AltitudeFrame::deps, 0.002346277},
               {"5 lambda_a", &AltitudeFrame::lambdaA, 90.234448937},
               {"6 eps", &AltitudeFrame::eps, 23.438454213},
               {"7 alpha_h", &AltitudeFrame::alphaHours, 6.017035855},
               {"8 delta", &AltitudeFrame::delta, 23.440592511},
               {"9 theta", &AltitudeFrame::theta, 812.987134499},
               {"10 H", &AltitudeFrame::H, 12239.841479656},
               {"11 h", &AltitudeFrame::h, 79.049718458},
               {"15 s", &AltitudeFrame::s, 0.262313711}},
              1e-9);
  // 79.049718458 + 0.262313711 = 79.312032169 falls on the top rung, which adds 11'47"
  // (0.196388889).
  EXPECT_NEAR(f.apparent, 79.508421, 1e-6);
  EXPECT_DOUBLE_EQ(SunAltitude(2024, 6, 21, 12, 0, 0, kKobe), f.apparent);
}

TEST(AltitudeFrame, MoonWorkedExample) {
  const AltitudeFrame f = AltitudeFrameAt(Body::kMoon, 2024, 1, 1, 9, 0, 0, kKobe);
  ExpectSteps(f,
              {{"5 lambda_a", &AltitudeFrame::lambdaA, 155.989788775},
               {"5 beta_a", &AltitudeFrame::betaA, 3.568480287},
               {"7 alpha_h", &AltitudeFrame::alphaHours, 10.607766792},
               {"8 delta", &AltitudeFrame::delta, 12.629259023},
               {"13 H'", &AltitudeFrame::Htop, 77.057622525},
               {"13 delta'", &AltitudeFrame::deltaTop, 12.166224435},
               {"13 rho", &AltitudeFrame::rho, 0.995210943},
               {"15 s", &AltitudeFrame::s, 0.247275228},
               {"14 h'", &AltitudeFrame::hTop, 17.440074695},
               {"14 A'", &AltitudeFrame::ATop, -86.980790405}},
              1e-9);
  // Here the ladder starts from hTop: 17.440074695 + 0.247275228 + 0.196388889 = 17.883739.
  EXPECT_NEAR(f.apparent, 17.883739, 1e-6);
  EXPECT_DOUBLE_EQ(MoonAltitude(2024, 1, 1, 9, 0, 0, kKobe), f.apparent);
}

TEST(AltitudeFrame, ApparentAltitudes) {
  struct Case {
    const char* name;
    double (*altitude)(double, double, double, double, double, double, const Observer&);
    double year, month, day, hour;
    Observer observer;
    double expected;
  };
  const Case cases[] = {
      {"sun near the horizon after the equinox, between rungs 2 and 3", SunAltitude, 2024, 3, 20, 18, kKobe,
       1.998121},
      {"sun with no observer given (longitude 0, latitude 0)", SunAltitude, 2000, 1, 1, 21, {}, 67.422089},
      {"moon with no observer given", MoonAltitude, 2000, 1, 1, 21, {}, 31.158234},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(c.altitude(c.year, c.month, c.day, c.hour, 0, 0, c.observer), c.expected, 1e-6) << c.name;
  EXPECT_DOUBLE_EQ(SunAltitude(2000, 1, 1, 21, 0, 0), SunAltitude(2000, 1, 1, 21, 0, 0, Observer{0, 0}));
  // 1.585899 lies below rung 3's edge of 1.6925, so rung 2 adds 24'44" (0.412222) and yields the
  // 1.998121 of the first case.
  EXPECT_NEAR(AltitudeFrameAt(Body::kSun, 2024, 3, 20, 18, 0, 0, kKobe).limb, 1.585899, 1e-6);
}

TEST(AltitudeFrame, NegativeYearFoldsIntoTheSixtyYearCycle) {
  struct Case {
    double year, folded;
  };
  // The folded year is the remainder by 60 plus 60: -61 gives -1 + 60 = 59, and -119 gives -59 +
  // 60 = 1. A multiple such as -60 has remainder 0 and becomes 60, not 0.
  for (const Case c : {Case{-1, 59}, Case{-60, 60}, Case{-61, 59}, Case{-119, 1}}) {
    const AltitudeFrame f = AltitudeFrameAt(Body::kMoon, c.year, 5, 1, 12, 0, 0, kKobe);
    EXPECT_EQ(f.year, c.folded) << c.year;
    EXPECT_EQ(f.apparent, MoonAltitude(c.folded, 5, 1, 12, 0, 0, kKobe)) << c.year;
  }
}

// The hub runs the frame from its own T and its single-precision sun longitude.
TEST(AltitudeFrame, RunFromAPlacedBody) {
  const double T = JulianCenturies(JulianDay0(2024, 6, 21), 12, 0, 0);
  BodyPlace place = SunPlace(T);
  EXPECT_EQ(RunAltitudeFrame(Body::kSun, place, T, 12, 0, 0, kKobe).apparent,
            AltitudeFrameAt(Body::kSun, 2024, 6, 21, 12, 0, 0, kKobe).apparent);
  // Near 90 degrees single-precision values are about 7.6e-6 apart, so the rounded longitude can
  // be off by 3.8e-6. The tolerance is therefore 1e-5 here, not the 1e-6 of the worked example.
  place.lambda = static_cast<float>(SunApparentLongitude(T));
  EXPECT_NEAR(RunAltitudeFrame(Body::kSun, place, T, 12, 0, 0, kKobe).apparent, 79.508421, 1e-5);
}

// The plain sidereal sum leaves out the nine whole days and changes nothing before step 9.
TEST(AltitudeFrame, PlainSiderealSumIsNineDaysShorter) {
  const double T = JulianCenturies(JulianDay0(2024, 1, 1), 9, 0, 0);
  for (Body body : {Body::kSun, Body::kMoon}) {
    const BodyPlace place = body == Body::kSun ? SunPlace(T) : MoonPlace(T);
    const AltitudeFrame nine = RunAltitudeFrame(body, place, T, 9, 0, 0, kKobe);
    const AltitudeFrame plain = RunAltitudeFrame(body, place, T, 9, 0, 0, kKobe, SiderealForm::kPlain);
    EXPECT_EQ(plain.alphaHours, nine.alphaHours);
    // Nine days are 216 hours, and at 15 degrees an hour they make 3240 degrees, nine full turns.
    // The altitude may therefore differ only by rounding.
    EXPECT_NEAR(plain.theta, nine.theta - 216, 1e-9);
    EXPECT_NEAR(plain.H, nine.H - 3240, 1e-7);
    EXPECT_NEAR(plain.apparent, nine.apparent, 1e-5);
  }
}

// The observer's latitude in the parallax correction changes the moon's frame from step 13
// on, by (cos 35.7 - cos phi) sin p in y, and leaves the sun's frame alone.
TEST(AltitudeFrame, ParallaxCorrectionCanTakeTheObserversLatitude) {
  const double T = JulianCenturies(JulianDay0(2024, 1, 1), 9, 0, 0);
  const auto run = [T](Body body, const Observer& at, ParallaxLatitude latitude) {
    return RunAltitudeFrame(body, body == Body::kSun ? SunPlace(T) : MoonPlace(T), T, 9, 0, 0, at,
                            SiderealForm::kPlain, latitude);
  };
  const AltitudeFrame fixed = run(Body::kMoon, kKobe, ParallaxLatitude::kFixed);
  const AltitudeFrame own = run(Body::kMoon, kKobe, ParallaxLatitude::kObserver);
  EXPECT_EQ(own.H, fixed.H);
  EXPECT_EQ(own.x, fixed.x);
  // The expected value needs this shortened pi: full precision would shift it by more than 1e-13,
  // while the tolerance below is 1e-15.
  const double shortPi = 3.14159265 / 180;
  const double sinP = std::sin(MoonPlace(T).parallax * shortPi);
  EXPECT_NEAR(own.y - fixed.y, (std::cos(35.7 * shortPi) - std::cos(34.39 * shortPi)) * sinP, 1e-15);
  EXPECT_NE(own.apparent, fixed.apparent);
  // The two cosines differ by about 0.013 and sin p is near 0.016, so y moves by only some 0.0002:
  // enough to change the altitude, but only slightly.
  EXPECT_NEAR(own.apparent, fixed.apparent, 0.05);

  // At latitude 35.7 the two forms are one.
  const Observer tokyo{139.8, 35.7};
  EXPECT_EQ(run(Body::kMoon, tokyo, ParallaxLatitude::kObserver).apparent,
            run(Body::kMoon, tokyo, ParallaxLatitude::kFixed).apparent);
  EXPECT_EQ(run(Body::kSun, kKobe, ParallaxLatitude::kObserver).apparent,
            run(Body::kSun, kKobe, ParallaxLatitude::kFixed).apparent);
}

TEST(AltitudeFrame, FiniteEverywhereIncludingThePoles) {
  const double latitudes[] = {-90, -89.999, -34.39, 0, 34.39, 89.999, 90};
  for (double latitude : latitudes) {
    // JulianDay0 adds the day as a plain number, so month 1 with days up to 358.7 walks through
    // the whole year.
    for (double day = 1; day <= 365; day += 7.3) {
      for (double hour = 0; hour < 24; hour += 5) {
        for (Body body : {Body::kSun, Body::kMoon}) {
          const AltitudeFrame f = AltitudeFrameAt(body, 2024, 1, day, hour, 0, 0, {135.29, latitude});
          // An ASSERT ends the test at the first bad frame out of 3500, and the streamed latitude,
          // day and hour identify it.
          ASSERT_TRUE(std::isfinite(f.apparent)) << latitude << " " << day << " " << hour;
          ASSERT_TRUE(std::isfinite(f.ATop) && std::isfinite(f.A)) << latitude << " " << day << " " << hour;
          ASSERT_LE(std::abs(f.h), 90);
          ASSERT_LE(std::abs(f.hTop), 90);
        }
      }
    }
  }
}

// An edge belongs to the rung it opens, and edge plus correction makes a whole degree: 35'16" +
// 24'44" = 1 degree. The result drops at an edge: just below 1.6925 rung 2 still gives 2.104722,
// while on it rung 3 gives 2.
TEST(RefractionLadder, Rungs) {
  // Edges and corrections are whole degrees, minutes and seconds of arc.
  const auto dms = [](double d, double m, double s) { return d + m / 60 + s / 3600; };
  struct Case {
    const char* name;
    double x, expected;
  };
  const Case cases[] = {
      {"below the lowest edge: unchanged", -0.6, -0.6},
      {"rung 1 at its edge: 0 degrees", -dms(0, 35, 22), 0},
      {"rung 1: 35'22\"", -0.5, 0.089444},
      {"rung 2 at its edge: 1 degree", dms(0, 35, 16), 1},
      {"rung 2: 24'44\"", 0.6, 1.012222},
      {"rung 3 at its edge: 2 degrees", dms(1, 41, 33), 2},
      {"rung 4 at its edge: 3 degrees", dms(2, 45, 33), 3},
      {"rung 5 at its edge: 4 degrees", dms(3, 48, 13), 4},
      {"rung 5: 11'47\"", 3.9, 4.096389},
      {"rung 5 high up", 45, 45.196389},
      {"just below rung 3's edge: still rung 2", dms(1, 41, 33) - 1e-9, dms(1, 41, 33) + dms(0, 24, 44)},
  };
  for (const auto& c : cases) EXPECT_NEAR(RefractionLadder(c.x), c.expected, 1e-6) << c.name;
}

// The single-precision ladder picks its rung by the rounded edge and adds the rounded
// correction: the same rungs as above, apart in the last digits only.
TEST(RefractionLadder, SinglePrecisionRungs) {
  const auto dms = [](double d, double m, double s) { return d + m / 60 + s / 3600; };
  // The samples keep clear of the edges, where the two ladders can pick different rungs. The
  // tolerance leaves room for the rounding of a single-precision correction.
  for (double x : {-0.6, -0.5, 0.6, 1.9, 3.0, 3.9, 45.0})
    EXPECT_NEAR(RefractionLadderSingle(x), RefractionLadder(x), 1e-7) << x;
  // 4 degrees minus 11'47", rounded to single precision, lies below the double edge: just
  // under that edge the single ladder is on rung 5 already, the double ladder still on rung 4.
  const double edge = dms(3, 48, 13);
  const double singleEdge = static_cast<float>(edge);
  ASSERT_LT(singleEdge, edge);
  // At this point rung 5 gives about 4.0 and rung 4 about 4.0444, a gap far too wide for rounding
  // to hide a wrong rung.
  const double between = (edge + singleEdge) / 2;
  EXPECT_DOUBLE_EQ(RefractionLadderSingle(between), between + static_cast<float>(dms(0, 11, 47)));
  EXPECT_DOUBLE_EQ(RefractionLadder(between), (between + 14.0 / 60) + 27.0 / 3600);
}

}  // namespace
}  // namespace engine
