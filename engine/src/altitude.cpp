#include "engine/altitude.h"

#include <cmath>

#include "engine/moon.h"
#include "engine/sun.h"
#include "engine/timebase.h"

namespace engine {
namespace {

// The moon's frame and the nutation arguments take pi to nine digits; the sun's frame takes kDeg.
double ShortPiRadians(double x) { return x * 3.14159265 / 180; }

constexpr double Dms(double degrees, double minutes, double seconds) {
  return degrees + minutes / 60 + seconds / 3600;
}

struct Rung {
  double edge;     // altitude before refraction from which the rung applies
  double minutes;  // correction, whole minutes and seconds of arc
  double seconds;
};

// Highest rung first: the first edge reached wins.
constexpr Rung kLadder[] = {
    {Dms(3, 48, 13), 11, 47},
    {Dms(2, 45, 33), 14, 27},
    {Dms(1, 41, 33), 18, 27},
    {Dms(0, 35, 16), 24, 44},
    {-Dms(0, 35, 22), 35, 22},
};

}  // namespace

double RefractionLadder(double x) {
  for (const Rung& r : kLadder)
    if (x >= r.edge) return (x + r.minutes / 60) + r.seconds / 3600;
  return x;
}

double RefractionLadderSingle(double x) {
  for (const Rung& r : kLadder) {
    const float edge = static_cast<float>(r.edge);
    const float correction = static_cast<float>(r.minutes / 60 + r.seconds / 3600);
    if (x >= edge) return x + correction;
  }
  return x;
}

BodyPlace SunPlace(double T) {
  BodyPlace p;
  p.lambda = SunApparentLongitude(T);
  p.distance = SunDistance(T);
  return p;
}

BodyPlace MoonPlace(double T) {
  BodyPlace p;
  p.lambda = MoonLongitude(T);
  p.beta = MoonLatitude(T);
  p.parallax = MoonParallax(T);
  return p;
}

AltitudeFrame RunAltitudeFrame(Body body, const BodyPlace& place, double T, double hour, double minute,
                               double second, const Observer& observer, SiderealForm sidereal,
                               ParallaxLatitude parallaxLatitude) {
  const bool sun = body == Body::kSun;
  const auto rad = [sun](double x) { return sun ? x * kDeg : ShortPiRadians(x); };
  const double lo = observer.longitude;
  const double phi = rad(observer.latitude);

  AltitudeFrame f;
  f.body = body;
  f.T = T;
  f.place = place;

  // 4. Nutation, the two leading terms.
  f.om = 125.04 * 3.14159265 / 180 - (1934.136 * 3.14159265 / 180) * T;
  f.l2 = 200.93 * 3.14159265 / 180 + (72001.539 * 3.14159265 / 180) * T;
  f.dpsi = -0.00478 * std::sin(f.om) + 0.00037 * std::sin(f.l2);
  f.deps = 0.00256 * std::cos(f.om) + 0.00016 * std::cos(f.l2);

  // 5. Apparent ecliptic place; the sun's with the aberration.
  if (sun) {
    f.lambdaA = (place.lambda - 0.005693 / place.distance) + f.dpsi;
    f.betaA = 0 + f.deps * std::sin(rad(place.lambda));
  } else {
    f.lambdaA = place.lambda + f.dpsi;
    f.betaA = place.beta + f.deps * std::sin(rad(place.lambda));
  }

  // 6. True obliquity.
  f.eps = (23.43929 - 0.013004 * T) + f.deps;

  // Each sine and cosine is taken once and reused by the steps that need it.
  const double sinLambdaA = std::sin(rad(f.lambdaA)), cosLambdaA = std::cos(rad(f.lambdaA));
  const double sinBetaA = std::sin(rad(f.betaA)), cosBetaA = std::cos(rad(f.betaA));
  const double sinEps = std::sin(rad(f.eps)), cosEps = std::cos(rad(f.eps));
  const double sinPhi = std::sin(phi), cosPhi = std::cos(phi);

  // 7. Right ascension.
  const double n = cosBetaA * sinLambdaA * cosEps - sinBetaA * sinEps;
  const double d = cosBetaA * cosLambdaA;
  f.alpha = QuadrantAtnDeg(n, d);
  const double q = f.alpha / 360 + 1;
  f.alphaHours = 24 * (q - Int(q));

  // 8. Declination.
  f.delta = AsinDeg(cosBetaA * sinLambdaA * sinEps + sinBetaA * cosEps);

  // 9. Sidereal time with the equation of the equinoxes (eps - deps is the mean obliquity).
  const double linear = sidereal == SiderealForm::kNineDays ? 24 * (9 + 2400.0513369 * T / 24) : 2400.0513369 * T;
  f.theta = 6.697375 + linear + (0.0000259 * T) * T + hour + minute / 60 + second / 3600 - 9 +
            24 * (f.dpsi * std::cos(rad(f.eps - f.deps))) / 360;
  f.thetaL = f.theta + 24 * lo / 360;

  // 10. Hour angle.
  f.H = 360 * (f.thetaL - f.alphaHours) / 24;

  const double sinDelta = std::sin(rad(f.delta)), cosDelta = std::cos(rad(f.delta));
  const double sinH = std::sin(rad(f.H)), cosH = std::cos(rad(f.H));

  if (sun) {
    // 11 and 12. Geocentric altitude and azimuth.
    f.h = AsinDeg(sinDelta * sinPhi + cosDelta * cosH * cosPhi);
    f.A = QuadrantAtnDeg(-cosDelta * sinH, sinDelta * cosPhi - cosDelta * cosH * sinPhi);

    // 15. Semi-diameter from the solar radius in km over the distance in km.
    f.s0 = AsinDeg(696000 / (place.distance * 149597870));
    f.s = f.s0;
    // 16.
    f.limb = f.h + f.s;
  } else {
    // 13. Topocentric place; the parallax correction's cosine factor keeps the latitude 35.7
    // unless the caller asks for the observer's.
    const double sinP = std::sin(rad(place.parallax));
    const double cosParallaxLatitude = parallaxLatitude == ParallaxLatitude::kObserver ? cosPhi : std::cos(rad(35.7));
    f.x = cosDelta * sinH;
    f.y = cosDelta * cosH - cosParallaxLatitude * sinP;
    f.z = sinDelta - sinPhi * sinP;
    f.Htop = QuadrantAtnDeg(f.x, f.y);
    const double r = std::sqrt(f.x * f.x + f.y * f.y);
    f.deltaTop = QuadrantAtnDeg(f.z, r);  // atan(z / r), with r = 0 giving +-90
    f.rho = std::sqrt(f.x * f.x + f.y * f.y + f.z * f.z);

    // 14. Topocentric altitude and azimuth.
    const double sinDeltaTop = std::sin(rad(f.deltaTop)), cosDeltaTop = std::cos(rad(f.deltaTop));
    const double sinHtop = std::sin(rad(f.Htop)), cosHtop = std::cos(rad(f.Htop));
    f.hTop = AsinDeg(sinDeltaTop * sinPhi + cosDeltaTop * cosHtop * cosPhi);
    f.ATop = QuadrantAtnDeg(-cosDeltaTop * sinHtop, sinDeltaTop * cosPhi - cosDeltaTop * cosHtop * sinPhi);

    // 15. Semi-diameter, the sine of the parallax through kDeg.
    f.s0 = AsinDeg(0.27251 * std::sin(place.parallax * kDeg));
    f.s = f.rho > 0 ? f.s0 / f.rho : f.s0;
    // 16.
    f.limb = f.hTop + f.s;
  }

  // 17. Refraction.
  f.apparent = RefractionLadder(f.limb);
  return f;
}

AltitudeFrame AltitudeFrameAt(Body body, double year, double month, double day, double hour, double minute,
                              double second, const Observer& observer) {
  // 1. A negative year is folded into 1 to 60 (the remainder keeps the sign of the year).
  if (year < 0) year = std::fmod(year, 60) + 60;
  // 2. Time.
  const double jd0 = JulianDay0(year, month, day);
  const double T = JulianCenturies(jd0, hour, minute, second);
  // 3 to 17.
  AltitudeFrame f = RunAltitudeFrame(body, body == Body::kSun ? SunPlace(T) : MoonPlace(T), T, hour, minute,
                                     second, observer);
  f.year = year;
  f.jd0 = jd0;
  return f;
}

double SunAltitude(double year, double month, double day, double hour, double minute, double second,
                   const Observer& observer) {
  return AltitudeFrameAt(Body::kSun, year, month, day, hour, minute, second, observer).apparent;
}

double MoonAltitude(double year, double month, double day, double hour, double minute, double second,
                    const Observer& observer) {
  return AltitudeFrameAt(Body::kMoon, year, month, day, hour, minute, second, observer).apparent;
}

}  // namespace engine
