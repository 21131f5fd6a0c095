#include "engine/solarmonth.h"

#include <array>
#include <cmath>
#include <string_view>

#include "engine/solarterms.h"

namespace engine {
namespace {

constexpr std::array<std::string_view, 12> kMonths{
    "正月孟春",
    "二月仲春",
    "三月季春",
    "四月孟夏",
    "五月仲夏",
    "六月季夏",
    "七月孟秋",
    "八月仲秋",
    "九月季秋",
    "十月孟冬",
    "十一月仲冬",
    "十二月季冬",
};

// The month of 345 to 15 degrees straddles 0: it is the first and the last row of the table.
constexpr std::array<double, 14> kMonthBounds{0, 15, 45, 75, 105, 135, 165, 195, 225, 255, 285, 315, 345, 360};
constexpr std::array<int, 13> kMonthOfRow{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0, 1};

std::string MonthText(double longitude, TermBoundaryMode mode) {
  const int row = BandRow(kMonthBounds, mode, longitude);
  if (row < 0) return {};
  return std::string(kMonths[kMonthOfRow[row]]);
}

}  // namespace

std::string SolarMonthName(double longitude) { return MonthText(longitude, TermBoundaryMode::kExact); }

std::string SolarMonthNameOfDay(double longitude) { return MonthText(longitude, TermBoundaryMode::kDayBased); }

std::string SolarMonthDayNumber(double longitude) {
  constexpr double d = kDayBasedLowering;
  const double l0 = longitude;
  // x runs from 0 at the lowered start of the month to 30 at its lowered end. The two rows
  // of the month across 0 count from 345 degrees in their own order of additions.
  double x = 0;
  bool found = false;
  if (360 - d < l0 && l0 < 360) {
    x = ((l0 - 360) + 15) + d;
    found = true;
  }
  if (0 < l0 && l0 < 15 - d) {
    x = (l0 + 15) + d;
    found = true;
  }
  for (int start = 15; start <= 315; start += 30) {
    if (start - d < l0 && l0 < start + 30 - d) {
      x = l0 - start + d;
      found = true;
    }
  }
  if (345 - d < l0 && l0 < 360 - d) {
    x = l0 - 345 + d;
    found = true;
  }
  if (!found) return {};
  const int day = static_cast<int>(std::floor(365.244 * x / 360)) + 1;
  return std::to_string(day);
}

int SolarMonthDayNumberExact(double longitude, TermDayPrecision precision) {
  double whole = 0;
  if (longitude < 15) {
    whole = std::floor(longitude + 15);
  } else if (precision == TermDayPrecision::kSingle) {
    const float q = static_cast<float>((longitude - 15) / 30);
    whole = std::floor(30.0f * (q - std::floor(q)));
  } else {
    const double x = (longitude - 15) / 30;
    whole = std::floor(30 * (x - std::floor(x)));
  }
  return static_cast<int>(whole) + 1;
}

}  // namespace engine
