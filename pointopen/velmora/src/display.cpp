/*
 * Turns a tick's names into numbers, their sum and remainder, and the palace that the remainder
 * opens.
 */
#include "velmora/display.h"

#include "timepoints/eightvessel.h"

namespace velmora {

// Slot palace - 1 holds a palace's vessel, so palace 9 asks for remainder 0 and fills slot 8. The
// dereference relies on a vessel for each remainder from 0 to 8.
eightmethod::Pairing VelmoraPairing() {
  eightmethod::Pairing pairing{};
  // Remainder 0 is the ninth palace.
  for (int palace = 1; palace <= 9; ++palace)
    pairing[static_cast<std::size_t>(palace - 1)] = *timepoints::RemainderVessel(palace % 9);
  return pairing;
}

Display VelmoraDisplay(const pointframe::TickNames& names) {
  Display d;
  d.dayName = names.dayStem + names.dayBranch;
  d.dayStem = names.dayStem;
  d.hourName = names.hourStemBranch;
  d.dayBranch = names.dayBranch;
  d.hourStem = names.hourStem;
  d.hourBranch = names.hourBranch;
  d.dayStemNumber = timepoints::DayStemNumber(names.dayStem);
  d.dayBranchNumber = timepoints::DayBranchNumber(names.dayBranch);
  d.hourStemNumber = timepoints::HourStemNumber(names.hourStem);
  d.hourBranchNumber = timepoints::HourBranchNumber(names.hourBranch);
  d.sum = timepoints::EightMethodSum(names.dayStem, names.dayBranch, names.hourStem, names.hourBranch);
  d.remainder = timepoints::EightMethodRemainder(names.dayStem, names.dayBranch, names.hourStem, names.hourBranch);
  // Tests presence, not value: remainder 0 is a result and opens palace 9, as there is no palace
  // 0.
  if (d.remainder) d.opening = eightmethod::OpeningAt(VelmoraPairing(), *d.remainder == 0 ? 9 : *d.remainder);
  return d;
}

}  // namespace velmora
