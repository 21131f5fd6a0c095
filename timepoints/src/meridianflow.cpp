#include "timepoints/meridianflow.h"

#include "engine/dayparts.h"

namespace timepoints {

std::optional<int> FlowPlaceOfHour(double hour) {
  // The flow starts at 寅, the third double hour of the day.
  const std::optional<int> slot = engine::DoubleHourSlot(hour);
  if (!slot) return std::nullopt;
  return (*slot + 10) % 12;
}

std::optional<int> FlowPlaceOfMeridian(std::string_view meridian) {
  for (std::size_t i = 0; i < kFlow.size(); ++i)
    if (kFlow[i].meridian == meridian) return static_cast<int>(i);
  return std::nullopt;
}

}  // namespace timepoints
