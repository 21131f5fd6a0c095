/*
 * Holds a fixed table of place names with their coordinates as text, finds a row by name, and
 * checks typed coordinates. The offered places are the leading part of the same table, not a list
 * of their own.
 */
#include "platform/places.h"

#include "platform/basic.h"

#include <array>

namespace platform {

namespace {
// Row order matters: moving a row across the kOfferedPlaceCount boundary changes what is offered.
constexpr std::array<ObservingPlace, 39> kPlaces{{
    {"大阪", "135.29", "34.39"},
    {"奈良", "135.5", "34.41"},
    {"東京", "139.8", "35.7"},
    {"那覇", "127.4", "26.13"},
    {"札幌", "141.21", "43.4"},
    {"西宮", "135.15", "34.7"},
    {"神戸", "135.11", "34.41"},
    {"名古屋", "136.55", "35.1"},
    {"福岡", "130.24", "33.35"},
    {"京都", "135.44", "35.01"},
    {"富山", "137.12", "36.42"},
    {"津", "136.31", "34.44"},
    {"函館", "140.45", "41.49"},
    {"青森", "140.46", "40.49"},
    {"仙台", "140.54", "38.16"},
    {"福島市", "140.28", "37.45"},
    {"新潟", "139.03", "37.55"},
    {"長野", "138.12", "36.4"},
    {"福井", "136.14", "36.03"},
    {"浜松", "137.43", "34.42"},
    {"静岡", "138.24", "34.58"},
    {"鳥取", "134.14", "35.29"},
    {"広島", "132.28", "34.24"},
    {"岡山", "133.55", "34.39"},
    {"和歌山", "135.1", "34.14"},
    {"長崎", "129.52", "32.44"},
    {"鹿児島", "130.33", "31.34"},
    {"宮崎", "131.25", "31.55"},
    {"高知", "133.32", "33.33"},
    {"徳島", "134.35", "34.04"},
    {"松山", "132.47", "33.5"},
    {"横浜", "139.39", "35.26"},
    {"熊本", "130.43", "32.49"},
    {"金沢", "136.39", "36.33"},
    {"甲府", "138.33", "35.4"},
    {"下関", "130.56", "33.57"},
    {"高松", "134.03", "34.19"},
    {"北京", "116.17", "39.56"},
    {"太原（華北）", "112.33", "37.47"},
}};
// Taking more leading rows than the table has would be undefined, so a count too large stops the
// build.
static_assert(kOfferedPlaceCount <= static_cast<int>(kPlaces.size()));
}  // namespace

std::span<const ObservingPlace> ObservingPlaceTable() { return kPlaces; }

std::span<const ObservingPlace> OfferedPlaces() { return ObservingPlaceTable().first(kOfferedPlaceCount); }

// The match is exact, with no trimming, and covers only the rows passed in: a place beyond the
// offered ones is not found among them.
std::optional<ObservingPlace> FindObservingPlace(const QString& name, std::span<const ObservingPlace> rows) {
  for (const ObservingPlace& p : rows) {
    if (name == QString::fromUtf8(p.name)) return p;
  }
  return std::nullopt;
}

// An empty result means both read as numbers; no range is checked. Longitude goes first, so when
// both fail only its message is returned.
QString CoordinateRefusal(const QString& longitude, const QString& latitude) {
  if (!ReadSingle(longitude)) return QStringLiteral("経度が数値ではありません。数値を入力してください。");
  if (!ReadSingle(latitude)) return QStringLiteral("緯度が数値ではありません。数値を入力してください。");
  return {};
}

}  // namespace platform
