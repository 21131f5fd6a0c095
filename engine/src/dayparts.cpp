/*
 * Turns a whole hour into one of twelve two-hour slots and its branch name, and a time t into a
 * count that restarts at 21600.
 */
#include "engine/dayparts.h"

#include "engine/sexagenary.h"

#include <cmath>
#include <cstddef>

namespace engine {

std::optional<int> DoubleHourSlot(double hour) {
  if (!(hour >= 0 && hour <= 23) || hour != std::floor(hour)) return std::nullopt;
  // Hour 23 gives 24 / 2 % 12 = 0, the slot of hour 0.
  return (static_cast<int>(hour) + 1) / 2 % 12;
}

std::string DoubleHourBranch(double hour) {
  const std::optional<int> slot = DoubleHourSlot(hour);
  if (!slot) return {};
  return std::string(SexagenaryCycle::kBranches[static_cast<std::size_t>(*slot)]);
}

int KeOfDay(double t) {
  // t = 0 gives 75; t = 21600 gives 0.
  const double ke = t < 21600 ? std::floor((t + 64800) / 864) : std::floor((t - 21600) / 864);
  return static_cast<int>(ke);
}

}  // namespace engine
