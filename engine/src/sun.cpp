#include "engine/sun.h"

namespace engine {

double SunApparentLongitude(double T) {
  double s = 280.4659 + 36000.7695 * T;
  s = series::Sum(s, series::kSunApparentLongitude, T);
  double L = Reduce360(s) - 0.008;
  if (L < 0) L = 0.0001;
  return L;
}

double SunDistance(double T) { return series::Sum(1.00014, series::kSunDistance, T); }

double SunLongitudeAtYearStart(double& year) {
  // 00:00 Japan time on 1 January. January counts as month 13 of the previous year, and that
  // lowered year is what the caller's variable keeps.
  const double jd0 = JulianDay0(year, 1, 1);
  year = year - 1;
  return SunApparentLongitude(JulianCenturies(jd0, 0, 0, 0));
}

}  // namespace engine
