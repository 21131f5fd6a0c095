#include "realtime/startup.h"

#include <gtest/gtest.h>

namespace {

TEST(StartupCenturies, JapanTimeLessNineHoursPlus63Seconds) {
  // 2000-01-01 21:00 Japan time is 12:00 UT: T is 63 s after J2000.
  EXPECT_NEAR(orrindel::StartupCenturies({2000, 1, 1, 21, 0, 0, 0}), 63.0 / 86400 / 36525, 1e-15);
  // A date in February counts in the previous year's reckoning: 2024-02-29 09:00 JST.
  EXPECT_NEAR(orrindel::StartupCenturies({2024, 2, 29, 9, 0, 0, 0}), (2460369.5 - 2451545) / 36525 + 63.0 / 86400 / 36525,
              1e-12);
}

TEST(SunLongitudeAt, MatchesTheSeasons) {
  struct Case {
    const char* name;
    platform::CivilTime jst;
    double longitude;
  };
  // Equinoxes and solstices (Japan time), where the longitude is a multiple of 90.
  for (const Case& c : {Case{"march_equinox_2024", {2024, 3, 20, 12, 6, 0, 0}, 0.0},
                        Case{"june_solstice_2024", {2024, 6, 21, 5, 51, 0, 0}, 90.0},
                        Case{"september_equinox_2023", {2023, 9, 23, 15, 50, 0, 0}, 180.0},
                        Case{"december_solstice_2023", {2023, 12, 22, 12, 27, 0, 0}, 270.0}}) {
    double l = orrindel::SunLongitudeAt(orrindel::StartupCenturies(c.jst));
    if (c.longitude == 0.0 && l > 180) l -= 360;
    EXPECT_NEAR(l, c.longitude, 0.02) << c.name;
  }
}

}  // namespace
