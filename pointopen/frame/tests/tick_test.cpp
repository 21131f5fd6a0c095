#include "pointframe/tick.h"

#include "engine/sexagenary.h"

#include <QDate>

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::CivilTime;
using pointframe::EnteredTimeTick;
using pointframe::RealTimeTick;
using pointframe::Tick;

// The name of a civil day counted on from 甲子, 1 January 2024, by the calendar's own days.
std::string DayName(const QDate& date) {
  const auto n = QDate(2024, 1, 1).daysTo(date);
  return std::string(engine::SexagenaryCycle::kNames[static_cast<std::size_t>((n % 60 + 60) % 60)]);
}

// The day's names and the double hour's, and the clock row, at the moments around midnight
// and 23:00 where the day turns, also at the end of a month, of February and of a year.
TEST(Tick, NamesOfTheDayAndTheDoubleHour) {
  struct Case {
    const char* name;
    CivilTime moment;
    QDate day;  // whose names the tick takes
    const char* hourName;
    const char* branch;
    const char* hour;
    const char* minute;
  };
  const Case cases[] = {
      {"noon of 1 January 2024", {2024, 1, 1, 12, 0, 0, 0}, {2024, 1, 1}, "庚午", "午", "12", "0"},
      {"22:59 keeps the day", {2024, 1, 1, 22, 59, 0, 0}, {2024, 1, 1}, "乙亥", "亥", "22", "59"},
      {"23:00 is the next day's 子", {2024, 1, 1, 23, 0, 0, 0}, {2024, 1, 2}, "丙子", "子", "23", "0"},
      {"23:30 on New Year's Eve is 1 January", {2023, 12, 31, 23, 30, 0, 0}, {2024, 1, 1}, "甲子", "子", "23", "30"},
      {"00:30 of 1 January likewise", {2024, 1, 1, 0, 30, 0, 0}, {2024, 1, 1}, "甲子", "子", "0", "30"},
      {"00:59 is 子", {2024, 1, 1, 0, 59, 0, 0}, {2024, 1, 1}, "甲子", "子", "0", "59"},
      {"01:00 is 丑 of the same day", {2024, 1, 1, 1, 0, 0, 0}, {2024, 1, 1}, "乙丑", "丑", "1", "0"},
      {"23:00 on 31 January is 1 February", {2024, 1, 31, 23, 0, 0, 0}, {2024, 2, 1}, nullptr, "子", "23", "0"},
      {"23:00 on 28 February 2023 is 1 March", {2023, 2, 28, 23, 0, 0, 0}, {2023, 3, 1}, nullptr, "子", "23", "0"},
      {"23:00 on 28 February 2024 is the 29th", {2024, 2, 28, 23, 0, 0, 0}, {2024, 2, 29}, nullptr, "子", "23", "0"},
      {"23:00 on 29 February 2024 is 1 March", {2024, 2, 29, 23, 0, 0, 0}, {2024, 3, 1}, nullptr, "子", "23", "0"},
      {"23:00 on 30 April is 1 May", {2024, 4, 30, 23, 0, 0, 0}, {2024, 5, 1}, nullptr, "子", "23", "0"},
      {"23:59 on New Year's Eve 2024", {2024, 12, 31, 23, 59, 0, 0}, {2025, 1, 1}, nullptr, "子", "23", "59"},
      {"9:05 shows without leading zeros", {2024, 5, 9, 9, 5, 0, 0}, {2024, 5, 9}, nullptr, "巳", "9", "5"},
  };
  for (const Case& c : cases) {
    for (const Tick& t : {RealTimeTick(c.moment), EnteredTimeTick(c.moment)}) {
      const std::string day = DayName(c.day);
      EXPECT_EQ(t.names.dayStem + t.names.dayBranch, day) << c.name;
      if (c.hourName) {
        EXPECT_EQ(t.names.hourStemBranch, c.hourName) << c.name;
      }
      EXPECT_EQ(t.names.hourStem + t.names.hourBranch, t.names.hourStemBranch) << c.name;
      EXPECT_EQ(t.names.hourBranch, c.branch) << c.name;
      EXPECT_EQ(t.branch, c.branch) << c.name;
      EXPECT_EQ(t.hourText, c.hour) << c.name;
      EXPECT_EQ(t.minuteText, c.minute) << c.name;
    }
  }
}

// The 子 hour from 23:00 opens the next day's stem group: on a 甲 day's eve (癸亥 day) it
// is 甲子, not the 壬子 of the 癸 day's own group.
TEST(Tick, TwentyThreeTakesTheNextDaysStemGroup) {
  const Tick eve = RealTimeTick({2023, 12, 31, 23, 0, 0, 0});
  EXPECT_EQ(DayName({2023, 12, 31}), "癸亥");
  EXPECT_EQ(eve.names.hourStemBranch, "甲子");
  EXPECT_EQ(eve.dayKey, RealTimeTick({2024, 1, 1, 0, 0, 0, 0}).dayKey);
}

TEST(Tick, KindMomentAndWhenTheDrawingGoes) {
  const CivilTime at{2024, 1, 1, 12, 0, 0, 250};
  for (int second : {0, 1, 2, 30, 59}) {
    CivilTime m = at;
    m.second = second;
    const Tick real = RealTimeTick(m);
    EXPECT_EQ(real.kind, pointframe::TickKind::RealTime);
    EXPECT_EQ(real.erasesDrawing, second <= 1) << second;
    EXPECT_EQ(real.moment.second, second);
    EXPECT_EQ(real.moment.millisecond, 250);
    const Tick entered = EnteredTimeTick(m);
    EXPECT_EQ(entered.kind, pointframe::TickKind::EnteredTime);
    EXPECT_TRUE(entered.erasesDrawing) << second;
    EXPECT_EQ(entered.moment.second, 0);
    EXPECT_EQ(entered.moment.millisecond, 0);
  }
}

// An hour that is no clock hour has no double hour: the branch and the hour's names are
// empty (the window then leaves their fields), the day's names stay.
TEST(Tick, HourOutsideTheDayHasNoDoubleHour) {
  for (int hour : {-1, 24}) {
    const Tick t = EnteredTimeTick({2024, 1, 1, hour, 0, 0, 0});
    EXPECT_EQ(t.branch, "") << hour;
    EXPECT_EQ(t.names.hourStemBranch + t.names.hourStem + t.names.hourBranch, "") << hour;
    EXPECT_EQ(t.names.dayStem + t.names.dayBranch, "甲子") << hour;
  }
}

}  // namespace
