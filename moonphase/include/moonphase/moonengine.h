#pragma once

// The ephemeris in the forms the moon-phase calendar and its neighbours link: a solar longitude
// without nutation, altitudes for an observer the caller holds, and the moon's health notes.

#include <string_view>

#include "engine/altitude.h"
#include "engine/series.h"

namespace moonphase {

// Ecliptic longitude of the sun in degrees, [0, 360), for T in Julian centuries: the apparent
// longitude's series with its nutation terms left out and a -0.0048 T term of its own, with no
// offset and no clamp after the reduction.
double SunLongitudeNoNutation(double T);

// The longitude above at 00:00 Japan time on 1 January of `clockYear`, the clock's current year,
// which the caller reads. Whatever `year` held, it is left at clockYear - 1: January counts as
// month 13 of the year before.
double SunLongitudeAtThisYearStart(double& year, double clockYear);

// The observer the altitude procedures read. The suite never places it, so it stays at
// longitude 0 and latitude 0 and every altitude is that of the meridian of Greenwich on the equator.
using ModuleObserver = engine::Observer;

// Apparent altitude in degrees of the upper limb of the sun or the moon, at a civil date and a
// Japan-time reading, for `observer`; not limited to [-90, 90]. A negative year is folded into
// 1 to 60 and January and February count as months 13 and 14 of the year before; both changes
// are left in the caller's year and month.
double SunAltitudeModuleObserver(double& year, double& month, double day, double hour, double minute,
                                 double second, const ModuleObserver& observer = {});
double MoonAltitudeModuleObserver(double& year, double& month, double day, double hour, double minute,
                                  double second, const ModuleObserver& observer = {});

// The age in days that splits the waxing moon (younger) from the waning one (older).
inline constexpr double kWaxingWaningAge = 14.75;

// A note on body and mind for the lit percentage and the age in days; empty where there is none.
std::string_view MoonHealthCommentary(double percent, double age);
// "↑" while the moon waxes, "↓" while it wanes; empty at new and full moon and on every bound.
std::string_view MoonTrendArrow(double percent, double age);

namespace series {

// Base 280.4659 + 36000.7695 T; the second term is the -0.0048 T term on the first one's argument.
inline constexpr engine::series::Term kSunLongitudeNoNutation[] = {
    engine::series::Cos(1.9147, 35999.05, 267.52),
    engine::series::CosT(-0.0048, 35999.05, 267.52),
    engine::series::Cos(0.02, 71998.1, 265.1),
    engine::series::Cos(0.002, 32964, 158),
    engine::series::Cos(0.0018, 19, 159),
    engine::series::Cos(0.0018, 445267, 208),
    engine::series::Cos(0.0015, 45038, 254),
    engine::series::Cos(0.0013, 22519, 352),
    engine::series::Cos(0.0007, 65929, 45),
    engine::series::Cos(0.0007, 3035, 110),
    engine::series::Cos(0.0007, 9038, 64),
    engine::series::Cos(0.0006, 33718, 316),
    engine::series::Cos(0.0005, 155, 118),
    engine::series::Cos(0.0005, 2281, 221),
    engine::series::Cos(0.0004, 29930, 48),
    engine::series::Cos(0.0004, 31557, 161),
};

}  // namespace series

}  // namespace moonphase
