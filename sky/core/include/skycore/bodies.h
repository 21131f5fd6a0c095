#pragma once

// The moon and the five planets of a tick: geocentric places at T with no light time. The moon
// comes from the engine's lunar series with nutation and a topocentric parallax; a planet is
// the sum of the sun's geocentric and the planet's heliocentric place, then aberration, its
// own longitude term and nutation. Planet altitudes are geometric.

#include <array>

#include "skycore/frame.h"
#include "skycore/sun.h"

namespace sky {

struct MoonPlace {
  double longitude = 0;        // MoonLongitude(T), [0, 360)
  double lambda = 0;           // λ′: with nutation, no aberration
  double beta = 0;             // β′
  Equatorial equatorial;       // ra in hours
  double hourAngle = 0;        // geocentric, degrees
  double parallax = 0;         // horizontal parallax π, degrees
  double topHourAngle = 0;     // H′
  double topDec = 0;           // δ′
  double rho = 0;              // distance from the observer over the geocentric distance
  double semiDiameter = 0;     // geocentric, degrees
  double topSemiDiameter = 0;  // semiDiameter / rho
  Horizon horizon;             // topocentric centre; azimuth Q
  double shownAltitude = 0;    // upper limb with refraction
  double percent = 0;          // illuminated percentage against the sun's sss longitude
};

MoonPlace MoonStep(const TickFrame& frame, const SunPlace& sun, double ido);

// The planets in the order a tick places them.
enum class Planet { kVenus, kMars, kJupiter, kSaturn, kMercury };
inline constexpr std::array<Planet, 5> kPlanetOrder{Planet::kVenus, Planet::kMars, Planet::kJupiter, Planet::kSaturn,
                                                     Planet::kMercury};

struct PlanetInfo {
  double radiusKm = 0;
  double k = 0;  // the planet's own longitude term, degrees times astronomical units
  double (*longitude)(double) = nullptr;  // heliocentric series
  double (*latitude)(double) = nullptr;
  double (*radiusVector)(double) = nullptr;
};
const PlanetInfo& InfoOf(Planet p);

struct PlanetPlace {
  Planet planet = Planet::kVenus;
  double L = 0, B = 0, r = 0;  // heliocentric longitude, latitude, radius vector
  double lambda = 0;           // geocentric longitude, [0, 360)
  double beta = 0;
  double distance = 0;         // Δ, astronomical units
  double lambdaC = 0;          // λ′ with aberration, the own term and nutation; not reduced
  double betaC = 0;            // β′
  Equatorial equatorial;       // ra in hours
  double semiDiameter = 0;     // seconds of arc
  double hourAngle = 0;
  Horizon horizon;             // geometric; azimuth Q
};

// The apparent semi-diameter in seconds of arc of a body of that radius at that distance.
double PlanetSemiDiameter(double radiusKm, double distanceAu);

PlanetPlace PlanetStep(Planet p, const TickFrame& frame, const SunPlace& sun, double ido);

}  // namespace sky
