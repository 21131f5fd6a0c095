#include "engine/palacewind.h"

namespace engine {

namespace {

// A text of two characters with `blank` between them; the table's characters are all three
// bytes long in UTF-8, so two characters are six bytes.
std::string Spaced(std::string_view text, std::string_view blank) {
  if (text.size() != 6) return std::string(text);
  std::string spaced(text.substr(0, 3));
  spaced += blank;
  spaced += text.substr(3);
  return spaced;
}

}  // namespace

int PalaceWindBandOf(double longitude) {
  for (std::size_t i = 0; i < kPalaceWindBands.size(); ++i) {
    const PalaceWindBand& b = kPalaceWindBands[i];
    if (b.lower < longitude && longitude < b.upper) return static_cast<int>(i);
  }
  return -1;
}

std::array<std::string, 4> PalaceWindRow(double longitude, PalaceWindSpacing spacing) {
  const int band = PalaceWindBandOf(longitude);
  if (band < 0) return {};
  const PalaceWindBand& b = kPalaceWindBands[static_cast<std::size_t>(band)];
  const std::string_view windBlank = spacing == PalaceWindSpacing::kPanel ? "  " : " ";
  const std::string_view directionBlank = spacing == PalaceWindSpacing::kPanel ? "  " : "";
  return {std::string(b.palace), Spaced(b.wind, windBlank), Spaced(b.realWind, directionBlank),
          Spaced(b.voidWind, directionBlank)};
}

}  // namespace engine
