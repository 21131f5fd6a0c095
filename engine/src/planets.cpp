/*
 * Evaluates heliocentric longitude, latitude and radius vector for five planets at T. Each
 * function hands Sum a starting value, its own term table and T. Longitudes start from a mean
 * motion linear in T, with a small quadratic part for Mercury, and end reduced to [0, 360).
 * Latitudes start from 0 and are returned unreduced, so they can be negative.
 */
#include "engine/planets.h"

#include "engine/planet_terms.h"

namespace engine {

using series::Sum;

double MercuryHelioLongitude(double T) {
  double s = 252.2502 + 149474.0714 * T + (0.00003 * T) * T;
  // The base is brought into the circle before the terms, by the plain fraction of a turn.
  const double q = s / 360;
  // Int is the floor, so a negative base also lands in the circle: -90 gives q = -0.25 and s =
  // 270.
  s = 360 * (q - Int(q));
  // The terms can push the sum past either end of the circle again, hence the second reduction.
  return Reduce360(Sum(s, series::kMercuryHelioLongitude, T));
}
double MercuryHelioLatitude(double T) { return Sum(0, series::kMercuryHelioLatitude, T); }
double MercuryRadiusVector(double T) { return Sum(0.395283 + 0.000002 * T, series::kMercuryRadiusVector, T); }

double VenusHelioLongitude(double T) {
  return Reduce360(Sum(181.9793 + 58519.2125 * T, series::kVenusHelioLongitude, T));
}
double VenusHelioLatitude(double T) { return Sum(0, series::kVenusHelioLatitude, T); }
double VenusRadiusVector(double T) { return Sum(0.723348, series::kVenusRadiusVector, T); }

double MarsHelioLongitude(double T) {
  return Reduce360(Sum(355.4472 + 19141.6999 * T, series::kMarsHelioLongitude, T));
}
double MarsHelioLatitude(double T) { return Sum(0, series::kMarsHelioLatitude, T); }
double MarsRadiusVector(double T) { return Sum(1.530339 + 0.000013 * T, series::kMarsRadiusVector, T); }

double JupiterHelioLongitude(double T) {
  return Reduce360(Sum(3036.08406 * T + 34.39356, series::kJupiterHelioLongitude, T));
}
double JupiterHelioLatitude(double T) { return Sum(0, series::kJupiterHelioLatitude, T); }
double JupiterRadiusVector(double T) { return Sum(5.209105, series::kJupiterRadiusVector, T); }

double SaturnHelioLongitude(double T) {
  return Reduce360(Sum(1224.04687 * T + 49.97937, series::kSaturnHelioLongitude, T));
}
double SaturnHelioLatitude(double T) { return Sum(0, series::kSaturnHelioLatitude, T); }
double SaturnRadiusVector(double T) { return Sum(9.554001, series::kSaturnRadiusVector, T); }

}  // namespace engine
