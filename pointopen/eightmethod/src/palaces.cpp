/*
 * Looks up a palace's name in a fixed table and its vessel in the caller's pairing; the point
 * follows from the vessel.
 */
#include "eightmethod/palaces.h"

#include <string_view>

namespace eightmethod {

std::string PalaceName(int palace) {
  static constexpr std::array<std::string_view, 9> kNames{"坎一", "坤二", "震三",  "巽四", "五寄坤位",
                                                          "乾六", "兌七", "艮八", "離九"};
  if (palace < 1 || palace > 9) return {};
  return std::string(kNames[static_cast<std::size_t>(palace - 1)]);
}

std::optional<Opening> OpeningAt(const Pairing& pairing, int palace) {
  if (palace < 1 || palace > 9) return std::nullopt;
  // Palaces count from 1 and the array from 0, so palace 7 reads entry 6; the check above keeps
  // the index within 0 to 8.
  const timepoints::EightVessel vessel = pairing[static_cast<std::size_t>(palace - 1)];
  return Opening{palace, PalaceName(palace), vessel, timepoints::VesselOpeningPoint(vessel)};
}

}  // namespace eightmethod
