#pragma once

// The moon as the differentiation reads it: the trend from the lit percentage now and a
// moment later, the message on the patient's upright qi, the moon code of the overall rules
// and the new-moon marker. Every band is open: a percentage on a bound holds no line.

#include "grellion2/markeraction.h"

#include <optional>
#include <string>
#include <string_view>

namespace grellion2 {

enum class MoonTrend { Waxing, Waning, Neither };

// The trend from the lit percentage e now and eLater about 36.5 s later: their difference
// rounded to six decimals, below 0 waxing, above 0 waning, 0 neither.
MoonTrend TrendOf(double e, double eLater);

struct MoonMessage {
  std::string_view text;
  bool red = false;  // &H0000C0; otherwise the button-text colour
};

// The last of the fourteen message lines that holds for e, the trend and the thresholds;
// empty when none holds (the field keeps its text).
std::optional<MoonMessage> MoonMessageOf(double e, MoonTrend trend, int newMoonThreshold, int fullMoonThreshold);

// The moon code M of the overall rules: 0 below the new-moon threshold, 1 up to 20, 2 from 20
// to 80, 3 up to the full-moon threshold, 4 above it; the last holding band wins. Empty when
// none holds (the code keeps its value).
std::optional<int> MoonCodeOf(double e, int newMoonThreshold, int fullMoonThreshold);

// The lit percentage as its field shows it, eleven decimals.
std::string LitPercentText(double e);

// The new-moon marker by the threshold against the percentage as the field shows it:
// start below it, stop above it, nothing when equal or when the text reads as no number.
MarkerAction NewMoonMarker(int newMoonThreshold, std::string_view litPercentText);

}  // namespace grellion2
