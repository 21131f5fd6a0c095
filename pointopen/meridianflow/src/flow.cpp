/*
 * Both lookups scan kFlow in order and return the index of the first matching row, or nullopt.
 */
#include "meridianflow/flow.h"

namespace meridianflow {

// Compared exactly, so 14.5 finds no place.
std::optional<int> FlowPlaceOfHour(double hour) {
  for (std::size_t i = 0; i < kFlow.size(); ++i)
    for (int h : kFlow[i].hours)
      if (hour == h) return static_cast<int>(i);
  return std::nullopt;
}

std::optional<int> FlowPlaceOfMeridian(std::string_view meridian) {
  for (std::size_t i = 0; i < kFlow.size(); ++i)
    if (kFlow[i].meridian == meridian) return static_cast<int>(i);
  return std::nullopt;
}

}  // namespace meridianflow
