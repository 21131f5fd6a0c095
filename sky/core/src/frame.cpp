/*
 * Carries a moment and a longitude to sidereal time, and an ecliptic place to the equator and then
 * to the observer's horizon. TickFrameOf gathers what the sun, moon and planet steps share, so
 * that each quantity is formed once a tick. The radian form is handed down through the
 * conversions, because the moon's chain and the others use different values of π.
 */
#include "skycore/frame.h"

#include <cmath>

#include "engine/sun.h"
#include "engine/timebase.h"
#include "moonphase/moonengine.h"

namespace sky {

// 3.14159265 falls short of π by about 3.6e-9, so a full turn comes out some 7e-9 radian short.
// That is invisible on the picture but can show in texts with many decimals.
double ToRadians(double degrees, Radians form) {
  return form == Radians::kK ? degrees * engine::kDeg : degrees * 3.14159265 / 180;
}

// T is in Julian centuries from J2000.0, and both results are in degrees.
Nutation NutationOf(double T, Radians form) {
  const double om = ToRadians(125.04, form) - ToRadians(1934.136, form) * T;
  const double l2 = ToRadians(200.93, form) + ToRadians(72001.539, form) * T;
  return {-0.00478 * std::sin(om) - 0.00037 * std::sin(l2), 0.00256 * std::cos(om) + 0.00016 * std::cos(l2)};
}

double MeanObliquity(double T) { return 23.43929 - 0.013004 * T; }

// The -9 takes Japan time to universal time, so 09:00 adds nothing. T must belong to the same
// moment, since its term also carries the sidereal gain within the day. The last term is the
// nutation in right ascension, in hours. The sum is not reduced to 24.
double SiderealHours(double T, double hour, double minute, double second, double dpsi, double eps0, Radians form) {
  return 6.697375 + 2400.0513369 * T + 0.0000259 * T * T + hour + minute / 60 + second / 3600 - 9 +
         (dpsi * std::cos(ToRadians(eps0, form))) / 360 * 24;
}

double LocalSiderealHours(double thetaHours, double keido) { return thetaHours + keido / 360 * 24; }

// Left unreduced, because only sines and cosines are taken of it: 2 h less 23 h gives -315
// degrees, which acts as 45.
double HourAngle(double localSiderealHours, double raHours) { return (localSiderealHours - raHours) / 24 * 360; }

Equatorial ToEquatorial(double lambda, double beta, double eps, Radians form) {
  const double sl = std::sin(ToRadians(lambda, form)), cl = std::cos(ToRadians(lambda, form));
  const double sb = std::sin(ToRadians(beta, form)), cb = std::cos(ToRadians(beta, form));
  const double se = std::sin(ToRadians(eps, form)), ce = std::cos(ToRadians(eps, form));
  Equatorial e;
  const double v = engine::QuadrantAtnDeg(cb * sl * ce - sb * se, cb * cl);
  // The same wrap as for a longitude, but in hours: -90 degrees gives 0.75, hence 18 h.
  const double w = v / 360 + 1;
  e.ra = 24 * (w - engine::Int(w));
  e.dec = engine::AsinDeg(cb * sl * se + sb * ce);
  return e;
}

Horizon ToHorizon(double dec, double hourAngle, double latitude, Radians form) {
  const double sd = std::sin(ToRadians(dec, form)), cd = std::cos(ToRadians(dec, form));
  const double sh = std::sin(ToRadians(hourAngle, form)), ch = std::cos(ToRadians(hourAngle, form));
  const double sp = std::sin(ToRadians(latitude, form)), cp = std::cos(ToRadians(latitude, form));
  Horizon h;
  h.altitude = engine::AsinDeg(sd * sp + cd * ch * cp);
  // The azimuth runs from north through east. With declination 0, hour angle 0 and latitude 35, n
  // = 0 and d = -0.574, which is due south.
  const double n = -cd * sh;
  const double d = sd * cp - cd * ch * sp;
  // Both terms are the horizontal part of the direction; at the zenith or the nadir they are
  // rounding noise, whose quotient would throw the mark anywhere along the horizon.
  constexpr double kVertical = 1e-9;
  h.azimuth = std::abs(n) < kVertical && std::abs(d) < kVertical ? 0 : engine::QuadrantAtnDeg(n, d);
  return h;
}

// Leaves nutation out, so callers that want the apparent longitude add `dpsi` themselves.
double sss(double t) { return moonphase::SunLongitudeNoNutation(t); }
double ccc(double t) { return engine::SunDistance(t); }

double s11(int year) {
  double previous = 0;
  return moonphase::SunLongitudeAtThisYearStart(previous, year);
}

// Forms its own nutation with the kK radians, so the result can differ in the last digits from the
// frame's `thetaL`, whose nutation uses the short π.
double jjSiderealHours(double t, double h, double mn, double se, double keido) {
  const Nutation n = NutationOf(t, Radians::kK);
  const double theta = SiderealHours(t, h, mn, se, n.dpsi, MeanObliquity(t), Radians::kK);
  return LocalSiderealHours(theta, keido);
}

// Takes the right ascension in degrees, where HourAngle takes hours: 30 degrees counts as 2 h.
double jjHourAngle(double localSiderealHours, double rat) { return (localSiderealHours - rat / 360 * 24) / 24 * 360; }

double jj(double t, double h, double mn, double se, double rat, double keido) {
  return jjHourAngle(jjSiderealHours(t, h, mn, se, keido), rat);
}

TickFrame TickFrameOf(const SkyMoment& m, double keido) {
  TickFrame f;
  f.moment = m;
  f.time = TickTimeOf(m);
  const double T = f.time.T;
  // Nutation and obliquity come before the sidereal times, which need both.
  f.nutation = NutationOf(T, Radians::kShortPi);
  f.eps0 = MeanObliquity(T);
  f.eps = f.eps0 + f.nutation.deps;
  f.theta = SiderealHours(T, m.hour, m.minute, m.second, f.nutation.dpsi, f.eps0, Radians::kK);
  f.thetaL = LocalSiderealHours(f.theta, keido);
  // Differs from `theta` only in the π used for the cosine of the obliquity.
  const double thetaMoon = SiderealHours(T, m.hour, m.minute, m.second, f.nutation.dpsi, f.eps0, Radians::kShortPi);
  f.thetaLMoon = LocalSiderealHours(thetaMoon, keido);
  return f;
}

}  // namespace sky
