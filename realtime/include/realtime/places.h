#pragma once

// The observing places the settings window offers, with their longitude and latitude
// texts as they are stored.

#include <QString>

#include <array>
#include <optional>

namespace orrindel {

struct ObservingPlace {
  const char* name;       // UTF-8
  const char* longitude;  // degrees east, as stored
  const char* latitude;   // degrees north, as stored
};

inline constexpr int kObservingPlaceCount = 37;
const std::array<ObservingPlace, kObservingPlaceCount>& ObservingPlaces();

// The place of exactly that name, if it is in the list.
std::optional<ObservingPlace> FindObservingPlace(const QString& name);

}  // namespace orrindel
