#include "velmora/display.h"

#include "timepoints/eightvessel.h"

namespace velmora {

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
  const std::optional<int> divisor = timepoints::EightMethodDivisor(names.dayStem);
  if (!d.dayStemNumber || !d.dayBranchNumber || !d.hourStemNumber || !d.hourBranchNumber || !divisor) return d;
  d.sum = *d.dayStemNumber + *d.dayBranchNumber + *d.hourStemNumber + *d.hourBranchNumber;
  d.remainder = *d.sum % *divisor;
  d.opening = eightmethod::OpeningAt(VelmoraPairing(), *d.remainder == 0 ? 9 : *d.remainder);
  return d;
}

}  // namespace velmora
