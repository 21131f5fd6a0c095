#include "moon/readout.h"

#include "engine/moon.h"
#include "engine/timebase.h"
#include "moonphase/moonengine.h"
#include "platform/basic.h"
#include "platform/settings.h"
#include "testsupport/testsupport.h"


#include <gtest/gtest.h>

#include <cmath>

namespace {

using moon::Moment;

// The moon's altitude and azimuth written out step by step, each quotient and arctangent as the
// method states it, to hold the altitude frame's run with its two options against.
moon::AltitudeAzimuth StepByStep(double T, double hour, double minute, double second, double lo, double phi) {
  const double pi = 3.14159265;
  const auto sn = [pi](double x) { return std::sin(x * pi / 180); };
  const auto cs = [pi](double x) { return std::cos(x * pi / 180); };
  const auto atnDeg = [](double x) { return std::atan(x) * 57.295779513082; };
  const double c = hour + minute / 60 + second / 3600;
  // 1. Nutation.
  const double om = 125.04 - 1934.136 * T;
  const double l = 200.93 + 72001.539 * T;
  const double dpsi = -0.00478 * sn(om) + 0.00037 * sn(l);
  const double deps = 0.00256 * cs(om) + 0.00016 * cs(l);
  // 2.
  const double lambda = engine::MoonLongitude(T) + dpsi;
  const double beta = engine::MoonLatitude(T) + deps * sn(engine::MoonLongitude(T));
  const double eps = 23.43929 - 0.013004 * T + deps;
  // 3. Right ascension.
  const double den = cs(beta) * cs(lambda);
  double a = atnDeg((cs(beta) * sn(lambda) * cs(eps) - sn(beta) * sn(eps)) / den);
  if (den < 0) a += 180;
  const double f = a / 360 + 1;
  const double alpha = 24 * (f - std::floor(f));
  // 4. Declination.
  const double u = cs(beta) * sn(lambda) * sn(eps) + sn(beta) * cs(eps);
  const double delta = atnDeg(u / std::sqrt(1 - u * u));
  // 5. Local sidereal time; 6. hour angle.
  const double theta = 6.697375 + 2400.0513369 * T + 0.0000259 * T * T + c - 9 +
                       24 * dpsi * cs(eps - deps) / 360 + lo / 360 * 24;
  const double H = 360 * (theta - alpha) / 24;
  // 7. Parallax, with the observer's latitude.
  const double p = engine::MoonParallax(T);
  const double X = cs(delta) * sn(H);
  const double Y = cs(delta) * cs(H) - cs(phi) * sn(p);
  const double Z = sn(delta) - sn(phi) * sn(p);
  double h1 = atnDeg(X / Y);
  if (Y < 0) h1 += 180;
  const double d1 = atnDeg(Z / std::sqrt(X * X + Y * Y));
  const double rho = std::sqrt(X * X + Y * Y + Z * Z);
  // 8. Semi-diameter.
  const double k = 0.27251 * std::sin(p * 0.017453292519943);
  const double s1 = atnDeg(k / std::sqrt(1 - k * k)) / rho;
  // 9. Altitude of the centre.
  const double v = sn(d1) * sn(phi) + cs(d1) * cs(h1) * cs(phi);
  const double h0 = atnDeg(v / std::sqrt(1 - v * v));
  // 10. Azimuth.
  const double aden = sn(d1) * cs(phi) - cs(d1) * cs(h1) * sn(phi);
  double A = atnDeg(-cs(d1) * sn(h1) / aden);
  if (aden < 0) A += 180;
  if (A < 0) A += 360;
  // 11.
  return {engine::RefractionLadder(h0 + s1), A};
}

TEST(MoonAltitudeAzimuth, FollowsTheElevenStepsAtStatedMomentsAndPlaces) {
  struct Case {
    const char* name;
    Moment at;
    double longitude, latitude;
    // A coarse range the sky must give, from where the moon stands at that hour.
    double altitudeLow, altitudeHigh, azimuthLow, azimuthHigh;
  };
  const Case cases[] = {
      // The night of the full moon of 26 January 2024: high in the south near midnight.
      {"Osaka, full moon at midnight", {2024, 1, 26, 0, 0, 0}, 135.29, 34.39, 60, 85, 150, 210},
      // Five days past new moon, early evening: low in the west.
      {"Tokyo, young moon in the evening", {2024, 3, 15, 21, 30, 0}, 139.8, 35.7, 5, 40, 250, 300},
      // Last quarter in the morning: in the south, west of north.
      {"Sapporo, last quarter at dawn", {2024, 4, 2, 6, 15, 0}, 141.21, 43.4, 10, 40, 150, 220},
      // Below the horizon: no refraction rung, the azimuth still in [0, 360).
      {"Naha, moon below the horizon", {2024, 1, 26, 12, 0, 0}, 127.4, 26.13, -90, -10, 0, 360},
  };
  for (const Case& c : cases) {
    const double T = moon::MomentCenturies(c.at);
    const moon::AltitudeAzimuth got =
        moon::MoonAltitudeAzimuth(T, c.at.hour, c.at.minute, c.at.second, {c.longitude, c.latitude});
    const moon::AltitudeAzimuth want = StepByStep(T, c.at.hour, c.at.minute, c.at.second, c.longitude, c.latitude);
    EXPECT_NEAR(got.altitude, want.altitude, 1e-9) << c.name;
    EXPECT_NEAR(got.azimuth, want.azimuth, 1e-9) << c.name;
    EXPECT_GE(got.altitude, c.altitudeLow) << c.name;
    EXPECT_LE(got.altitude, c.altitudeHigh) << c.name;
    EXPECT_GE(got.azimuth, c.azimuthLow) << c.name;
    EXPECT_LT(got.azimuth, c.azimuthHigh) << c.name;
  }
}

// The frame's fixed latitude would put the place of Sapporo's parallax at Tokyo's.
TEST(MoonAltitudeAzimuth, ParallaxTakesTheObserversLatitude) {
  const double T = moon::MomentCenturies({2024, 4, 2, 6, 15, 0});
  const moon::AltitudeAzimuth got = moon::MoonAltitudeAzimuth(T, 6, 15, 0, {141.21, 43.4});
  const engine::AltitudeFrame fixed =
      engine::RunAltitudeFrame(engine::Body::kMoon, engine::MoonPlace(T), T, 6, 15, 0, {141.21, 43.4},
                               engine::SiderealForm::kPlain);
  EXPECT_GT(std::abs(got.altitude - fixed.apparent), 1e-4);
}

TEST(MomentCenturies, FullDayCountCountsOnPastTheMonthAndTheDay) {
  // The Julian calendar before 1583, its own rule for years up to 0.
  EXPECT_DOUBLE_EQ(moon::MomentCenturies({1582, 10, 4, 9, 0, 0}),
                   engine::JulianCenturies(engine::JulianDay0(1582, 10, 4), 9, 0, 0));
  EXPECT_DOUBLE_EQ(moon::MomentCenturies({-100, 3, 1, 9, 0, 0}),
                   engine::JulianCenturies(engine::JulianDay0(-100, 3, 1), 9, 0, 0));
  // Day 32 of January is 1 February; hour 24 is the next day's 00:00.
  EXPECT_DOUBLE_EQ(moon::MomentCenturies({2024, 1, 32, 0, 0, 0}), moon::MomentCenturies({2024, 2, 1, 0, 0, 0}));
  EXPECT_NEAR(moon::MomentCenturies({2024, 2, 28, 24, 0, 0}), moon::MomentCenturies({2024, 2, 29, 0, 0, 0}), 1e-15);
  // J2000.0 is 12:00 UT, 21:00 Japan time, less the 63 seconds.
  EXPECT_NEAR(moon::MomentCenturies({2000, 1, 1, 20, 58, 57}), 0, 1e-15);
}

TEST(PhaseAngle, NegativeDifferencesComeRoundAndZeroKeepsTheLastAngle) {
  EXPECT_EQ(moon::NextPhaseAngle(10, -45), 315);
  EXPECT_EQ(moon::NextPhaseAngle(10, 45), 45);
  EXPECT_EQ(moon::NextPhaseAngle(123.5, 0), 123.5);
  EXPECT_EQ(moon::NextPhaseAngle(0, 0), 0);
}

TEST(LampColour, ClassesThePercentageAgainstThreeThresholds) {
  struct Case {
    double percent;
    std::optional<std::int64_t> colour;
  };
  const Case cases[] = {
      {0, 0x0000FF},   {9.99, 0x0000FF},  {10, std::nullopt}, {10.01, 0x00FFFF}, {39.9, 0x00FFFF},
      {40, std::nullopt}, {40.1, 0xC0FFC0}, {89.9, 0xC0FFC0}, {90, std::nullopt}, {90.1, 0x00FF00},
      {100, 0x00FF00},
  };
  for (const Case& c : cases) EXPECT_EQ(moon::LampColour(c.percent, 10, 40, 90), c.colour) << c.percent;
}

TEST(ReadoutTexts, CaptionAndTooltip) {
  EXPECT_EQ(moon::CaptionText(QStringLiteral("2024"), 3, 5, 7, 8, 9), QStringLiteral("2024年3月5日7時8分9秒"));
  EXPECT_EQ(moon::CaptionText(QStringLiteral("0024.50"), 12, 31, 23, 59, 0),
            QStringLiteral("0024.50年12月31日23時59分0秒"));
  const moon::AltitudeAzimuth at{12.345, 7.96};
  EXPECT_EQ(moon::TooltipText(QStringLiteral("大阪"), at, moon::ReadoutSource::kClock),
            QStringLiteral("現在地：大阪　月の高度 12.3度 ,方位 8.0度 ：真北が0度,東が90度,南が180度,西が270度。"
                           "右クリックで設定画面表示"));
  EXPECT_EQ(moon::TooltipText(QStringLiteral("家"), {-0.04, 270.05}, moon::ReadoutSource::kPad),
            QStringLiteral("現在地：家　月の高度 0.0度 ,方位 270.1度 ：真北が0度,東が90度,南が180度,西が270度。"));
}

class ReadoutSettingsTest : public ::testing::Test {
 protected:
  testsupport::TempSettings store_;
};

// A stored text that is not a number reads as the key's first-run default.
TEST_F(ReadoutSettingsTest, TextsThatAreNotNumbersReadAsTheirDefaults) {
  namespace st = platform::settings;
  st::Write(QStringLiteral("keido"), QStringLiteral("東経135度"));
  st::Write(QStringLiteral("ido"), QStringLiteral("35.7"));
  st::Write(QStringLiteral("COMBO"), QStringLiteral("東京"));
  st::Write(QStringLiteral("MOONR"), QStringLiteral("x"));
  st::Write(QStringLiteral("MOONY"), QStringLiteral("45"));
  const moon::ReadoutSettings s = moon::ReadReadoutSettings();
  EXPECT_EQ(s.place, QStringLiteral("東京"));
  EXPECT_EQ(s.longitude, 135.29f);
  EXPECT_EQ(s.latitude, 35.7f);
  EXPECT_EQ(s.red, 10);
  EXPECT_EQ(s.yellow, 45);
  EXPECT_EQ(s.green, 90);  // missing

  for (auto [text, wanted] : {std::pair{"044504702", true}, {"44504702", true}, {"44504702.0", true},
                              {"140", false}, {"122526467", false}, {"044504703", false}, {"", false}}) {
    st::Write(QStringLiteral("PASSWORD3"), QString::fromLatin1(text));
    EXPECT_EQ(moon::OutlineWanted(), wanted) << text;
  }
}

TEST(ComputeReadout, WritesPhasePercentLampAndTooltipOfOneMoment) {
  moon::ReadoutSettings s;
  s.place = QStringLiteral("大阪");
  s.longitude = 135.29f;
  s.latitude = 34.39f;
  s.red = 10;
  s.yellow = 40;
  s.green = 90;
  const Moment at{2024, 1, 26, 0, 0, 0};
  const moon::Readout r = moon::ComputeReadout(at, QStringLiteral("2024"), 7, s, moon::ReadoutSource::kClock);
  const double T = moon::MomentCenturies(at);
  const double d = engine::MoonLongitude(T) - moonphase::SunLongitudeNoNutation(T);
  EXPECT_EQ(r.caption, QStringLiteral("2024年1月26日0時0分0秒"));
  EXPECT_EQ(r.phaseAngle, d < 0 ? d + 360 : d);
  EXPECT_NEAR(r.phaseAngle, 176, 3);  // a few hours before full moon
  EXPECT_EQ(r.phaseText, platform::DoubleQText(r.phaseAngle));
  const double percent = (1 - std::cos(r.phaseAngle * 0.017453292519943)) / 2 * 100;
  EXPECT_EQ(r.percentText, platform::FormatQMask(percent, "0.00000000000"));
  EXPECT_EQ(r.percentText.size(), QStringLiteral("99.00000000000").size());
  EXPECT_EQ(r.lamp, 0x00FF00);
  EXPECT_TRUE(r.tooltip.startsWith(QStringLiteral("現在地：大阪　月の高度 "))) << r.tooltip.toStdString();
  EXPECT_TRUE(r.tooltip.endsWith(QStringLiteral("右クリックで設定画面表示")));
}

}  // namespace
