#pragma once

// The year's movement and qi along the bottom of the sky display: the row of the sixty-year
// table for the movement-qi year, which begins when the sun reaches 300 degrees (the Great Cold).

#include <array>
#include <string_view>

namespace sky {

struct YearQiRow {
  std::string_view name;      // 運気干支: the year's stem and branch
  std::string_view movement;  // 歳運: the year's movement, in excess or deficiency
  std::string_view heaven;    // 司天
  std::string_view earth;     // 在泉
};

// Row r = year mod 60 (r = 4 is 甲子).
const std::array<YearQiRow, 60>& YearQiRows();

// The row index for the year `year` (a negative year counts as (year mod 60) + 60, the
// remainder with the sign of the year), the sun's longitude L of the moment and L0 = s11 of
// the year; daysIntoYear counts from 00:00 Japan time on 1 January of the year. From 1 January
// to the Great Cold the previous year's row: L0 ≤ L < 300, in the first half of the year only,
// since the sun returns to L0 before the year ends after a leap day. -1 for L = 0 exactly.
int YearQiIndex(int year, double L, double L0, double daysIntoYear);

}  // namespace sky
