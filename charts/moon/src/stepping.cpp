#include "moon/stepping.h"

#include <cstdint>
#include <limits>

namespace moon {

namespace {

bool Leap(std::int64_t year) {
  const auto divisible = [year](int n) { return year % n == 0; };  // sign does not matter for 0
  if (year < 1583) return divisible(4);
  return divisible(4) && (!divisible(100) || divisible(400));
}

int Days(std::int64_t year, int month) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && Leap(year) ? 29 : kDays[month - 1];
}

constexpr std::int64_t kFarthestDay = 1 << 22;

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

int DaysInMonth(int year, int month) {
  if (month < 1 || month > 12) return 0;
  return Days(year, month);
}

std::optional<PadStep> RealDate(int year, int month, int day, int hour) {
  // Hours and months first fold into days and years, then the day walks the months.
  std::int64_t d = static_cast<std::int64_t>(day) + FloorDiv(hour, 24);
  const std::int64_t h = hour - 24 * FloorDiv(hour, 24);
  std::int64_t y = static_cast<std::int64_t>(year) + FloorDiv(month - 1, 12);
  int m = static_cast<int>(month - 1 - 12 * FloorDiv(month - 1, 12)) + 1;
  // The walk goes a month at a time; a pad's 16-bit day is some ninety years at most.
  if (d > kFarthestDay || d < -kFarthestDay) return std::nullopt;
  while (d > Days(y, m)) {
    d -= Days(y, m);
    if (++m > 12) {
      m = 1;
      ++y;
    }
  }
  while (d < 1) {
    if (--m < 1) {
      m = 12;
      --y;
    }
    d += Days(y, m);
  }
  if (y > std::numeric_limits<int>::max() || y < std::numeric_limits<int>::min()) return std::nullopt;
  return PadStep{static_cast<int>(y), m, static_cast<int>(d), static_cast<int>(h)};
}

std::optional<PadStep> NextDay(int year, int month, int day) {
  const auto today = RealDate(year, month, day);
  if (!today) return std::nullopt;
  return RealDate(today->year, today->month, today->day + 1);
}

std::optional<PadStep> NextHour(int year, int month, int day, int hour) {
  const auto now = RealDate(year, month, day, hour);
  if (!now) return std::nullopt;
  return RealDate(now->year, now->month, now->day, now->hour + 1);
}

}  // namespace moon
