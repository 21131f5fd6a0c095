#pragma once

// The palaces of the eight methods: the eight trigram palaces of the nine-palace diagram
// and its centre, by their numbers in the magic square (一 坎 .. 九 離, 五 the centre), and
// what a method opens at one of them: the extraordinary vessel a program pairs with the
// palace and the vessel's open point.

#include "timepoints/eightvessel.h"

#include <array>
#include <optional>
#include <string>

namespace eightmethod {

inline constexpr int kCentrePalace = 5;

// The name the programs show for a palace: "坎一", "坤二", "震三", "巽四", "五寄坤位" (the
// centre lodges with 坤), "乾六", "兌七", "艮八", "離九"; empty outside 1 to 9.
std::string PalaceName(int palace);

// A program's pairing of the palaces with the vessels, by palace number ([0] for 一 坎
// .. [8] for 九 離); the centre's entry is the vessel it borrows from 坤.
using Pairing = std::array<timepoints::EightVessel, 9>;

struct Opening {
  int palace = 0;
  std::string palaceName;
  timepoints::EightVessel vessel{};
  std::string point;

  bool operator==(const Opening&) const = default;
};

// The opening at a palace by a pairing; empty outside 1 to 9.
std::optional<Opening> OpeningAt(const Pairing& pairing, int palace);

}  // namespace eightmethod
