#pragma once

// The divisions of the civil day that the double-hour clocks count besides the clock hour.

#include <optional>
#include <string>

namespace engine {

// The double hour (時辰) of a clock hour, 0 (子) to 11 (亥): 23 and 0 are 子, 1 and 2 丑, and
// so on in pairs to 21 and 22, 亥. Empty for anything but the whole numbers 0 to 23 (an
// entered hour of 3.5 names no double hour).
std::optional<int> DoubleHourSlot(double hour);
// The branch naming that double hour ("子" .. "亥"); empty where DoubleHourSlot is.
std::string DoubleHourBranch(double hour);

// The hundredth of the day (刻), counted from 06:00: with t the seconds since midnight,
// Int((t + 64800) / 864) before 06:00 and Int((t - 21600) / 864) from 06:00, so 05:59:59
// is 99, 06:00 is 0 and midnight 75.
int KeOfDay(double secondsSinceMidnight);

}  // namespace engine
