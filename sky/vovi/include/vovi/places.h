#pragma once

// The sky display's place list: seven of the suite's observing places, each with the zone the
// display computes in (9 Japan, 8 China). The names and coordinates are the suite's shared rows.

#include <QString>

#include <optional>
#include <span>

namespace vovi {

struct SkyPlace {
  QString name;
  QString longitude;  // degrees east, as the place list stores it
  QString latitude;   // degrees north
  QString zone;       // "9" or "8"
};

// The rows in the order the list offers them.
std::span<const SkyPlace> SkyPlaces();

// The row of exactly that name, if the list has one.
std::optional<SkyPlace> FindSkyPlace(const QString& name);

}  // namespace vovi
