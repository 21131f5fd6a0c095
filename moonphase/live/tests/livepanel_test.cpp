#include "moonlive/livepanel.h"

#include "platform/basic.h"
#include "platform/settings.h"
#include "testsupport/testsupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

using platform::CivilTime;

constexpr engine::Observer kOsaka{135.29, 34.39};

double Read(const QString& text) {
  const auto v = platform::ReadNumber(text);
  EXPECT_TRUE(v) << text.toStdString();
  return v.value_or(NAN);
}

// The ephemeris' worked example for the moon, 2024-01-01 09:00:00 at 135.29 E, 34.39 N:
// upper-limb altitude 17.883739 after refraction, topocentric azimuth -86.980790405. The
// panel's sidereal sum leaves out whole days, which moves only the last digits.
TEST(LivePanel, MoonAtTheWorkedExample) {
  const moonphase::LivePanel p = moonphase::ComputeLivePanel({2024, 1, 1, 9, 0, 0, 0}, kOsaka);
  EXPECT_NEAR(p.altitude, 17.883739, 1e-5);
  EXPECT_NEAR(p.azimuth, 360 - 86.980790405, 1e-5);
  // Ten days before the new moon of 11 January: a waning crescent of about three-fifths.
  EXPECT_GT(p.percent, 50);
  EXPECT_LT(p.percent, 80);
  const QString& percent = p.percentText;
  EXPECT_EQ(percent.size() - percent.indexOf('.') - 1, 11) << percent.toStdString();
  EXPECT_NEAR(Read(percent), p.percent, 1e-11);
  EXPECT_NEAR(Read(p.altitudeText), p.altitude, 1e-12);
  EXPECT_NEAR(Read(p.azimuthText), p.azimuth, 1e-12);
}

// Through a whole day, minute by minute, the azimuth stays in [0, 360) and passes through the
// eastern and the western half; no text is ever anything but a number, at the poles and far
// longitudes too.
TEST(LivePanel, AzimuthStaysWithinAFullTurnAllDay) {
  struct Case {
    const char* name;
    engine::Observer observer;
  };
  const Case cases[] = {{"Osaka", kOsaka},
                        {"equator at Greenwich", {0, 0}},
                        {"north pole", {135.29, 90}},
                        {"south of everything", {-170, -90}},
                        {"a longitude far past a turn", {1e6, 34.39}}};
  for (const Case& c : cases) {
    bool half[2] = {};
    for (int minute = 0; minute < 24 * 60; ++minute) {
      const moonphase::LivePanel p =
          moonphase::ComputeLivePanel({2024, 3, 15, minute / 60, minute % 60, 7, 0}, c.observer);
      ASSERT_GE(p.azimuth, 0) << c.name << " " << minute;
      ASSERT_LT(p.azimuth, 360) << c.name << " " << minute;
      ASSERT_NE(p.azimuthText, QStringLiteral("360")) << c.name << " " << minute;
      for (const QString& text : {p.percentText, p.altitudeText, p.azimuthText})
        ASSERT_TRUE(platform::ReadNumber(text)) << c.name << " " << minute << " " << text.toStdString();
      ASSERT_LE(std::abs(p.altitude), 91) << c.name << " " << minute;
      half[p.azimuth < 180 ? 0 : 1] = true;
    }
    if (std::abs(c.observer.latitude) < 80) {
      EXPECT_TRUE(half[0]) << c.name << ": never east";
      EXPECT_TRUE(half[1]) << c.name << ": never west";
    }
  }
}

TEST(LivePanel, StoredPlaceFallsBackToItsFirstRunDefault) {
  testsupport::TempSettings store;
  struct Case {
    const char* name;
    const char* keido;
    const char* ido;
    engine::Observer expected;
  };
  const Case cases[] = {{"numbers as stored", " 139.8 ", "35.7", {139.8, 35.7}},
                        {"not numbers", "東経135", "34度", {135.29, 34.39}},
                        {"empty", "", "", {135.29, 34.39}},
                        {"one of each", "1e999", "-33.9", {135.29, -33.9}}};
  for (const Case& c : cases) {
    platform::settings::Write(QStringLiteral("keido"), QString::fromUtf8(c.keido));
    platform::settings::Write(QStringLiteral("ido"), QString::fromUtf8(c.ido));
    const engine::Observer o = moonphase::StoredObserver();
    EXPECT_DOUBLE_EQ(o.longitude, c.expected.longitude) << c.name;
    EXPECT_DOUBLE_EQ(o.latitude, c.expected.latitude) << c.name;
  }
}

TEST(LivePanel, ReadsTheClockAndTheStoreEachTime) {
  testsupport::TempSettings store;
  testsupport::FixedClock clock({2024, 1, 1, 9, 0, 0, 0});
  platform::settings::Write(QStringLiteral("keido"), QStringLiteral("135.29"));
  platform::settings::Write(QStringLiteral("ido"), QStringLiteral("34.39"));
  EXPECT_EQ(moonphase::LivePanelNow().altitudeText,
            moonphase::ComputeLivePanel({2024, 1, 1, 9, 0, 0, 0}, kOsaka).altitudeText);
  platform::settings::Write(QStringLiteral("ido"), QStringLiteral("-34.39"));
  EXPECT_NE(moonphase::LivePanelNow().altitudeText,
            moonphase::ComputeLivePanel({2024, 1, 1, 9, 0, 0, 0}, kOsaka).altitudeText);
}

// The today view is re-armed through the minute 00:00 and whenever the clock's date is not the
// one it last showed (a machine that slept through midnight, a clock set by hand), never while
// another month is browsed.
TEST(LivePanel, RearmsTheTodayViewAtMidnightAndOnANewDateWhenNotBrowsing) {
  using moonphase::CivilDay;
  struct Case {
    const char* name;
    CivilTime now;
    std::optional<CivilDay> shown;
    bool browsing;
    bool rearms;
  };
  const CivilDay may1{2024, 5, 1};
  const Case cases[] = {
      {"midnight", {2024, 5, 1, 0, 0, 0, 0}, CivilDay{2024, 4, 30}, false, true},
      {"end of the minute", {2024, 5, 1, 0, 0, 59, 0}, may1, false, true},
      {"a minute on", {2024, 5, 1, 0, 1, 0, 0}, may1, false, false},
      {"just before", {2024, 4, 30, 23, 59, 59, 0}, CivilDay{2024, 4, 30}, false, false},
      {"noon", {2024, 5, 1, 12, 0, 0, 0}, may1, false, false},
      {"before the first today view", {2024, 5, 1, 12, 0, 0, 0}, std::nullopt, false, false},
      {"woken on the next day", {2024, 5, 1, 7, 30, 0, 0}, CivilDay{2024, 4, 30}, false, true},
      {"woken in the next month", {2024, 6, 1, 7, 30, 0, 0}, may1, false, true},
      {"the same day a year on", {2025, 5, 1, 12, 0, 0, 0}, may1, false, true},
      {"the clock set back a day", {2024, 4, 30, 22, 0, 0, 0}, may1, false, true},
      {"midnight while browsing", {2024, 5, 1, 0, 0, 0, 0}, CivilDay{2024, 4, 30}, true, false},
      {"browsing later", {2024, 5, 1, 0, 0, 30, 0}, may1, true, false},
      {"a new date while browsing", {2024, 5, 2, 7, 30, 0, 0}, may1, true, false},
  };
  for (const Case& c : cases) EXPECT_EQ(moonphase::RearmsTodayView(c.now, c.shown, c.browsing), c.rearms) << c.name;
}

}  // namespace
