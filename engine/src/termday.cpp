#include "engine/termday.h"

#include "engine/solarterms.h"
#include "engine/timebase.h"

#include <climits>
#include <cmath>

namespace engine {

namespace {

// For `year`-`month` with from <= D < to, the count becomes D + add.
struct DatedRow {
  int year;
  int month;
  int from;
  int to;
  int add;
  std::string_view name;
};

// Tested in this order; no two rows hold on one date.
constexpr DatedRow kDatedRows[] = {
    {2023, 1, 6, 20, -5, {}},        {2023, 1, INT_MIN, 6, 10, {}},  {2025, 12, 22, 32, -21, {}},
    {2026, 1, 1, 5, 10, {}},         {2027, 10, 24, INT_MAX, -23, {}}, {2027, 11, INT_MIN, 8, 8, {}},
    {2027, 11, 8, 22, -7, {}},       {2031, 11, 7, 8, 9, {}},         {2031, 11, 8, 22, -7, {}},
    // 立夏 and 立秋 begin at 00:18 and 00:17 Japan time on the 6th and the 8th: the 5th and
    // the 7th are still the sixteenth day of 穀雨 and 大暑.
    {2039, 5, 5, 6, 11, "穀雨"},     {2039, 5, 6, 21, -5, {}},        {2039, 8, 7, 8, 9, "大暑"},
    {2039, 8, 8, 23, -7, {}},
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
  return static_cast<int>(Int(365.25 * whole / 365)) + 1;
}

std::optional<int> TermDayLadder(double L0) {
  const auto count = [L0](double start) {
    return static_cast<int>(Int(365.244 * (L0 - start + kDayBasedLowering) / 360)) + 1;
  };
  if (360 - kDayBasedLowering < L0 && L0 < 360) return count(360);
  for (int k = 0; k < 24; ++k) {
    const double lower = k == 0 ? 0.0 : 15.0 * k - kDayBasedLowering;
    if (lower < L0 && L0 < 15.0 * k + 13.98544) return count(15.0 * k);
  }
  return std::nullopt;
}

std::optional<DatedTermDay> DatedTermCorrection(int year, int month, int day) {
  for (const DatedRow& r : kDatedRows)
    if (year == r.year && month == r.month && r.from <= day && day < r.to) return DatedTermDay{day + r.add, r.name};
  return std::nullopt;
}

std::string_view DatedTermName(int year, int month, int day) {
  return year == 2031 && month == 11 && day == 7 ? std::string_view("霜降") : std::string_view();
}

TermOfDay DayBasedTermOfDay(double L0, int year, int month, int day) {
  TermOfDay t{SolarTermNameOfDay(L0), TermDayLadder(L0)};
  if (const std::string_view name = DatedTermName(year, month, day); !name.empty()) t.name = name;
  if (const auto fixed = DatedTermCorrection(year, month, day)) {
    t.day = fixed->day;
    if (!fixed->name.empty()) t.name = fixed->name;
  }
  return t;
}

}  // namespace engine
