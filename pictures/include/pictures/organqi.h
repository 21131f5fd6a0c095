#pragma once

// The seasonal chart of the organs' qi: the solar year as a circle, with the earth phase and
// the spleen at the centre, then the four outer phases with their organs and typical
// disorders, the seasons with the earth-phase days before each season's start, the twelve
// civil months, and an outer ring of the weather systems of the chosen region. The summer
// solstice is at the top, the winter solstice at the bottom, the spring equinox on the left
// and the autumn equinox on the right: the sun's longitude L lies in the direction
// (-cos L, -sin L) from the centre, so a hand drawn that way points at the current season.

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>

class QPainter;

namespace pictures {

enum class OrganQiRegion { kHonshu, kOkinawa, kHokkaido };

// The picture's size in pixels and the circle's centre in it (4950, 4000 twips).
inline constexpr QSize kOrganQiSize{700, 553};
inline constexpr QPointF kOrganQiCentre{330.0, 4000.0 / 15};

// The rings' outer radii in pixels of the 700 x 553 picture, from the centre out.
struct OrganQiRings {
  static constexpr double kEarth = 46;
  static constexpr double kPhases = 118;
  static constexpr double kSeasons = 142;
  static constexpr double kMonths = 172;
  static constexpr double kWeather = 214;
};

// Draws the chart filling box (scaled from 700 x 553).
void DrawOrganQiChart(QPainter& painter, const QRectF& box, OrganQiRegion region);
// The chart at 700 x 553 logical pixels for a device pixel ratio: an image of that size
// times the ratio, the ratio set on it.
QImage OrganQiChartPicture(OrganQiRegion region, qreal devicePixelRatio = 1);

}  // namespace pictures
