#pragma once

// Time base shared by every series: Julian day at 0 h, Julian centuries T,
// the reduction to [0, 360), the cosine term and the arctangent conventions.

namespace engine {

// Degrees to radians by the fixed decimal factor the series were fitted with.
inline constexpr double kDeg = 0.017453292519943;
// Radians to degrees.
inline constexpr double kRad = 57.295779513082;

// BASIC Int: the floor.
double Int(double x);

// Julian day at 0 h UT of a civil date; all of 1582 and January and February 1583
// count as Julian-calendar dates.
double JulianDay0(double year, double month, double day);
// The simple form: the Gregorian correction and C = Int(365.25 y) for every year.
double JulianDay0Simple(double year, double month, double day);

// Julian centuries from JD 2451545.0 of a Japan Standard Time reading, shifted by 63 s.
double JulianCenturies(double jd0, double hour, double minute, double second);

// x reduced to [0, 360).
double Reduce360(double x);

// One series term: a * cos(k * (r * T + p)).
inline double CosTerm(double a, double r, double p, double T);

// arctan(x) in degrees, -90 to 90.
double AtnDeg(double x);
// arcsine in degrees by arctan(x / sqrt(1 - x^2)); |x| >= 1 gives +-90.
double AsinDeg(double x);
// The quadrant rule: arctan(N / D) in degrees, plus 180 when D is negative (-90 to 270).
// D = 0 gives +-90 by the sign of N, and 0 when N is 0 too.
double QuadrantAtnDeg(double n, double d);

}  // namespace engine

#include <cmath>

namespace engine {
inline double CosTerm(double a, double r, double p, double T) { return a * std::cos(kDeg * (r * T + p)); }
}  // namespace engine
