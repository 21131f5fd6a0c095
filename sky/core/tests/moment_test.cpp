#include "skycore/moment.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/timebase.h"

namespace sky {
namespace {

// 20:58:57 Japan time plus the 63 seconds is 21:00 JST, 12:00 UT: J2000.0 itself.
TEST(SkyTime, CenturiesVanishAtJ2000) {
  const SkyMoment m{2000, 1, 1, 20, 58, 57};
  const TickTime tick = TickTimeOf(m);
  EXPECT_EQ(tick.jd0, 2451545 - 0.5);
  EXPECT_EQ(tick.T, 0.0);
  const StarTime star = StarTimeOf(m);
  EXPECT_EQ(star.jd0, tick.jd0);
  EXPECT_EQ(star.T, 0.0);
  // The declination's time takes ΔT = 24.349 s at J2000.0 in place of the 63 seconds.
  EXPECT_DOUBLE_EQ(star.deltaT, 24.349 + 72.318 * (-0.5 / 36525) + 29.95 * (-0.5 / 36525) * (-0.5 / 36525));
  EXPECT_NEAR(star.Tdelta * 36525 * 86400, star.deltaT - 63, 1e-6);
}

// The tick's day count treats all of 1582 and January and February 1583 as Julian dates and
// years up to 0 by their own branch; the star time's is Gregorian throughout.
TEST(SkyTime, JulianCalendarOffsets) {
  struct Case {
    const char* name;
    SkyMoment m;
    double tickMinusStar;  // days
  };
  const Case cases[] = {
      {"1582-10-15, the first Gregorian day", {1582, 10, 15, 0, 0, 0}, 10},
      {"1583-01-01", {1583, 1, 1, 0, 0, 0}, 10},
      {"1583-02-28", {1583, 2, 28, 0, 0, 0}, 10},
      {"1583-03-01: Gregorian in both", {1583, 3, 1, 0, 0, 0}, 0},
      {"2024-02-29", {2024, 2, 29, 0, 0, 0}, 0},
      {"0-01-01", {0, 1, 1, 0, 0, 0}, -2},
      {"-100-01-01", {-100, 1, 1, 0, 0, 0}, -3},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TickTimeOf(c.m).jd0 - StarTimeOf(c.m).jd0, c.tickMinusStar) << c.name;
  // Named days: 1582-10-15 Gregorian is JD 2299160.5, and so 1582-10-15 Julian is JD 2299170.5.
  EXPECT_EQ(StarTimeOf({1582, 10, 15, 0, 0, 0}).jd0, 2299160.5);
  EXPECT_EQ(TickTimeOf({1582, 10, 15, 0, 0, 0}).jd0, 2299170.5);
}

TEST(SkyZone, ZoneRule) {
  EXPECT_EQ(JapanHour(19, kChinaZone), 20);
  EXPECT_EQ(JapanHour(23, kChinaZone), 24);
  EXPECT_EQ(JapanHour(20, kJapanZone), 20);
  for (int zone : {0, 7, 10, -9}) {
    EXPECT_FALSE(JapanHour(12, zone)) << zone;
    EXPECT_FALSE(FieldMoment(2024, 6, 1, 12, 0, zone)) << zone;
  }
  const std::optional<SkyMoment> beijing = FieldMoment(2024, 6, 1, 19, 30, kChinaZone);
  ASSERT_TRUE(beijing);
  EXPECT_EQ(beijing->hour, 20);
  EXPECT_EQ(beijing->minute, 30);
  EXPECT_EQ(beijing->second, 0);
  EXPECT_FALSE(LiveMoment({2024, 6, 1, 12, 0, 0, 0}, 10));
}

// A live tick keeps the clock's Japan moment for every step and shows the zone's own time in
// the fields, with dates that exist; the fields read back by the zone rule are the same moment.
TEST(SkyZone, LiveFieldsShowTheZonesTime) {
  struct Case {
    const char* name;
    platform::CivilTime jst;
    int zone;
    int year, month, day, hour, minute;  // the fields
  };
  const Case cases[] = {
      {"Japan", {2023, 3, 1, 0, 30, 15, 0}, 9, 2023, 3, 1, 0, 30},
      {"China, 28 February 23:30 of a common year", {2023, 3, 1, 0, 30, 15, 0}, 8, 2023, 2, 28, 23, 30},
      {"China, 29 February of a leap year", {2024, 3, 1, 0, 10, 0, 0}, 8, 2024, 2, 29, 23, 10},
      {"China, New Year's Eve", {2024, 1, 1, 0, 59, 59, 0}, 8, 2023, 12, 31, 23, 59},
      {"China, midday", {2024, 6, 1, 12, 5, 0, 0}, 8, 2024, 6, 1, 11, 5},
  };
  for (const Case& c : cases) {
    const std::optional<LiveReading> r = LiveMoment(c.jst, c.zone);
    ASSERT_TRUE(r) << c.name;
    const SkyMoment& f = r->fields;
    EXPECT_EQ((std::array{f.year, f.month, f.day, f.hour, f.minute}),
              (std::array{c.year, c.month, c.day, c.hour, c.minute}))
        << c.name;
    const SkyMoment& m = r->moment;
    EXPECT_EQ((std::array{m.year, m.month, m.day, m.hour, m.minute, m.second}),
              (std::array{c.jst.year, c.jst.month, c.jst.day, c.jst.hour, c.jst.minute, c.jst.second}))
        << c.name;
    std::optional<SkyMoment> back = FieldMoment(f.year, f.month, f.day, f.hour, f.minute, c.zone);
    ASSERT_TRUE(back) << c.name;
    back->second = c.jst.second;
    EXPECT_NEAR(TickTimeOf(*back).T, TickTimeOf(m).T, 1e-15) << c.name;
  }
}

}  // namespace
}  // namespace sky
