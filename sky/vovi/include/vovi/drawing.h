#pragma once

// The sky display's pictures: the two half-sky pictures and the planets' discs drawn from a
// tick's description, the thirty stored moon pictures, and the window's icon. Coordinates and
// radii are twips, 15 to a pixel; every picture is drawn at the device pixel ratio it is given.

#include "skycore/tick.h"

#include <QImage>
#include <QSize>

#include <cstdint>
#include <span>
#include <vector>

namespace vovi {

// The pen of the half-sky marks, in pixels.
inline constexpr double kMarkPenPixels = 3;

// A half-sky picture of `size` pixels: the background, then each dot in order as a circle of
// its radius with a 3-pixel outline in its colour, filled black. A later dot covers an
// earlier one; a dot outside the picture is simply not seen.
QImage HalfSkyImage(const QSize& size, qreal dpr, std::uint32_t background, std::span<const sky::SkyDot> dots);

// What a half-sky picture looks like, to a quarter of a device pixel: two ticks whose keys are
// equal draw the same picture, so the second need not draw at all.
std::vector<std::int64_t> HalfSkyKey(const QSize& size, qreal dpr, std::uint32_t background,
                                     std::span<const sky::SkyDot> dots);

// A planet's own picture: black, with the disc at sky::kDiscCentre in its outline colour (one
// pixel) and fill colour.
QImage PlanetDiscImage(const QSize& size, qreal dpr, const sky::PlanetDisc& disc);
std::vector<std::int64_t> PlanetDiscKey(const QSize& size, qreal dpr, const sky::PlanetDisc& disc);

// The stored moon pictures 9 to 38, 59 x 60 pixels: 9 the dark new moon, 10 to 23 waxing lit
// from the right, 24 full, 25 to 38 waning lit from the left. Each shows the middle of its
// band of elongations (the new and the full moon their exact phases).
inline constexpr int kFirstStoredMoon = 9;
inline constexpr int kLastStoredMoon = 38;
inline constexpr QSize kStoredMoonSize{59, 60};
double StoredMoonElongation(int picture);
// A null image for a number outside 9 to 38.
QImage StoredMoonImage(int picture, qreal dpr);

}  // namespace vovi
