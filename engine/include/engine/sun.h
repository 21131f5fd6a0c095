#pragma once

// The sun: apparent longitude, distance and the longitude at 00:00 Japan time on 1 January.

#include "engine/series.h"

namespace engine {

// Apparent longitude in degrees, [0.0001, 359.992): the last 0.008 degrees before the
// equinox are held at 0.0001.
double SunApparentLongitude(double T);
// Earth-sun distance in astronomical units.
double SunDistance(double T);
// Longitude at 00:00 Japan time on 1 January of `year`; leaves year - 1 in `year`.
double SunLongitudeAtYearStart(double& year);

namespace series {

// Base 280.4659 + 36000.7695 T. The last two terms carry the nutation in longitude.
inline constexpr Term kSunApparentLongitude[] = {
    Cos(1.9147, 35999.05, 267.52),
    Cos(0.02, 71998.1, 265.1),
    Cos(0.002, 32964, 158),
    Cos(0.0018, 19, 159),
    Cos(0.0018, 445267, 208),
    Cos(0.0015, 45038, 254),
    Cos(0.0013, 22519, 352),
    Cos(0.0007, 65929, 45),
    Cos(0.0007, 3035, 110),
    Cos(0.0007, 9038, 64),
    Cos(0.0006, 33718, 316),
    Cos(0.0005, 155, 118),
    Cos(0.0005, 2281, 221),
    Cos(0.0004, 29930, 48),
    Cos(0.0004, 31557, 161),
    Cos(-0.0048, 35999, 268),
    Cos(0.0048, 1934, 145),
    Cos(-0.0004, 72002, 111),
};

// Base 1.00014.
inline constexpr Term kSunDistance[] = {
    Cos(0.016706, 35999.05, 177.53),
    CosT(-0.000042, 35999.05, 177.53),
    Cos(0.000139, 71998, 175),
    Cos(0.000031, 445267, 298),
    Cos(0.000016, 32964, 68),
    Cos(0.000016, 45038, 164),
    Cos(0.000005, 22519, 233),
    Cos(0.000005, 33718, 226),
};

}  // namespace series

}  // namespace engine
