#include "engine/newmoonsearch.h"

#include "engine/moon.h"
#include "engine/sun.h"
#include "engine/timebase.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

double centuries(int y, int mo, int d, int h, int mi) { return JulianCenturies(JulianDay0Simple(y, mo, d), h, mi, 0); }

// New moon of 2024-01-11 at 20:57 JST (11:57 UT).
constexpr int kNewMoon[] = {2024, 1, 11, 20, 57};

TEST(NewMoonSearch, TenDaysAfterANewMoonFindsIt) {
  const double T = centuries(2024, 1, 21, 20, 57);
  int steps = 0;
  NewMoonSearch s;
  while (!NewMoonSearchStep(s, T, SunApparentLongitude)) ++steps;
  EXPECT_NEAR(NewMoonSearchAgeDays(s), 10.0, 0.05);
  EXPECT_LT(steps, 200);
  EXPECT_LT(s.p, 0.0005);
}

TEST(NewMoonSearch, AtTheNewMoonEndsAtTheFirstStep) {
  const double T = centuries(kNewMoon[0], kNewMoon[1], kNewMoon[2], kNewMoon[3], kNewMoon[4]);
  NewMoonSearch s;
  EXPECT_TRUE(NewMoonSearchStep(s, T, SunApparentLongitude));
  // The first step is 5.05e-7 + 1e-13 centuries: about 0.018 days.
  EXPECT_NEAR(NewMoonSearchAgeDays(s), 0.018, 0.0005);
}

TEST(NewMoonSearch, ADayBeforeANewMoonGoesBackAWholeLunation) {
  const double T = centuries(2024, 1, 10, 20, 57);
  const NewMoonSearch s = RunNewMoonSearch(T, SunApparentLongitude);
  ASSERT_TRUE(s.done);
  EXPECT_NEAR(NewMoonSearchAgeDays(s), 28.5, 0.6);
}

TEST(NewMoonSearch, StoppedSearchStaysPutAndAPercentOfOneAddsNothing) {
  NewMoonSearch s;
  s.done = true;
  s.s = 0.001;
  EXPECT_TRUE(NewMoonSearchStep(s, 0.2, SunApparentLongitude));
  EXPECT_EQ(s.s, 0.001);
  NewMoonSearch one;
  one.p = 1;  // exactly 1 percent: none of the four tests holds
  NewMoonSearchStep(one, centuries(2024, 1, 21, 20, 57), SunApparentLongitude);
  EXPECT_EQ(one.s, 0);
}

TEST(NewMoonSearch, AlwaysEndsOverAYearOfStarts) {
  for (int day = 0; day < 365; day += 7) {
    const double T = centuries(2025, 1, 1, 12, 0) + day * kCenturiesPerDay;
    const NewMoonSearch s = RunNewMoonSearch(T, SunApparentLongitude);
    EXPECT_TRUE(s.done) << day;
    EXPECT_GT(NewMoonSearchAgeDays(s), 0) << day;
    EXPECT_LT(NewMoonSearchAgeDays(s), 30.5) << day;
  }
}

// The lunation runs from the new moon found to the next, of 2024-02-10 07:59 JST; a search
// from any moment inside it finds the same new moon, and one from just past its end the next.
TEST(Lunation, RunsFromTheNewMoonFoundToTheNext) {
  const double T = centuries(2024, 1, 21, 20, 57);
  const Lunation l = LunationOfSearch(T, RunNewMoonSearch(T, SunApparentLongitude), SunApparentLongitude);
  EXPECT_TRUE(l.holds(T));
  const double tolerance = 0.03 * kCenturiesPerDay;  // the search's last steps are 26 minutes
  EXPECT_NEAR(l.begin, centuries(kNewMoon[0], kNewMoon[1], kNewMoon[2], kNewMoon[3], kNewMoon[4]), tolerance);
  EXPECT_NEAR(l.end, centuries(2024, 2, 10, 7, 59), tolerance);
  const double late = l.end - 0.1 * kCenturiesPerDay;
  EXPECT_NEAR(late - RunNewMoonSearch(late, SunApparentLongitude).s, l.begin, tolerance);
  const double past = l.end + 0.1 * kCenturiesPerDay;
  EXPECT_NEAR(past - RunNewMoonSearch(past, SunApparentLongitude).s, l.end, tolerance);
  EXPECT_FALSE(l.holds(past));
  EXPECT_FALSE(l.holds(l.begin - 0.1 * kCenturiesPerDay));

  // An age kept running searches again only once it has left its lunation.
  NewMoonSearch running = RunNewMoonSearch(T, SunApparentLongitude);
  Lunation kept = l;
  EXPECT_FALSE(SearchAgainOutsideLunation(late, running, kept, SunApparentLongitude));
  EXPECT_EQ(kept.begin, l.begin);
  EXPECT_TRUE(SearchAgainOutsideLunation(past, running, kept, SunApparentLongitude));
  EXPECT_TRUE(running.done);
  EXPECT_NEAR(past - running.s, l.end, tolerance);
  EXPECT_NEAR(kept.begin, past - running.s, 1e-15);
  EXPECT_TRUE(kept.holds(past));
}

TEST(Lunation, HoldsItsStartAndLastsOneLunationOverAYearOfStarts) {
  for (int day = 0; day < 365; day += 3) {
    const double T = centuries(2026, 1, 1, 12, 0) + day * kCenturiesPerDay;
    const Lunation l = LunationOfSearch(T, RunNewMoonSearch(T, SunApparentLongitude), SunApparentLongitude);
    EXPECT_TRUE(l.holds(T)) << day;
    EXPECT_GT((l.end - l.begin) / kCenturiesPerDay, 29.2) << day;
    EXPECT_LT((l.end - l.begin) / kCenturiesPerDay, 29.95) << day;
  }
}

}  // namespace
}  // namespace engine
