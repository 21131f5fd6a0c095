#include "moonlive/moonage.h"

#include "moonphase/moontables.h"
#include "platform/basic.h"

#include <gtest/gtest.h>

namespace {

using platform::CivilTime;
using moonphase::MoonAge;

constexpr double kSecond = 1.0 / 86400;

CivilTime At(int y, int mo, int d, int h, int mi, int s = 0) { return {y, mo, d, h, mi, s, 0}; }

// Runs the search to its end with the clock standing at `now`; returns the texts shown.
QStringList RunSearch(MoonAge& age, const CivilTime& now) {
  QStringList shown;
  for (int tick = 0; tick < 1000 && age.searching(); ++tick) shown << age.Search(now).text;
  return shown;
}

// The new moon of 2024-01-11 fell at 20:57 Japan time.
TEST(MoonAgeSearch, WithinAnHourAfterANewMoonEndsOnTheFirstTick) {
  MoonAge age;
  const MoonAge::SearchTick first = age.Search(At(2024, 1, 11, 21, 20));
  EXPECT_TRUE(first.ended);
  EXPECT_EQ(first.text, QStringLiteral("0.018445129"));
  EXPECT_FALSE(age.searching());
  // An ended search moves no further.
  EXPECT_EQ(age.Search(At(2024, 1, 11, 21, 21)).text, first.text);
}

TEST(MoonAgeSearch, CountsUpTickByTickToTheLastNewMoon) {
  MoonAge age;
  const QStringList shown = RunSearch(age, At(2024, 1, 21, 20, 57));
  ASSERT_FALSE(age.searching());
  ASSERT_GE(shown.size(), 2);
  EXPECT_EQ(shown.front(), QStringLiteral("0.018445129"));
  EXPECT_LE(shown.size(), 110);
  double previous = 0;
  for (const QString& text : shown) {
    ASSERT_EQ(text.size() - text.indexOf('.') - 1, 9) << text.toStdString();
    const double days = *platform::ReadNumber(text);
    EXPECT_GT(days, previous);
    previous = days;
  }
  EXPECT_NEAR(previous, 10.0, 0.05);
}

TEST(MoonAgeSearch, StartedJustBeforeANewMoonGoesBackAWholeLunation) {
  MoonAge age;
  const QStringList shown = RunSearch(age, At(2024, 1, 11, 19, 0));
  ASSERT_FALSE(age.searching());
  EXPECT_NEAR(platform::ReadNumber(shown.back()).value(), 29.4, 0.5);
}

// The new moon the search finds lies on the day the moon tables give for that month.
TEST(MoonAgeSearch, FindsTheNewMoonDayOfTheTables) {
  struct Case {
    const char* name;
    int year;
    int month;
  };
  const Case cases[] = {{"1995-03", 1995, 3}, {"2003-08", 2003, 8}, {"2012-12", 2012, 12},
                        {"2024-01", 2024, 1}, {"2024-07", 2024, 7}, {"2038-10", 2038, 10}};
  constexpr double kSlack = 0.05;  // days: the search's last steps are about 26 minutes
  for (const Case& c : cases) {
    const auto day = platform::ReadNumber(std::string(moonphase::NewMoonDay(c.year, c.month)));
    ASSERT_TRUE(day) << c.name;
    const int d = static_cast<int>(*day);
    // Start at noon five days after the tabled day; a day past the month's end runs on into
    // the next month in the Julian day.
    const CivilTime start = At(c.year, c.month, d + 5, 12, 0);
    const double dayStart = moonphase::ClockSeconds(At(c.year, c.month, d, 0, 0));
    MoonAge age;
    RunSearch(age, start);
    ASSERT_FALSE(age.searching()) << c.name;
    const double found = moonphase::ClockSeconds(start) - engine::NewMoonSearchAgeDays(age.search()) * 86400;
    EXPECT_GE(found, dayStart - kSlack * 86400) << c.name;
    EXPECT_LT(found, dayStart + (1 + kSlack) * 86400) << c.name;
  }
}

class MoonAgeTick : public ::testing::Test {
 protected:
  // A search ended at 21:20:00 on the day of a new moon.
  MoonAgeTick() { shown_ = age_.Search(kEnd).text; }
  double shownDays() const { return platform::ReadNumber(shown_).value(); }
  void tick(int secondsAfterEnd, const QString& typed = {}) {
    CivilTime now = kEnd;
    now.second += secondsAfterEnd;
    if (!typed.isNull()) shown_ = typed;
    const auto text = age_.Tick(shown_, now);
    ASSERT_TRUE(text);
    shown_ = *text;
  }

  static constexpr CivilTime kEnd{2024, 1, 11, 21, 20, 0, 0};
  MoonAge age_;
  QString shown_;
};

TEST_F(MoonAgeTick, WaitsForTheSearch) {
  MoonAge searching;
  EXPECT_FALSE(searching.Tick(QStringLiteral("1"), kEnd));
  searching.Search(At(2024, 1, 21, 20, 57));
  ASSERT_TRUE(searching.searching());
  EXPECT_FALSE(searching.Tick(QStringLiteral("1"), kEnd));
}

TEST_F(MoonAgeTick, RunsByTheClockNotByTheTicks) {
  const double found = engine::NewMoonSearchAgeDays(age_.search());
  tick(1);
  EXPECT_EQ(shown_, platform::DoubleQText(found + kSecond)) << "the nine-decimal text gives way to the plain one";
  tick(2);
  EXPECT_NEAR(shownDays(), found + 2 * kSecond, 1e-12);
  // Ticks that came late or were lost are made up by the clock.
  tick(60);
  EXPECT_NEAR(shownDays(), found + 60 * kSecond, 1e-12);
  tick(86400 + 60);
  EXPECT_NEAR(shownDays(), found + 1 + 60 * kSecond, 1e-12);
}

TEST_F(MoonAgeTick, TakesUpATypedNumberAndRunsOnOverANonNumber) {
  tick(1);
  tick(2, QStringLiteral(" 12.5 "));
  EXPECT_NEAR(shownDays(), 12.5 + kSecond, 1e-12) << "the typed age stood at the previous tick";
  tick(5);
  EXPECT_NEAR(shownDays(), 12.5 + 4 * kSecond, 1e-12);
  for (const char* text : {"abc", "", "１２", "1e999"}) {
    tick(6, QString::fromUtf8(text));
    EXPECT_NEAR(shownDays(), 12.5 + 5 * kSecond, 1e-12) << text;
  }
}

}  // namespace
