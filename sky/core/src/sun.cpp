#include "skycore/sun.h"

#include <cmath>

#include "engine/altitude.h"
#include "engine/timebase.h"

namespace sky {

SunPlace SunStep(const TickFrame& f, double ido) {
  const double T = f.time.T;
  SunPlace s;
  s.longitude = sss(T);
  s.distance = ccc(T);
  // 0.005693 degrees (20.49") is the annual aberration, scaled by the distance.
  s.lambda = s.longitude - 0.005693 / s.distance + f.nutation.dpsi;
  s.beta = f.nutation.deps * std::sin(s.longitude * engine::kDeg);
  s.equatorial = ToEquatorial(s.lambda, s.beta, f.eps, Radians::kK);
  s.hourAngle = HourAngle(f.thetaL, s.equatorial.ra);
  s.horizon = ToHorizon(s.equatorial.dec, s.hourAngle, ido, Radians::kK);
  // The sun's radius, 696000 km, over its distance in km.
  s.semiDiameter = engine::AsinDeg(696000 / (149597870 * s.distance));
  s.shownAltitude = engine::RefractionLadderSingle(s.horizon.altitude + s.semiDiameter);
  return s;
}

}  // namespace sky
