#include "skycore/yearqi.h"

#include "engine/movementqi.h"
#include "engine/sexagenary.h"
#include "engine/years.h"

namespace sky {
namespace {

std::array<YearQiRow, 60> BuildRows() {
  std::array<YearQiRow, 60> rows{};
  for (int r = 0; r < 60; ++r) {
    rows[r] = {engine::SexagenaryCycle::kNames[(r + 56) % 60], engine::kAnnualMovementByYear[r % 10],
               engine::kHeavenQiByYear[r % 6], engine::kEarthQiByYear[r % 6]};
  }
  return rows;
}

}  // namespace

const std::array<YearQiRow, 60>& YearQiRows() {
  static const std::array<YearQiRow, 60> rows = BuildRows();
  return rows;
}

int YearQiIndex(int year, double L, double L0, double daysIntoYear) {
  if (year < 0) year = year % 60 + 60;
  const int k = engine::YearTableIndex(year, L, L0, 300);
  // The Great Cold comes in January; half a year on, the year in the field is the one in force.
  constexpr double kHalfYear = 182.5;
  if (k >= 0 && daysIntoYear > kHalfYear) return engine::CivilYearIndex(year);
  return k;
}

}  // namespace sky
