/*
 * Converts a calendar date and a clock nine hours ahead of UT into Julian centuries from J2000,
 * and supplies arc functions and angle reduction in degrees. The day number at 0 h is computed
 * first, then passed to JulianCenturies.
 */
#include "engine/timebase.h"

#include <cmath>

namespace engine {

double Int(double x) { return std::floor(x); }

double JulianDay0(double year, double month, double day) {
  double y = year;
  double m = month;
  if (m <= 2) {
    y = y - 1;
    m = m + 12;
  }
  const double a = Int(y / 100);
  const double b = y >= 1583 ? 2 - a + Int(a / 4) : 0;
  const double c = y > 0 ? Int(365.25 * y) : Int(365.25 * y - 0.75);
  return 1720994.5 + Int(30.6001 * (m + 1)) + b + c + day;
}

double JulianDay0Simple(double year, double month, double day) {
  double y = year;
  double m = month;
  if (m <= 2) {
    y = y - 1;
    m = m + 12;
  }
  const double a = Int(y / 100);
  const double b = 2 - a + Int(a / 4);
  const double c = Int(365.25 * y);
  return 1720994.5 + Int(30.6001 * (m + 1)) + b + c + day;
}

double JulianCenturies(double jd0, double hour, double minute, double second) {
  return (jd0 - 2451545) / 36525 + ((((second + 63) / 60 + minute) / 60 + hour - 9) / 24) / 36525;
}

double Reduce360(double x) {
  double q = x / 360;
  // For a tiny negative x, q - Int(q) can round to exactly 1; adding 1 and reducing again turns
  // that into 0, so the result stays below 360.
  q = q - Int(q) + 1;
  return 360 * (q - Int(q));
}

double AtnDeg(double x) { return std::atan(x) * kRad; }

double AsinDeg(double x) {
  const double d = 1 - x * x;
  if (!(d > 0)) return x >= 0 ? 90.0 : -90.0;  // the limit at |x| = 1, held beyond it
  return std::atan(x / std::sqrt(d)) * kRad;
}

double QuadrantAtnDeg(double n, double d) {
  if (d == 0) return n > 0 ? 90.0 : (n < 0 ? -90.0 : 0.0);
  double a = std::atan(n / d) * kRad;
  // n = 1, d = -1 gives -45 + 180 = 135.
  if (d < 0) a += 180;
  return a;
}

}  // namespace engine
