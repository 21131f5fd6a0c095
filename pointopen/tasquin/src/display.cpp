/*
 * Finds what the double hour's stem opens: the stem gives a vessel, and the pairing is then
 * searched for the palace holding it.
 */
#include "tasquin/display.h"

#include "timepoints/eightvessel.h"

namespace tasquin {

using timepoints::EightVessel;

eightmethod::Pairing TasquinPairing() {
  return {EightVessel::Dai,     EightVessel::YangQiao, EightVessel::YangWei, EightVessel::Du,    EightVessel::YangQiao,
          EightVessel::Chong,   EightVessel::YinQiao,  EightVessel::YinWei,  EightVessel::Ren};
}

Display TasquinDisplay(const pointframe::TickNames& names) {
  Display d;
  d.hourName = names.hourStemBranch;
  d.hourStem = names.hourStem;
  const std::optional<EightVessel> vessel = timepoints::HourStemVessel(names.hourStem);
  if (!vessel) return d;
  const eightmethod::Pairing pairing = TasquinPairing();
  // Palaces 2 and 5 both hold YangQiao and the last match wins, so without the centre test 乙 would
  // open 5.
  for (int palace = 1; palace <= 9; ++palace)
    if (palace != eightmethod::kCentrePalace && pairing[static_cast<std::size_t>(palace - 1)] == *vessel)
      d.opening = eightmethod::OpeningAt(pairing, palace);
  return d;
}

}  // namespace tasquin
