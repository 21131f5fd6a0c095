#pragma once

// The arithmetic every place of the sky display shares: nutation, obliquity, sidereal time,
// the ecliptic-to-equator and equator-to-horizon turns, and the window's small procedures
// (sss, ccc, s11, jj). Angles are degrees; sidereal time and right ascensions are hours,
// except that jj takes a right ascension in degrees.

#include "skycore/moment.h"

namespace sky {

// Degrees to radians: k, or angle · c / 180 with the short pi c = 3.14159265, which the
// tick's nutation arguments and the moon's steps take.
enum class Radians { kK, kShortPi };
double ToRadians(double degrees, Radians form);

struct Nutation {
  double dpsi = 0;  // in longitude, degrees
  double deps = 0;  // in obliquity, degrees
};
// The two leading terms, Ω = 125.04 - 1934.136 T and 2L = 200.93 + 72001.539 T.
Nutation NutationOf(double T, Radians form);

// 23.43929 - 0.013004 T.
double MeanObliquity(double T);

// Apparent sidereal time at Greenwich in hours, not reduced, for a Japan-time reading; the
// equation of the equinoxes takes the mean obliquity, its cosine in the form given.
double SiderealHours(double T, double hour, double minute, double second, double dpsi, double eps0, Radians form);
// The local sidereal time east of Greenwich by `keido` degrees.
double LocalSiderealHours(double thetaHours, double keido);
// The hour angle in degrees, not reduced, of a right ascension in hours.
double HourAngle(double localSiderealHours, double raHours);

struct Equatorial {
  double ra = 0;   // hours, [0, 24)
  double dec = 0;  // degrees
};
// From an ecliptic longitude and latitude with the obliquity eps.
Equatorial ToEquatorial(double lambda, double beta, double eps, Radians form);

struct Horizon {
  double altitude = 0;  // geometric
  double azimuth = 0;   // Q: from north through east (0 north, 90 east), in [-90, 270)
};
// Altitude and azimuth from a declination and an hour angle at a latitude. Q takes the
// quadrant rule: the arctangent, plus 180 when its denominator is negative. At the zenith
// or the nadir, where no direction is horizontal, Q is 0 (north).
Horizon ToHorizon(double dec, double hourAngle, double latitude, Radians form);

// The sun's longitude without nutation and aberration, and its distance in astronomical units.
double sss(double t);
double ccc(double t);
// sss at 00:00 Japan time on 1 January of `year`.
double s11(int year);

// The hour angle in degrees of a right ascension `rat` in degrees, by the sidereal time that
// jj forms itself (nutation by k) for T t and a Japan-time reading, at longitude keido.
double jj(double t, double h, double mn, double se, double rat, double keido);
// jj in two halves, for many right ascensions at one moment: the local sidereal time in hours,
// then the hour angle of rat (degrees) from it.
double jjSiderealHours(double t, double h, double mn, double se, double keido);
double jjHourAngle(double localSiderealHours, double rat);

// The quantities of one tick that every later step uses.
struct TickFrame {
  SkyMoment moment;
  TickTime time;
  Nutation nutation;       // arguments by the short pi
  double eps0 = 0;         // mean obliquity
  double eps = 0;          // true obliquity
  double theta = 0;        // sidereal hours at Greenwich (the sun's form)
  double thetaL = 0;       // local sidereal hours of the sun, the planets and the pole
  double thetaLMoon = 0;   // the same formed in the moon's short-pi form
};
TickFrame TickFrameOf(const SkyMoment& m, double keido);

}  // namespace sky
