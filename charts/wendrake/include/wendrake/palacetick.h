#pragma once

// wendrake's once-a-second tick: from the clock, the sun's longitude without nutation, the
// solar month and its day by the stored term method, and the nine-palace eight-wind row.

#include "chartcommon/charttick.h"
#include "platform/clock.h"

#include <array>
#include <string>

namespace wendrake {

inline constexpr const char* kTitle = "wendrake　";

// From the wheel's centre, 2800 twips long, in RGB(0, 100, 105), 2 pixels wide.
inline constexpr charts::ChartHand kHand{3300, 3270, 2800, 2, 0, 100, 105};

// The solar month and the day within it.
struct SolarMonthDay {
  std::string month;
  std::string day;
};
// Exact bands of L: the month whose 30-degree band holds L, and its day one a degree.
SolarMonthDay ExactMonthDay(double longitude);
// Day-based bands of this chart's longitude at 00:00 of the date, with the dates that fix the
// term (engine::DayBasedTermOfDay).
SolarMonthDay DayBasedMonthDay(const platform::CivilTime& date);

struct PalaceTickView {
  std::string caption;
  double longitude = 0;        // L, for the hand
  std::string longitudeText;   // Text6
  SolarMonthDay month;         // Text2, Text3
  std::array<std::string, 4> row;  // Text1, Text7, Text8, Text9; all empty on a multiple of 45
};

// termMethod 2 takes the month and day from the longitude at 00:00 of the clock's date; any
// other value from the present longitude's exact bands.
PalaceTickView ComputePalaceTick(const platform::CivilTime& now, double termMethod);

}  // namespace wendrake
