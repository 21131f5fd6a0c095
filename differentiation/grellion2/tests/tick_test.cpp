#include "grellion2/tick.h"

#include "engine/solarterms.h"

#include <QDate>

#include <gtest/gtest.h>

namespace grellion2 {
namespace {

TEST(SolarTermNumber, DayBasedBandsWithStrictBounds) {
  constexpr double kLow = engine::kDayBasedLowering;
  const struct {
    const char* name;
    double longitude;
    const char* term;
  } cases[] = {
      {"0 lies inside the equinox band, which reaches below it", 0.0, "1"},
      {"just below the first lowered bound", 15 - kLow - 1e-9, "1"},
      {"on the first lowered bound", 15 - kLow, ""},
      {"just above the first lowered bound", 15 - kLow + 1e-9, "2"},
      {"on the bound into the last term", 345 - kLow, ""},
      {"inside the last term", 350.0, "24"},
      {"on the bound where the equinox band resumes", 360 - kLow, ""},
      {"between that bound and 360: the equinox a day early", 359.5, "1"},
      {"360 is no longitude", 360.0, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(SolarTermNumber(c.longitude), c.term) << c.name;
}

TEST(SolarTermNumber, NamesTheSameTermAsTheDayBasedNameOnEveryLongitude) {
  for (double L = 0.0005; L < 360; L += 0.01) {
    const std::string number = SolarTermNumber(L);
    const std::string name = engine::SolarTermNameOfDay(L);
    if (number.empty() || name.empty()) {
      EXPECT_EQ(number.empty(), name.empty()) << L;
      continue;
    }
    // The middle of term k's exact period carries its name by either band rule.
    EXPECT_EQ(name, engine::SolarTermName(15.0 * (std::stoi(number) - 1) + 7.5)) << L;
  }
}

TickInput At(int year, int month, int day, int hour, int minute = 0, int second = 0) {
  return {{year, month, day, hour, minute, second, 0}, 1, 99};
}

TEST(ComputeTick, TheTermChangesAtMidnightOfTheDayItBegins) {
  // 春分 2024 begins on 20 March at 12:06 Japan time: the whole of the 19th is still 啓蟄,
  // the whole of the 20th already 春分.
  const struct {
    TickInput at;
    int term;
    const char* name;
  } cases[] = {
      {At(2024, 3, 19, 12), 24, "啓蟄 "},
      {At(2024, 3, 19, 23, 59, 59), 24, "啓蟄 "},
      {At(2024, 3, 20, 0), 1, "春分"},
      {At(2024, 3, 20, 11, 59, 59), 1, "春分"},
      // 立冬 2024 begins on 7 November at 06:20 Japan time.
      {At(2024, 11, 6, 23, 59, 59), 15, "霜降 "},
      {At(2024, 11, 7, 0), 16, "立冬 "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.at.moment.month << "/" << c.at.moment.day << " " << c.at.moment.hour << ":" << c.at.moment.minute);
    const TickReading r = ComputeTick(c.at);
    EXPECT_EQ(r.termIndex, c.term);
    EXPECT_EQ(r.termName, c.name);
  }
}

TEST(ComputeTick, TakesTheTermFromTheApparentLongitudeAsTheChartsDo) {
  // On 20 March 2022 the longitude at 00:00 without nutation lies past the lowered bound
  // of 春分 while the apparent one does not; the charts show 啓蟄 that day.
  const TickReading r = ComputeTick(At(2022, 3, 20, 9));
  EXPECT_LT(r.sunLongitudeAtMidnight, 360 - engine::kDayBasedLowering);
  EXPECT_EQ(r.termIndex, 24);
  EXPECT_EQ(r.termName, "啓蟄 ");
}

TEST(ComputeTick, OnTheDatesFixedOutrightTheNamedTermsRecordIsRead) {
  const struct {
    TickInput at;
    int term;
    const char* name;
  } cases[] = {
      {At(2031, 11, 7, 12), 15, "霜降"},  // the bands already give 立冬
      {At(2039, 5, 5, 12), 3, "穀雨"},    // 立夏 begins at 00:18 on the 6th
      {At(2039, 8, 7, 12), 9, "大暑"},    // 立秋 begins at 00:17 on the 8th
      {At(2039, 8, 8, 12), 10, "立秋"},
  };
  for (const auto& c : cases) {
    const TickReading r = ComputeTick(c.at);
    EXPECT_EQ(r.termIndex, c.term) << c.name;
    EXPECT_EQ(r.termName, c.name);
  }
}

TEST(ComputeTick, TermNumberAndNameAgreeOnEveryDayOfAYear) {
  for (QDate d(2025, 1, 1); d.year() == 2025; d = d.addDays(1)) {
    const TickReading r = ComputeTick(At(d.year(), d.month(), d.day(), 12));
    ASSERT_TRUE(r.termIndex.has_value()) << d.toString(Qt::ISODate).toStdString();
    EXPECT_EQ(r.termName, engine::SolarTermName(15.0 * (*r.termIndex - 1) + 7.5)) << d.toString(Qt::ISODate).toStdString();
  }
}

TEST(ComputeTick, MoonNearNewAndFirstQuarter) {
  // New moon 2024-04-09 03:21 Japan time; first quarter 2024-04-16 04:13.
  const TickReading newMoon = ComputeTick(At(2024, 4, 9, 3, 21));
  EXPECT_LT(newMoon.litPercent, 0.1);
  EXPECT_EQ(newMoon.newMoonMarker, MarkerAction::Start);
  EXPECT_EQ(newMoon.moonCode, 0);
  ASSERT_TRUE(newMoon.message.has_value());
  EXPECT_TRUE(newMoon.message->red);

  const TickReading quarter = ComputeTick(At(2024, 4, 16, 4, 13));
  EXPECT_NEAR(quarter.litPercent, 50, 2);
  EXPECT_EQ(quarter.litPercentText.size(), std::string("50.00000000000").size());
  EXPECT_EQ(quarter.trend, MoonTrend::Waxing);
  EXPECT_EQ(quarter.newMoonMarker, MarkerAction::Stop);
  EXPECT_EQ(quarter.moonCode, 2);

  // Last quarter 2024-04-02 12:15: waning.
  EXPECT_EQ(ComputeTick(At(2024, 4, 2, 12, 15)).trend, MoonTrend::Waning);
}

}  // namespace
}  // namespace grellion2
