#pragma once

// Fixed tables the five-movements chart shows beside the values of the qi year: the victory
// and revenge of the annual movement, the guest qi of the interval steps and the qi that takes
// revenge on a prevailing qi.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace movementqi {

// The victory-and-revenge pattern of an annual movement, in the order the chart shows it.
enum EffectColumn : std::size_t {
  kWinning = 0,        // 勝気
  kVictorySeason = 1,  // 時位 of the victory
  kSuppressed = 2,     // 鬱気
  kRevenging = 3,      // 復気
  kRevengeSeason = 4,  // 時位 of the revenge
  kErupting = 5,       // 発気
};
using MovementEffects = std::array<std::string, 6>;

// The pattern of one of the ten annual-movement texts ("木運太過" ... "水運不及"); six empty
// texts for any other key, the empty text included. The texts are as stored: the season of
// 水運不及 ends in a plain blank.
MovementEffects AnnualMovementEffects(std::string_view annualMovement);

// The guest qi of steps 1, 2, 4 and 5 of a year with that heaven qi (step 3 carries the heaven
// qi itself and step 6 the earth qi); nothing for a text that is not one of the six qi.
std::optional<std::array<std::string, 4>> IntervalQiTables(std::string_view heavenQi);

// The qi that takes revenge on a prevailing qi: the qi whose phase overcomes its phase, both
// fire qi written as one text "少陰少陽" for metal. The empty text for any other key.
std::string RevengeQiTable(std::string_view qi);

}  // namespace movementqi
