/*
 * Joins a fixed list of place names and zones with the coordinates the platform's observing-place
 * table holds under the same names, and serves the rows whole or by name.
 */
#include "vovi/places.h"

#include "platform/places.h"
#include "skycore/moment.h"

#include <array>
#include <vector>

namespace vovi {

namespace {

struct Row {
  const char* name;
  int zone;
};

// The order here is the order SkyPlaces returns.
constexpr std::array<Row, 7> kRows{{
    {"大阪", sky::kJapanZone},
    {"奈良", sky::kJapanZone},
    {"東京", sky::kJapanZone},
    {"北京", sky::kChinaZone},
    {"太原（華北）", sky::kChinaZone},
    {"那覇", sky::kJapanZone},
    {"札幌", sky::kJapanZone},
}};

std::vector<SkyPlace> Build() {
  std::vector<SkyPlace> places;
  for (const Row& r : kRows) {
    const QString name = QString::fromUtf8(r.name);
    const std::optional<platform::ObservingPlace> p =
        platform::FindObservingPlace(name, platform::ObservingPlaceTable());
    if (!p) continue;  // every row is in the suite's table; the tests hold it there
    places.push_back({name, QString::fromUtf8(p->longitude), QString::fromUtf8(p->latitude), QString::number(r.zone)});
  }
  return places;
}

}  // namespace

std::span<const SkyPlace> SkyPlaces() {
  // Built on the first call and then kept, so the returned span stays valid between calls.
  static const std::vector<SkyPlace> places = Build();
  return places;
}

// The whole name must match exactly: 太原 alone finds nothing, and Combo1_click then leaves the
// fields as they are.
std::optional<SkyPlace> FindSkyPlace(const QString& name) {
  for (const SkyPlace& p : SkyPlaces())
    if (p.name == name) return p;
  return std::nullopt;
}

}  // namespace vovi
