#include "realtime/startup.h"

#include "engine/solarterms.h"
#include "engine/timebase.h"

#if __has_include("engine/sun.h")
#include "engine/sun.h"
#define ORRINDEL_HAS_SUN_SERIES 1
#endif

#include <cmath>

namespace orrindel {

double StartupCenturies(const platform::CivilTime& t) {
  const double jd0 = engine::JulianDay0Simple(t.year, t.month, t.day);
  return engine::JulianCenturies(jd0, t.hour, t.minute, t.second);
}

double SunLongitudeAt(double T) {
#ifdef ORRINDEL_HAS_SUN_SERIES
  return engine::SunApparentLongitude(T);
#else
  // Without the engine's sun series: the short solar theory (mean longitude, equation
  // of the centre, nutation and aberration to 0.01 degree).
  const double l0 = 280.46646 + 36000.76983 * T + 0.0003032 * T * T;
  const double m = (357.52911 + 35999.05029 * T - 0.0001537 * T * T) * engine::kDeg;
  const double c = (1.914602 - 0.004817 * T - 0.000014 * T * T) * std::sin(m) +
                   (0.019993 - 0.000101 * T) * std::sin(2 * m) + 0.000289 * std::sin(3 * m);
  const double omega = (125.04 - 1934.136 * T) * engine::kDeg;
  return engine::Reduce360(l0 + c - 0.00569 - 0.00478 * std::sin(omega));
#endif
}

QString TermDescriptionAt(float L) { return QString::fromStdString(engine::SolarTermDescription(L)); }

}  // namespace orrindel
