#pragma once

// The twenty-four solar terms and the band rules that every longitude lookup of the
// calendar follows.

#include <array>
#include <cstddef>
#include <span>
#include <string>

namespace engine {

// How a longitude lookup draws its bands (the stored setting SEKKI: 1 or 2).
//  - kExact: the open intervals between the exact period starts, 0 first and 360 last.
//  - kDayBased: for the longitude at 00:00 of a civil day. Every bound but the opening 0 is
//    lowered by kDayBasedLowering, so a day whose midnight lies less than that below a period
//    start already shows the new period, and a first band (360 - kDayBasedLowering, 360)
//    carries the period that holds 0; one band more than the exact table.
// Bounds are strict on both sides, so a longitude on a bound, at or below 0, or at or above
// 360 matches no band, and the lookup gives the empty text.
enum class TermBoundaryMode { kExact = 1, kDayBased = 2 };

// The lowering of the day-based bounds, in degrees of longitude.
inline constexpr double kDayBasedLowering = 1.01456;

// The row (0-based, in the exact table) whose band holds the longitude, or -1.
// exactBounds: the ascending exact bounds of the table, rows + 1 of them, 0 first and 360 last.
int BandRow(std::span<const double> exactBounds, TermBoundaryMode mode, double longitude);

// Bounds 0, step, 2 step, ..., 360 of a table of equal periods.
template <std::size_t Rows>
constexpr std::array<double, Rows + 1> EvenBounds(int step) {
  std::array<double, Rows + 1> bounds{};
  for (std::size_t i = 0; i <= Rows; ++i) bounds[i] = static_cast<double>(static_cast<int>(i) * step);
  return bounds;
}

// Name and description of the term in force: exact bands from the apparent longitude of the
// moment, day-based bands (...OfDay) from the longitude at 00:00 of the civil day.
// Names from 白露 to 啓蟄 end in one blank, as stored.
std::string SolarTermName(double longitude);
std::string SolarTermNameOfDay(double longitude);
std::string SolarTermDescription(double longitude);
std::string SolarTermDescriptionOfDay(double longitude);

}  // namespace engine
