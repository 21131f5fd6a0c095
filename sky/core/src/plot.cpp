#include "skycore/plot.h"

#include <algorithm>

namespace sky {
namespace {

// A coordinate far outside the picture stays far outside it, and stays a number a single can
// hold (a pole mark's altitude is whatever number the latitude field holds).
float Coordinate(double twips) {
  constexpr double kFar = 1e9;
  return static_cast<float>(std::clamp(twips, -kFar, kFar));
}

float PlotY(double altitude) { return Coordinate(3105 * (1 - altitude / 90)); }

constexpr MarkStyle kPlanetMarks[] = {
    {5, Rgb(250, 250, 250)},  // Venus
    {5, Rgb(250, 0, 250)},    // Mars
    {5, Rgb(5, 207, 106)},    // Jupiter
    {5, Rgb(159, 119, 5)},    // Saturn
    {5, Rgb(92, 244, 249)},   // Mercury
};

constexpr DiscStyle kDiscs[] = {
    {6, 870, 825, 12, 0xFFFFFF},  // Venus
    {4, 870, 825, 42, 0x0000C0},  // Mars
    {3, 870, 825, 15.2, 0x00C000},  // Jupiter
    {5, 870, 825, 38, 0x0040C0},  // Saturn
    {7, 825, 825, 68, 0x808000},  // Mercury
};

}  // namespace

double PlotAzimuth(double Q) { return 270 - Q; }

PlotPoint SouthPoint(double altitude, double Q) {
  return {Coordinate(3105 * (2 - PlotAzimuth(Q) / 90)), PlotY(altitude)};
}

std::optional<PlotPoint> NorthPoint(double altitude, double Q) {
  const double a = PlotAzimuth(Q);
  if (a >= 180) return PlotPoint{Coordinate(3105 * (360 - a) / 90), PlotY(altitude)};
  if (a <= 0) return PlotPoint{Coordinate(3105 * (-a) / 90), PlotY(altitude)};
  return std::nullopt;
}

std::uint32_t SkyBackground(double h) {
  if (h < -10) return 0x000000;
  if (h <= -5) return 0x400000;
  if (h <= 0) return 0xC00000;
  if (h <= 10) return 0xFF8080;
  return 0xC0C000;
}

MarkStyle PlanetMark(Planet p) { return kPlanetMarks[static_cast<int>(p)]; }

const DiscStyle& DiscOf(Planet p) { return kDiscs[static_cast<int>(p)]; }

PlanetDisc DiscFor(Planet p, double semiDiameter) {
  const DiscStyle& d = DiscOf(p);
  return {d.picture, Coordinate(d.scale * semiDiameter), PlanetMark(p).colour, d.fill};
}

}  // namespace sky
