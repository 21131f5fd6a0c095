/*
 * Checks three small calculations: the angle from sun to moon, the half disc and ellipse that make
 * up a moon at a given angle, and the places of five cities. The first gives an angle within one
 * turn, the range the second draws for.
 */
#include "realtime/idle.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using orrindel::CircleMoon;

// A negative difference gains 360: 10 - 350 is -340 and becomes 20.
TEST(CircleMoonElongation, MoonLessSunLiftedIntoOneTurn) {
  const struct {
    const char* name;
    double moon, sun, expected;
  } cases[] = {
      {"moon ahead", 100, 40, 60},
      {"moon behind", 10, 350, 20},
      {"moon just behind", 349.5, 350, 359.5},
      {"together", 123.25, 123.25, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_DOUBLE_EQ(orrindel::CircleMoonElongation(c.moon, c.sun), c.expected);
  }
}

TEST(CircleMoonAt, EachQuarterHasItsHalfAndEllipse) {
  constexpr double w = 2760;
  const double r = w / 3;
  // The ellipse's half width is r * |cos D|. At 45, 135, 225 and 315 degrees |cos D| is the same
  // 0.7071, so one value of about 650.5 serves all four cases.
  const double halfWidth = r * std::cos(45 * 0.017453292519943);
  const struct {
    const char* name;
    double D;
    CircleMoon::Half half;
    bool lit;
  } cases[] = {
      {"waxing crescent", 45, CircleMoon::Half::Right, false},
      {"waxing gibbous", 135, CircleMoon::Half::Right, true},
      {"waning gibbous", 225, CircleMoon::Half::Left, true},
      {"waning crescent", 315, CircleMoon::Half::Left, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const CircleMoon m = orrindel::CircleMoonAt(c.D, w);
    EXPECT_EQ(m.half, c.half);
    EXPECT_TRUE(m.ellipse);
    EXPECT_EQ(m.ellipseLit, c.lit);
    EXPECT_DOUBLE_EQ(m.centre, 1380);
    EXPECT_DOUBLE_EQ(m.radius, 920);
    EXPECT_NEAR(m.ellipseHalfWidth, halfWidth, 1e-9);
    EXPECT_NEAR(m.ellipseHalfWidth / r, 0.7071, 1e-4);
  }
  // Just inside a quarter the ellipse is all but the whole disc or nothing.
  EXPECT_NEAR(orrindel::CircleMoonAt(0.001, w).ellipseHalfWidth, r, 1e-6);
  // 920 * cos(89.999 degrees) is about 0.016, hence the wider tolerance.
  EXPECT_NEAR(orrindel::CircleMoonAt(89.999, w).ellipseHalfWidth, 0, 0.05);
}

// The quarters belong to neither neighbour, and -10 is not lifted to 350, so a caller has to bring
// the angle into one turn first.
TEST(CircleMoonAt, NothingAtTheQuartersOrOutsideOneTurn) {
  for (double D : {0.0, 90.0, 180.0, 270.0, 360.0, -10.0, 400.0}) {
    SCOPED_TRACE(D);
    const CircleMoon m = orrindel::CircleMoonAt(D, 2760);
    EXPECT_EQ(m.half, CircleMoon::Half::None);
    EXPECT_FALSE(m.ellipse);
  }
}

TEST(FiveCityPlace, TheFiveCitiesWithTheSettingsWindowsValuesAndNoOther) {
  const struct {
    const char* name;
    float longitude, latitude;
  } cities[] = {
      {"大阪", 135.29f, 34.39f}, {"奈良", 135.5f, 34.41f}, {"東京", 139.8f, 35.7f},
      {"那覇", 127.4f, 26.13f},  {"札幌", 141.21f, 43.4f},
  };
  for (const auto& c : cities) {
    SCOPED_TRACE(c.name);
    const auto place = orrindel::FiveCityPlace(QString::fromUtf8(c.name));
    ASSERT_TRUE(place);
    EXPECT_EQ(place->longitude, c.longitude);
    EXPECT_EQ(place->latitude, c.latitude);
  }
  // The match is exact: a trailing blank or the Latin spelling finds no city.
  for (const char* other : {"神戸", "京都", "", "大阪 ", "Osaka"}) {
    SCOPED_TRACE(other);
    EXPECT_FALSE(orrindel::FiveCityPlace(QString::fromUtf8(other)));
  }
}

}  // namespace
