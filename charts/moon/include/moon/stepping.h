#pragma once

// Automatic stepping of the moon's time pad: the date one day or one hour after the one the
// pad holds, on the real calendar, so that a step never lands on a date that does not exist
// (29 February of a common year, 31 April) and never goes back.

#include <optional>

namespace moon {

struct PadStep {
  int year = 2000;
  int month = 1;
  int day = 1;
  int hour = 0;
  bool operator==(const PadStep&) const = default;
};

// Days in a month: February has 29 in leap years, by the Julian rule before 1583 and the
// Gregorian one from 1583, as the day count takes the calendars.
int DaysInMonth(int year, int month);

// The real date a pad's year, month and day stand for: a month outside 1 to 12 counts into the
// years, a day past the month's end (30 February) into the next months, a day of 0 or below back
// into the months before, an hour outside 0 to 23 into the days. Empty when the day lies
// more than some eleven thousand years out or the year would leave the 32-bit range.
std::optional<PadStep> RealDate(int year, int month, int day, int hour = 0);

// One day, and one hour, after the pad's date and hour read as a real date.
std::optional<PadStep> NextDay(int year, int month, int day);
std::optional<PadStep> NextHour(int year, int month, int day, int hour);

}  // namespace moon
