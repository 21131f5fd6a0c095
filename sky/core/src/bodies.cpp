/*
 * Places the moon and the planets for one tick, from the shared time frame and the sun's place,
 * which must both be worked out first. MoonStep and PlanetStep follow the same path: ecliptic
 * place, corrections, equator, hour angle, horizon. The moon is then shifted to the observer's own
 * spot on the earth, while the planets stay geocentric. The planets' orbits and sizes come from
 * one table, so a single routine serves them all.
 */
#include "skycore/bodies.h"

#include <cmath>

#include "engine/altitude.h"
#include "engine/moon.h"
#include "engine/planets.h"
#include "engine/timebase.h"

namespace sky {

// The short π runs through nearly all of this step, and `thetaLMoon` is the sidereal time formed
// with it. Mixing in `thetaL` or the other radian form would change the last digits.
MoonPlace MoonStep(const TickFrame& f, const SunPlace& sun, double ido) {
  constexpr Radians kShort = Radians::kShortPi;
  const auto sinS = [](double x) { return std::sin(ToRadians(x, kShort)); };
  const auto cosS = [](double x) { return std::cos(ToRadians(x, kShort)); };
  const double T = f.time.T;
  MoonPlace m;
  m.longitude = engine::MoonLongitude(T);
  m.lambda = m.longitude + f.nutation.dpsi;
  m.beta = engine::MoonLatitude(T) + f.nutation.deps * sinS(m.longitude);
  m.equatorial = ToEquatorial(m.lambda, m.beta, f.eps, kShort);
  m.hourAngle = HourAngle(f.thetaLMoon, m.equatorial.ra);

  // Topocentric place: the earth a sphere, the observer on its surface.
  m.parallax = engine::MoonParallax(T);
  const double dec = m.equatorial.dec;
  const double sp = sinS(m.parallax);
  // The moon's direction is a unit vector, and the observer's place is subtracted in units of the
  // moon's distance, sin(parallax). With parallax 1 degree, latitude 0 and the moon overhead, x =
  // 1 - 0.01745 = 0.98255, and `rho` is the same.
  const double x = cosS(dec) * cosS(m.hourAngle) - cosS(ido) * sp;
  const double y = cosS(dec) * sinS(m.hourAngle);
  const double z = sinS(dec) - sinS(ido) * sp;
  m.topHourAngle = engine::QuadrantAtnDeg(y, x);
  m.topDec = engine::QuadrantAtnDeg(z, std::sqrt(x * x + y * y));
  m.rho = std::sqrt(x * x + y * y + z * z);

  m.semiDiameter = engine::AsinDeg(0.27251 * std::sin(m.parallax * engine::kDeg));
  // `rho` is the observer's distance to the moon over the geocentric one, so a moon overhead
  // (`rho` below 1) looks larger. The test keeps a zero `rho` out of the division.
  m.topSemiDiameter = m.rho > 0 ? m.semiDiameter / m.rho : m.semiDiameter;
  m.horizon = ToHorizon(m.topDec, m.topHourAngle, ido, kShort);
  m.shownAltitude = engine::RefractionLadderSingle(m.horizon.altitude + m.topSemiDiameter);
  // Neither longitude carries nutation, which would cancel in the difference anyway.
  m.percent = engine::IlluminatedPercentOfDifference(m.longitude, sun.longitude);
  return m;
}

namespace {

// The rows must stand in the order of the Planet enum's values, because InfoOf indexes by the
// value itself.
constexpr PlanetInfo kPlanets[] = {
    {6052, 0.00484, engine::VenusHelioLongitude, engine::VenusHelioLatitude, engine::VenusRadiusVector},
    {3397, 0.007, engine::MarsHelioLongitude, engine::MarsHelioLatitude, engine::MarsRadiusVector},
    {71492, 0.01298, engine::JupiterHelioLongitude, engine::JupiterHelioLatitude,
     engine::JupiterRadiusVector},
    {60268, 0.01756, engine::SaturnHelioLongitude, engine::SaturnHelioLatitude,
     engine::SaturnRadiusVector},
    {2440, 0.00347, engine::MercuryHelioLongitude, engine::MercuryHelioLatitude,
     engine::MercuryRadiusVector},
};

}  // namespace

const PlanetInfo& InfoOf(Planet p) { return kPlanets[static_cast<int>(p)]; }

// Returns seconds of arc, unlike the degrees of the sun and moon. Venus at 1 astronomical unit:
// 6052 / 149597870 gives about 8.34 seconds.
double PlanetSemiDiameter(double radiusKm, double distanceAu) {
  return engine::AsinDeg(radiusKm / (distanceAu * 149597870)) * 3600;
}

PlanetPlace PlanetStep(Planet planet, const TickFrame& f, const SunPlace& sun, double ido) {
  const auto rad = [](double x) { return x * engine::kDeg; };
  const PlanetInfo& info = InfoOf(planet);
  const double T = f.time.T;
  PlanetPlace p;
  p.planet = planet;
  p.L = info.longitude(T);
  p.B = info.latitude(T);
  p.r = info.radiusVector(T);

  // Geocentric rectangular ecliptic coordinates; the sun, at latitude 0, adds nothing to z.
  const double R = sun.distance;
  const double ls = rad(sun.longitude);
  // The sun as seen from the earth plus the planet as seen from the sun gives the planet as seen
  // from the earth.
  const double x = R * std::cos(ls) + p.r * std::cos(rad(p.B)) * std::cos(rad(p.L));
  const double y = R * std::sin(ls) + p.r * std::cos(rad(p.B)) * std::sin(rad(p.L));
  const double z = p.r * std::sin(rad(p.B));
  // Adding a full turn and dropping the whole part brings a negative angle into 0 to 360: -90
  // gives 0.75, hence 270.
  const double w = engine::QuadrantAtnDeg(y, x) / 360 + 1;
  p.lambda = 360 * (w - engine::Int(w));
  p.beta = engine::QuadrantAtnDeg(z, std::sqrt(x * x + y * y));
  p.distance = std::sqrt(x * x + y * y + z * z);

  // 0.005693 degrees is the constant of aberration (20.49").
  p.lambdaC = p.lambda - 0.005693 * std::cos(rad(p.lambda - sun.longitude)) -
              info.k * std::cos(rad(p.lambda - p.L)) / p.r + f.nutation.dpsi;
  p.betaC = p.beta + f.nutation.deps * std::sin(rad(p.lambda));
  p.equatorial = ToEquatorial(p.lambdaC, p.betaC, f.eps, Radians::kK);
  p.semiDiameter = PlanetSemiDiameter(info.radiusKm, p.distance);
  p.hourAngle = HourAngle(f.thetaL, p.equatorial.ra);
  p.horizon = ToHorizon(p.equatorial.dec, p.hourAngle, ido, Radians::kK);
  return p;
}

}  // namespace sky
