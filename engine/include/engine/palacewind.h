#pragma once

// The nine-palace eight-wind row: the outer palace, its wind, the direction the real wind
// blows from and the opposite direction of the void wind, chosen by the sun's longitude in
// eight 45-degree bands from 270 (the winter solstice). The hub and the nine-palace chart
// show the same rows, each spacing the two-character texts its own way.

#include <array>
#include <string>
#include <string_view>

namespace engine {

struct PalaceWindBand {
  double lower;  // the band holds lower < L < upper
  double upper;
  std::string_view palace;     // "叶蟄宮"
  std::string_view wind;       // "大剛風", "凶風"
  std::string_view realWind;   // "北風", "北東風"
  std::string_view voidWind;   // "南風", "南西風"
};

// From the winter solstice on, 45 degrees a band.
inline constexpr std::array<PalaceWindBand, 8> kPalaceWindBands{{
    {270, 315, "叶蟄宮", "大剛風", "北風", "南風"},
    {315, 360, "天留宮", "凶風", "北東風", "南西風"},
    {0, 45, "倉門宮", "嬰児風", "東風", "西風"},
    {45, 90, "陰洛宮", "弱風", "東南風", "北西風"},
    {90, 135, "上天宮", "大弱風", "南風", "北風"},
    {135, 180, "玄委宮", "謀風", "南西風", "北東風"},
    {180, 225, "倉果宮", "剛風", "西風", "東風"},
    {225, 270, "新洛宮", "折風", "北西風", "東南風"},
}};

// How the two-character winds and directions are written:
//  - kPanel (the hub): two blanks between their characters, "凶  風", "北  風";
//  - kChart (the nine-palace chart): one blank in the winds, "凶 風", none in the directions.
// Three-character texts are written as they are.
enum class PalaceWindSpacing { kPanel, kChart };

// The band (0 to 7, in the order above) that holds L, both bounds strict; -1 on a multiple
// of 45 (0 included) and outside 0 to 360.
int PalaceWindBandOf(double longitude);

// Palace, wind, real wind and void wind of L; four empty texts where no band holds L.
std::array<std::string, 4> PalaceWindRow(double longitude, PalaceWindSpacing spacing);

}  // namespace engine
