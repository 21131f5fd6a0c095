#pragma once

// The start of the hub's main window: the time argument of the start-up moment, the
// sun's apparent longitude there, and the text the term ticker is sized for.

#include "platform/clock.h"

#include <QString>

namespace orrindel {

// T of a clock reading by the hub's start-up rule: Julian day at 0 h in the simple form,
// plus the time of day as Japan time less nine hours, plus 63 seconds.
double StartupCenturies(const platform::CivilTime& t);

// The sun's apparent longitude in degrees at T.
double SunLongitudeAt(double T);

// The description of the solar term in force at longitude L, as the ticker shows it.
QString TermDescriptionAt(float L);

}  // namespace orrindel
