/*
 * Evaluates the moon's longitude, latitude and parallax as term series in T, and the illuminated
 * percentage from the moon's lead over the sun in longitude.
 */
#include "engine/moon.h"

namespace engine {

double MoonLongitude(double T) {
  double s = (218.316 + 481267.8809 * T) - (0.00133 * T) * T;
  s = Reduce360(s);
  s = series::Sum(s, series::kMoonLongitude, T);
  return Reduce360(s);
}

double MoonLatitude(double T) { return series::Sum(0, series::kMoonLatitude, T); }

double MoonParallax(double T) { return series::Sum(0.950725, series::kMoonParallax, T); }

double IlluminatedPercent(double sunLongitude, double moonLongitude) {
  double d = moonLongitude - sunLongitude;
  // Moon at 10 and sun at 350 give 20 degrees; equal longitudes give 360, which is still 0
  // percent.
  if (d <= 0) d = (moonLongitude + 360) - sunLongitude;
  return (1 - std::cos(kDeg * d)) / 2 * 100;
}

double IlluminatedPercentOfDifference(double moonLongitude, double sunLongitude) {
  double d = moonLongitude - sunLongitude;
  if (d <= 0) d += 360;
  return (1 - std::cos(kDeg * d)) / 2 * 100;
}

}  // namespace engine
