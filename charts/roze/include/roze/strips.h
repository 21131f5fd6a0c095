#pragma once

// Where roze puts its strips: every strip has twelve pixel rows a day, day n of the common
// year on rows 466 + 12n to 477 + 12n, and the top edge given here puts that day's rows
// between the today lines at y = 237 and 249 of the window.

namespace roze {

constexpr int StripTopForDay(int n) { return -12 * n - 253 + 24; }

}  // namespace roze
