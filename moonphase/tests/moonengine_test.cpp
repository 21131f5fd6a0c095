/*
 * Checks the sun's longitude without nutation, the sun and moon altitudes for an observer, the
 * commentary and arrow chosen from a percentage and an age, and the new moon search run with two
 * sun longitudes. Expected values are fixed numbers or results of the engine functions, compared
 * within a tolerance where rounding matters. The altitude functions and
 * SunLongitudeAtThisYearStart write to their reference arguments, so the tests pass local
 * variables and look at, reset or reuse what is left in them.
 */
#include "moonphase/moonengine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string_view>

#include "engine/altitude.h"
#include "engine/newmoonsearch.h"
#include "engine/sun.h"
#include "engine/timebase.h"

namespace moonphase {
namespace {

// In degrees, longitude before latitude.
constexpr ModuleObserver kKobe{135.29, 34.39};

TEST(SunLongitudeNoNutation, PublishedValues) {
  struct Case {
    const char* name;
    double T;
    double expected;
  };
  const Case cases[] = {
      {"epoch", 0, 280.37736},
      {"quarter century", 0.25, 280.56291},
      {"sum far below zero brought into range", -1, 279.64422},
  };
  // The tolerance is half a unit of the fifth decimal, the last one the expected values carry.
  for (const Case& c : cases) EXPECT_NEAR(SunLongitudeNoNutation(c.T), c.expected, 5e-6) << c.name;
}

TEST(SunLongitudeNoNutation, DiffersFromTheApparentLongitudeByTheNutationTermsOnly) {
  // At T = 0.25 the apparent longitude is 280.55506: about 0.008 lower (its offset) and
  // a little more from its three last terms.
  EXPECT_NEAR(engine::SunApparentLongitude(0.25), 280.55506, 5e-6);
  // A step of 0.013 centuries is about 475 days, so successive samples fall at different times of
  // the year, over two centuries on each side of the epoch.
  for (double T = -2; T <= 2; T += 0.013) {
    const double L = SunLongitudeNoNutation(T);
    ASSERT_GE(L, 0) << T;
    ASSERT_LT(L, 360) << T;
    double d = L - engine::SunApparentLongitude(T);
    // Both longitudes wrap at 360, so close values can lie on opposite sides of it: 359.99 against
    // 0.01 gives 359.98, which becomes -0.02.
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    EXPECT_LT(std::abs(d), 0.03) << T;
  }
}

TEST(SunLongitudeAtThisYearStart, TakesTheClockYearAndLeavesTheYearBefore) {
  struct Case {
    const char* name;
    double passedIn;
  };
  // The caller's value is ignored, whatever it is.
  const Case cases[] = {{"the clock's year", 2025}, {"zero", 0}, {"another year", 1999}, {"negative", -7}};
  for (const Case& c : cases) {
    double year = c.passedIn;
    // The year goes in by reference and is overwritten: the clock year 2025 sets the result, and
    // 2024 is left behind whatever the caller passed.
    EXPECT_NEAR(SunLongitudeAtThisYearStart(year, 2025), 280.43621, 5e-6) << c.name;
    EXPECT_EQ(year, 2024) << c.name;
  }
  // 00:00 Japan time on 1 January 2025 is T = 0.2499966.
  EXPECT_NEAR(engine::JulianCenturies(engine::JulianDay0(2025, 1, 1), 0, 0, 0), 0.2499966, 5e-8);
}

struct WriteBack {
  const char* name;
  double year, month;
  double yearAfter, monthAfter;
};

// The fold of a negative year comes before the shift of January and February into months 13 and 14
// of the year before: -1 folds to 59, and January then makes it 58. The rows fit year % 60 + 60
// with C++'s truncating remainder, so -60 gives 60 and -61 gives 59. Year 0 is not folded, and the
// -1 it becomes in January stays as it is.
constexpr WriteBack kWriteBacks[] = {
    {"January", 2024, 1, 2023, 13},
    {"February", 2024, 2, 2023, 14},
    {"March unchanged", 2024, 3, 2024, 3},
    {"December unchanged", 2024, 12, 2024, 12},
    {"year -1 folds to 59", -1, 3, 59, 3},
    {"year -60 folds to 60", -60, 5, 60, 5},
    {"year -61 folds to 59", -61, 5, 59, 5},
    {"folded year, then January", -1, 1, 58, 13},
    {"year 0 in January goes to -1", 0, 1, -1, 13},
};

TEST(AltitudeModuleObserver, WritesTheShiftedYearAndMonthBack) {
  using Procedure = double (*)(double&, double&, double, double, double, double, const ModuleObserver&);
  const struct {
    const char* name;
    Procedure run;
  } procedures[] = {{"sun", SunAltitudeModuleObserver}, {"moon", MoonAltitudeModuleObserver}};
  for (const auto& p : procedures) {
    for (const WriteBack& c : kWriteBacks) {
      double year = c.year, month = c.month;
      // A function pointer carries no default arguments, so the unplaced observer is written out
      // as {}. The altitude only has to be finite here; the write-back is what counts.
      const double h = p.run(year, month, 10, 12, 0, 0, {});
      EXPECT_TRUE(std::isfinite(h)) << p.name << ": " << c.name;
      EXPECT_EQ(year, c.yearAfter) << p.name << ": " << c.name;
      EXPECT_EQ(month, c.monthAfter) << p.name << ": " << c.name;
    }
  }
}

TEST(AltitudeModuleObserver, ANegativeYearComputesTheFoldedYear) {
  double y1 = -1, m1 = 5, y2 = 59, m2 = 5;
  EXPECT_EQ(SunAltitudeModuleObserver(y1, m1, 1, 12, 0, 0), SunAltitudeModuleObserver(y2, m2, 1, 12, 0, 0));
  // The calls above left 59 in y1, so without this reset the moon would be compared for year 59 on
  // both sides and the fold would go untested.
  y1 = -1, m1 = 5, y2 = 59, m2 = 5;
  EXPECT_EQ(MoonAltitudeModuleObserver(y1, m1, 1, 12, 0, 0), MoonAltitudeModuleObserver(y2, m2, 1, 12, 0, 0));
}

TEST(AltitudeModuleObserver, SunMatchesAnIndependentWorking) {
  // Worked through the steps by hand in double precision, outside this code.
  struct Case {
    const char* name;
    double year, month, day, hour;
    ModuleObserver observer;
    double expected;
  };
  const Case cases[] = {
      {"summer noon at Kobe", 2024, 6, 21, 12, kKobe, 79.508281693},
      {"evening at Kobe, second rung of the ladder", 2024, 3, 20, 18, kKobe, 2.010765745},
      {"unplaced observer, 2000-01-01 21:00", 2000, 1, 1, 21, {}, 67.422571337},
      {"unplaced observer below the ladder", 2024, 1, 15, 12, {}, -42.942256398},
  };
  for (const Case& c : cases) {
    // The call rewrites year and month, and a January case comes back as month 13 of the year
    // before, so each case is copied out of the const table first.
    double year = c.year, month = c.month;
    EXPECT_NEAR(SunAltitudeModuleObserver(year, month, c.day, c.hour, 0, 0, c.observer), c.expected, 1e-8)
        << c.name;
  }
}

TEST(AltitudeModuleObserver, MoonFollowsTheEphemerisFrameUpToTheSiderealSum) {
  // The ephemeris's worked moon, 2024-01-01 09:00 at Kobe, is 17.883739; this frame differs from
  // it only in the sidereal time's nine whole days, which the short pi of the moon's angles turns
  // into a few millionths of a degree.
  double year = 2024, month = 1;
  EXPECT_NEAR(MoonAltitudeModuleObserver(year, month, 1, 9, 0, 0, kKobe), 17.883739, 1e-5);
  for (int hour = 0; hour < 24; hour += 5) {
    double y = 2025, m = 7;
    // The observer left out here must match the {0, 0} given to the engine function.
    EXPECT_NEAR(MoonAltitudeModuleObserver(y, m, 14, hour, 30, 0),
                engine::MoonAltitude(2025, 7, 14, hour, 30, 0, {0, 0}), 1e-5)
        << hour;
  }
}

TEST(AltitudeModuleObserver, UnplacedObserverIsLongitudeZeroLatitudeZero) {
  double year = 2024, month = 8;
  const double unplaced = SunAltitudeModuleObserver(year, month, 3, 7, 15, 30);
  // August is neither shifted nor folded, so year and month still hold 2024 and 8 for the second
  // and third calls. Equality is exact because both calls work on the same numbers.
  EXPECT_EQ(unplaced, SunAltitudeModuleObserver(year, month, 3, 7, 15, 30, {0, 0}));
  EXPECT_NE(unplaced, SunAltitudeModuleObserver(year, month, 3, 7, 15, 30, kKobe));
}

TEST(MoonCommentary, NotesAndArrowsAtTheirBounds) {
  constexpr std::string_view kNew = "新月です。心身ともに最衰。季節外れの気候重なると発病しやすい。";
  constexpr std::string_view kFull = "満月です。心身ともに充実している。喜怒哀楽を控える事。";
  constexpr std::string_view kWeakWaning = "体力衰えている。季節外れの気候に注意。";
  struct Case {
    const char* name;
    double percent, age;
    std::string_view commentary, arrow;
  };
  // Age 14.75 separates waxing from waning and belongs to neither. Percentages of exactly 1, 50,
  // 70, 99 and 100 give nothing on the sides tested, while 20 is a gap only when waxing and 90
  // only when waning. Between 50 and 70 the waning moon has an arrow but no note, so the two
  // results are checked separately. NaN fails every ordered comparison and must fall through to
  // the empty texts.
  const Case cases[] = {
      {"new moon, young", 0.4, 1, kNew, ""},
      {"new moon, old", 0.4, 29, kNew, ""},
      {"full moon, waxing side", 99.6, 14, kFull, ""},
      {"full moon, waning side", 99.6, 16, kFull, ""},
      {"thin crescent", 10, 2, "体力衰えている。", "↑"},
      {"waxing under half", 35, 6, "体力は回復してくるが、注意必要。", "↑"},
      {"waxing past half", 60, 5, "徐々に体力は充実してくる。", "↑"},
      {"waning past half: arrow without note", 60, 20, "", "↓"},
      {"waxing gibbous", 80, 11, "体力充実するが、イライラしないように。", "↑"},
      {"waning gibbous high", 95, 17, "体力充実。", "↓"},
      {"waning gibbous low", 80, 19, "体力は充実しているが、徐々に下降していくので注意。", "↓"},
      {"waning thin", 10, 27, kWeakWaning, "↓"},
      {"age exactly at the split", 40, 14.75, "", ""},
      {"waxing 20 between two rows", 20, 5, "", ""},
      {"waning 20 inside one row", 20, 20, kWeakWaning, "↓"},
      {"waning 90 between two rows", 90, 20, "", ""},
      {"waxing 90 inside one row", 90, 5, "体力充実するが、イライラしないように。", "↑"},
      {"waxing 50", 50, 5, "", ""},
      {"waning 50", 50, 20, "", ""},
      {"waxing 70", 70, 5, "", ""},
      {"waning 70", 70, 20, "", ""},
      {"exactly 1, young", 1, 2, "", ""},
      {"exactly 1, old", 1, 28, "", ""},
      {"exactly 99", 99, 14, "", ""},
      {"exactly 100", 100, 15, "", ""},
      {"no number", std::numeric_limits<double>::quiet_NaN(), 5, "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MoonHealthCommentary(c.percent, c.age), c.commentary) << c.name;
    EXPECT_EQ(MoonTrendArrow(c.percent, c.age), c.arrow) << c.name;
  }
}

TEST(MoonCommentary, ArrowSummaryHoldsAcrossTheCycle) {
  // Up while waxing and down while waning inside (1, 99), away from each half's splits.
  for (double p = 0; p <= 100; p += 0.25) {
    const bool inside = p > 1 && p < 99;
    // Steps of 0.25 are exact in binary, so p reaches 20, 50, 70 and 90 exactly and == is reliable
    // here.
    const bool upSplit = p == 20 || p == 50 || p == 70;
    const bool downSplit = p == 50 || p == 70 || p == 90;
    // Ages 7 and 22 lie on either side of the split at 14.75.
    EXPECT_EQ(MoonTrendArrow(p, 7), inside && !upSplit ? "↑" : "") << p;
    EXPECT_EQ(MoonTrendArrow(p, 22), inside && !downSplit ? "↓" : "") << p;
  }
}

TEST(NewMoonSearchWithoutNutation, EndsNearTheAgeOfTheApparentLongitude) {
  // One small step of the search is 5e-7 centuries, about 26 minutes; the two longitudes differ
  // by about 0.01 degrees, under two minutes of the moon's motion.
  const double oneStep = 5.05e-7 / engine::kCenturiesPerDay;
  struct Case {
    const char* name;
    int year, month, day, hour;
  };
  const Case cases[] = {
      {"ten days after a new moon", 2024, 1, 21, 21},
      {"a day before a new moon", 2024, 1, 10, 21},
      {"near full moon", 2025, 6, 11, 6},
      {"waning crescent", 2026, 3, 15, 18},
  };
  for (const Case& c : cases) {
    const double T = engine::JulianCenturies(engine::JulianDay0Simple(c.year, c.month, c.day), c.hour, 0, 0);
    // Both runs start from the same T and differ only in the sun longitude function handed to the
    // search.
    const engine::NewMoonSearch plain = engine::RunNewMoonSearch(T, SunLongitudeNoNutation);
    const engine::NewMoonSearch apparent = engine::RunNewMoonSearch(T, engine::SunApparentLongitude);
    ASSERT_TRUE(plain.done) << c.name;
    EXPECT_LT(plain.p, 0.0005) << c.name;
    // The allowance is 5.05e-7 centuries, or 0.0184 days: one step and one percent more for
    // rounding.
    EXPECT_NEAR(engine::NewMoonSearchAgeDays(plain), engine::NewMoonSearchAgeDays(apparent), oneStep) << c.name;
  }
}

}  // namespace
}  // namespace moonphase
