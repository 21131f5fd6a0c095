/*
 * Works out which solar term and month a day belongs to and its day count within them.
 * DayBasedTermOfBands derives everything from one longitude; DayBasedTermOfDay starts from that
 * result, then overrides the count, and on a few dates the whole term, from fixed tables.
 * TermDayExact is a separate count that uses unlowered 15-degree boundaries.
 */
#include "engine/termday.h"

#include "engine/solarmonth.h"
#include "engine/solarterms.h"
#include "engine/timebase.h"

#include <climits>
#include <cmath>
#include <string>
#include <string_view>

namespace engine {

namespace {

// For `year`-`month` with from <= D < to, the count becomes D + add.
struct DatedRow {
  int year;
  int month;
  // The range is half-open; INT_MIN or INT_MAX leaves that side unbounded within the month.
  int from;
  int to;
  int add;
};

// Tested in this order; no two rows hold on one date.
constexpr DatedRow kDatedRows[] = {
    {2023, 1, 6, 20, -5},        {2023, 1, INT_MIN, 6, 10},  {2025, 12, 22, 32, -21}, {2026, 1, 1, 5, 10},
    {2027, 10, 24, INT_MAX, -23}, {2027, 11, INT_MIN, 8, 8}, {2027, 11, 8, 22, -7},   {2031, 11, 7, 8, 9},
    {2031, 11, 8, 22, -7},       {2039, 5, 5, 6, 11},        {2039, 5, 6, 21, -5},    {2039, 8, 7, 8, 9},
    {2039, 8, 8, 23, -7},
};

// The days that belong to the term before, with its name as they show it.
struct DayOfTermBefore {
  int year;
  int month;
  int day;
  std::string_view name;
};
constexpr DayOfTermBefore kDaysOfTermBefore[] = {
    {2031, 11, 7, "霜降"},
    {2039, 5, 5, "穀雨"},
    {2039, 8, 7, "大暑"},
};

}  // namespace

int TermDayExact(double longitude, TermDayPrecision precision) {
  double whole = 0;
  if (precision == TermDayPrecision::kSingle) {
    const float q = static_cast<float>(longitude / 15);
    whole = std::floor(15.0f * (q - std::floor(q)));
  } else {
    const double f = longitude / 15 - Int(longitude / 15);
    whole = Int(15 * f);
  }
  // whole runs from 0 to 14, and 365.25 * 14 / 365 is 14.01, so the count runs from 1 to 15.
  return static_cast<int>(Int(365.25 * whole / 365)) + 1;
}

std::optional<int> TermDayLadder(double L0) {
  const auto count = [L0](double start) {
    return static_cast<int>(Int(365.244 * (L0 - start + kDayBasedLowering) / 360)) + 1;
  };
  // The slice just below 360 already belongs to the term that starts at 0, so it counts from 360
  // as that term's start.
  if (360 - kDayBasedLowering < L0 && L0 < 360) return count(360);
  for (int k = 0; k < 24; ++k) {
    const double lower = k == 0 ? 0.0 : 15.0 * k - kDayBasedLowering;
    // Both ends are open: a longitude exactly on a bound matches no term.
    if (lower < L0 && L0 < 15.0 * k + 13.98544) return count(15.0 * k);
  }
  return std::nullopt;
}

std::optional<int> DatedTermCorrection(int year, int month, int day) {
  // 5 January 2023 gives 5 + 10 = 15 and the 6th gives 6 - 5 = 1.
  for (const DatedRow& r : kDatedRows)
    if (year == r.year && month == r.month && r.from <= day && day < r.to) return day + r.add;
  return std::nullopt;
}

TermOfDay DayBasedTermOfBands(double L0) {
  return {SolarTermNameOfDay(L0), SolarTermDescriptionOfDay(L0), TermDayLadder(L0), SolarMonthNameOfDay(L0),
          SolarMonthDayNumber(L0)};
}

TermOfDay DayBasedTermOfDay(double L0, int year, int month, int day,
                            const std::function<double()>& longitudeAtMidnightOfDayBefore) {
  TermOfDay t = DayBasedTermOfBands(L0);
  // A dated row wins even when the ladder found no count.
  if (const auto fixed = DatedTermCorrection(year, month, day)) t.day = fixed;
  for (const DayOfTermBefore& d : kDaysOfTermBefore) {
    if (year != d.year || month != d.month || day != d.day) continue;
    // The callback runs only on the listed dates, so other days never pay for the second
    // longitude.
    const double before = longitudeAtMidnightOfDayBefore();
    t.name = d.name;
    t.description = SolarTermDescriptionOfDay(before);
    t.month = SolarMonthNameOfDay(before);
    const std::string monthDayBefore = SolarMonthDayNumber(before);
    // The month day continues from the day before. Empty text is passed on as it is because
    // std::stoi would throw on it.
    t.monthDay = monthDayBefore.empty() ? monthDayBefore : std::to_string(std::stoi(monthDayBefore) + 1);
  }
  return t;
}

}  // namespace engine
