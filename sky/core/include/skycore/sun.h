#pragma once

// The sun's place of a tick: apparent longitude, right ascension and declination, hour angle,
// altitude and azimuth for the observer, semi-diameter and the shown (refracted upper-limb)
// altitude.

#include "skycore/frame.h"

namespace sky {

struct SunPlace {
  double longitude = 0;     // λ☉ = sss(T), [0, 360)
  double distance = 0;      // R = ccc(T), astronomical units
  double lambda = 0;        // apparent longitude: aberration and nutation
  double beta = 0;
  Equatorial equatorial;    // ra in hours
  double hourAngle = 0;     // degrees, not reduced
  Horizon horizon;          // geometric centre; azimuth Q
  double semiDiameter = 0;  // degrees
  double shownAltitude = 0; // V: upper limb with refraction
};

// `ido` is the observer's latitude in whole degrees.
SunPlace SunStep(const TickFrame& frame, double ido);

}  // namespace sky
