#pragma once

// The observing places of the suite's place lists: a name with the longitude and latitude
// texts that picking it writes into the boxes and that are stored as they stand. Every
// window offers the first kOfferedPlaceCount rows, in this order; the moon-phase
// calendar's table carries two rows more that its list does not offer.

#include <QString>

#include <optional>
#include <span>

namespace platform {

struct ObservingPlace {
  const char* name;       // UTF-8
  const char* longitude;  // degrees east, as stored
  const char* latitude;   // degrees north, as stored
};

inline constexpr int kOfferedPlaceCount = 37;

// Every row of the table (the offered ones first).
std::span<const ObservingPlace> ObservingPlaceTable();
// The rows the place lists offer.
std::span<const ObservingPlace> OfferedPlaces();

// The row of exactly that name among `rows`, if there is one.
std::optional<ObservingPlace> FindObservingPlace(const QString& name, std::span<const ObservingPlace> rows);

// The Japanese message refusing a longitude or latitude box whose text does not read as a
// number in single precision (the longitude named first); empty when both read.
QString CoordinateRefusal(const QString& longitude, const QString& latitude);

}  // namespace platform
