#pragma once

// The moon thresholds of the shared settings: "sinmoon", the lit percentage below which the
// moon counts as new, and "manmoon", the one above which it counts as full. The settings
// keep them as text, as typed in the threshold dialog; every tick reads them as 16-bit whole
// numbers (halves to even: "0.5" reads 0, "99.9" reads 100). A missing text, or one that
// does not read so, reads as its first-run default, 1 and 99.

#include <QString>

#include <cstdint>

namespace grellion2 {

inline constexpr char kNewMoonKey[] = "sinmoon";
inline constexpr char kFullMoonKey[] = "manmoon";

struct MoonThresholds {
  std::int16_t newMoon = 1;
  std::int16_t fullMoon = 99;
};

MoonThresholds ReadMoonThresholds();

// Whether a typed threshold reads as a 16-bit whole number, as the ticks read it; the
// threshold dialog refuses any other text instead of storing it.
bool ThresholdReads(const QString& text);

}  // namespace grellion2
