#pragma once

// The divisions of the civil day that the double-hour clocks count besides the clock hour.

namespace engine {

// The hundredth of the day (刻), counted from 06:00: with t the seconds since midnight,
// Int((t + 64800) / 864) before 06:00 and Int((t - 21600) / 864) from 06:00, so 05:59:59
// is 99, 06:00 is 0 and midnight 75.
int KeOfDay(double secondsSinceMidnight);

}  // namespace engine
