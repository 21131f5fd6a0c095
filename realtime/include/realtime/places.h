#pragma once

// The observing places the settings window offers, with their longitude and latitude
// texts as they are stored: the suite's shared list.

#include "platform/places.h"

#include <QString>

#include <optional>
#include <span>

namespace orrindel {

using ObservingPlace = platform::ObservingPlace;

inline constexpr int kObservingPlaceCount = platform::kOfferedPlaceCount;
inline std::span<const ObservingPlace> ObservingPlaces() { return platform::OfferedPlaces(); }

// The offered place of exactly that name, if it is in the list.
inline std::optional<ObservingPlace> FindObservingPlace(const QString& name) {
  return platform::FindObservingPlace(name, platform::OfferedPlaces());
}

}  // namespace orrindel
