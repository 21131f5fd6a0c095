/*
 * Turns a civil time into Julian centuries, gives the sun's apparent longitude for such a value,
 * and looks up the solar-term description for a longitude.
 */
#include "realtime/startup.h"

#include "engine/solarterms.h"
#include "engine/sun.h"
#include "engine/timebase.h"

namespace orrindel {

double StartupCenturies(const platform::CivilTime& t) {
  const double jd0 = engine::JulianDay0Simple(t.year, t.month, t.day);
  return engine::JulianCenturies(jd0, t.hour, t.minute, t.second);
}

double SunLongitudeAt(double T) { return engine::SunApparentLongitude(T); }

QString TermDescriptionAt(float L) { return QString::fromStdString(engine::SolarTermDescription(L)); }

}  // namespace orrindel
