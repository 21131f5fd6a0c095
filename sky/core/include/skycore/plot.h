#pragma once

// The two half-sky pictures: the south half seen facing south (east left, west right) and the
// north half seen facing north (west left, east right), 3105 twips for 90 degrees of azimuth
// and of altitude, the horizon at y = 3105 and the zenith at y = 0. Colours are &HBBGGRR.

#include <cstdint>
#include <optional>

#include "skycore/bodies.h"

namespace sky {

// Twips in a picture's own drawing area, x to the right, y downward, in single precision as
// the drawing calls take them.
struct PlotPoint {
  float x = 0;
  float y = 0;
};

// The plotting azimuth A′ = 270 - Q: 0 west, 90 south, 180 east, 270 north.
double PlotAzimuth(double Q);
// The south picture places every point; the north picture only those with A′ ≥ 180 or A′ ≤ 0.
PlotPoint SouthPoint(double altitude, double Q);
std::optional<PlotPoint> NorthPoint(double altitude, double Q);

// RGB(r, g, b) as &HBBGGRR.
constexpr std::uint32_t Rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b) { return r | (g << 8) | (b << 16); }

// The pictures' background by the sun's shown altitude: black below -10, &H400000 from -10 to
// -5, &HC00000 above -5 up to 0, &HFF8080 above 0 up to 10, &HC0C000 above 10.
std::uint32_t SkyBackground(double sunAltitude);

// A circle of a mark: radius in twips, outline colour; filled with the pictures' black.
struct MarkStyle {
  float radius = 0;
  std::uint32_t colour = 0;
};
inline constexpr MarkStyle kSunMark{30, Rgb(250, 250, 0)};
inline constexpr MarkStyle kMoonMark{30, Rgb(250, 250, 250)};
inline constexpr MarkStyle kStarMark{3, Rgb(250, 250, 250)};
inline constexpr MarkStyle kPoleMark{3, Rgb(250, 0, 0)};
MarkStyle PlanetMark(Planet p);

// A planet's own picture: black, with a disc of radius scale × semi-diameter (seconds of arc)
// at kDiscCentre, in the planet's mark colour, filled with its fill colour.
inline constexpr PlotPoint kDiscCentre{405, 382};
struct DiscStyle {
  int picture = 0;  // the window's picture box
  float width = 0;  // twips
  float height = 0;
  double scale = 0;
  std::uint32_t fill = 0;
};
const DiscStyle& DiscOf(Planet p);

struct PlanetDisc {
  int picture = 0;
  float radius = 0;
  std::uint32_t outline = 0;
  std::uint32_t fill = 0;
};
PlanetDisc DiscFor(Planet p, double semiDiameter);

}  // namespace sky
