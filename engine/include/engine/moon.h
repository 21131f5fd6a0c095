#pragma once

// The moon: geocentric longitude, latitude and horizontal parallax, and the lit part of its disc.

#include "engine/series.h"

namespace engine {

// Ecliptic longitude in degrees, [0, 360).
double MoonLongitude(double T);
// Ecliptic latitude in degrees, not reduced.
double MoonLatitude(double T);
// Horizontal parallax in degrees, not reduced.
double MoonParallax(double T);

// Lit part of the disc in percent from the sun's and the moon's longitudes (degrees).
double IlluminatedPercent(double sunLongitude, double moonLongitude);
// The same as the hub's ticks and the new-moon search take it: the difference moon minus
// sun, plus 360 when it is not above 0 (equal to the above but for the last bits).
double IlluminatedPercentOfDifference(double moonLongitude, double sunLongitude);
// The same, under the name the moon procedures carry.
inline double MoonIlluminationPercent(double sunLongitude, double moonLongitude) {
  return IlluminatedPercent(sunLongitude, moonLongitude);
}

namespace series {

// Base 218.316 + 481267.8809 T - 0.00133 T^2, reduced before the terms.
inline constexpr Term kMoonLongitude[] = {
    Cos(6.2888, 477198.868, 44.963), Cos(1.274, 413335.35, 10.74), Cos(0.6583, 890534.22, 145.7),
    Cos(0.2136, 954397.74, 179.93), Cos(0.1851, 35999.05, 87.53), Cos(0.1144, 966404, 276.5),
    Cos(0.0588, 63863.5, 124.2), Cos(0.0571, 377336.3, 13.2), Cos(0.0533, 1367733.1, 280.7),
    Cos(0.0458, 854535.2, 148.2), Cos(0.0409, 441199.8, 47.4), Cos(0.0347, 445267.1, 27.9),
    Cos(0.0304, 513197.9, 222.5), Cos(0.0154, 75870, 41), Cos(0.0125, 1443603, 52),
    Cos(0.011, 489205, 142), Cos(0.0107, 1303870, 246), Cos(0.01, 1431597, 315),
    Cos(0.0085, 826671, 111), Cos(0.0079, 449334, 188), Cos(0.0068, 926533, 323),
    Cos(0.0052, 31932, 107), Cos(0.005, 481266, 205), Cos(0.004, 1331734, 283),
    Cos(0.004, 1844932, 56), Cos(0.004, 133, 29), Cos(0.0038, 1781068, 21),
    Cos(0.0037, 541062, 259), Cos(0.0028, 1934, 145), Cos(0.0027, 918399, 182),
    Cos(0.0026, 1379739, 17), Cos(0.0024, 99863, 122), Cos(0.0023, 922466, 163),
    Cos(0.0022, 818536, 151), Cos(0.0021, 990397, 357), Cos(0.0021, 71998, 85),
    Cos(0.0021, 341337, 16), Cos(0.0018, 401329, 274), Cos(0.0016, 1856938, 152),
    Cos(0.0012, 1267871, 249), Cos(0.0011, 1920802, 186), Cos(0.0009, 858602, 129),
    Cos(0.0008, 1403732, 98), Cos(0.0007, 790672, 114), Cos(0.0007, 405201, 50),
    Cos(0.0007, 485333, 186), Cos(0.0007, 27864, 127), Cos(0.0006, 111869, 38),
    Cos(0.0006, 2258267, 156), Cos(0.0005, 1908795, 90), Cos(0.0005, 1745069, 24),
    Cos(0.0005, 509131, 242), Cos(0.0004, 39871, 223), Cos(0.0004, 12006, 187),
    Cos(0.0003, 958465, 340), Cos(0.0003, 381404, 354), Cos(0.0003, 349472, 337),
    Cos(0.0003, 1808933, 58), Cos(0.0003, 549197, 220), Cos(0.0003, 4067, 70),
    Cos(0.0003, 2322131, 191),
};

// No base: the sum starts from the first term.
inline constexpr Term kMoonLatitude[] = {
    Cos(5.1281, 483202.019, 3.273), Cos(0.2806, 960400.89, 138.24), Cos(0.2777, 6003.15, 48.31),
    Cos(0.1733, 407332.2, 52.43), Cos(0.0554, 896537.4, 104), Cos(0.0463, 69866.7, 82.5),
    Cos(0.0326, 1373736.2, 239), Cos(0.0172, 1437599.8, 273.2), Cos(0.0093, 884531, 187),
    Cos(0.0088, 471196, 87), Cos(0.0082, 371333, 55), Cos(0.0043, 547066, 217),
    Cos(0.0042, 1850935, 14), Cos(0.0034, 443331, 230), Cos(0.0025, 860538, 106),
    Cos(0.0022, 481268, 308), Cos(0.0022, 1337737, 241), Cos(0.0021, 105866, 80),
    Cos(0.0019, 924402, 141), Cos(0.0018, 820668, 153), Cos(0.0018, 519201, 181),
    Cos(0.0018, 1449606, 10), Cos(0.0015, 42002, 46), Cos(0.0015, 928469, 121),
    Cos(0.0015, 996400, 316), Cos(0.0014, 29996, 129), Cos(0.0013, 447203, 6),
    Cos(0.0013, 37935, 65), Cos(0.0011, 1914799, 48), Cos(0.001, 1297866, 288),
    Cos(0.0009, 1787072, 340), Cos(0.0008, 972407, 235), Cos(0.0007, 1309873, 205),
    Cos(0.0006, 559072, 134), Cos(0.0006, 1361730, 322), Cos(0.0005, 848532, 190),
    Cos(0.0005, 419339, 149), Cos(0.0005, 948395, 222), Cos(0.0004, 2328134, 149),
    Cos(0.0004, 1024264, 352), Cos(0.0003, 932536, 282), Cos(0.0003, 1409735, 57),
    Cos(0.0003, 2264270, 115), Cos(0.0003, 1814936, 16), Cos(0.0003, 335334, 57),
};

// Base 0.950725.
inline constexpr Term kMoonParallax[] = {
    Cos(0.05182, 477198.868, 134.963), Cos(0.00953, 413335.35, 100.74), Cos(0.007842, 890534.22, 235.7),
    Cos(0.002824, 954397.74, 269.93), Cos(0.000858, 1367733.1, 10.7), Cos(0.000531, 854535.2, 238.2),
    Cos(0.0004, 377336.3, 103.2), Cos(0.000319, 441199.8, 137.4), Cos(0.000271, 445267, 118),
    Cos(0.000263, 513198, 312), Cos(0.000197, 489205, 232), Cos(0.000173, 1431597, 45),
    Cos(0.000167, 1303870, 336), Cos(0.000111, 35999, 178), Cos(0.000103, 826671, 201),
    Cos(0.000084, 63864, 214), Cos(0.000083, 926533, 53), Cos(0.000078, 1844932, 146),
    Cos(0.000073, 1781068, 111), Cos(0.000064, 1331734, 13), Cos(0.000063, 449334, 278),
    Cos(0.000041, 481266, 295), Cos(0.000034, 918399, 272), Cos(0.000033, 541062, 349),
    Cos(0.000031, 922466, 253), Cos(0.00003, 75870, 131), Cos(0.000029, 990397, 87),
    Cos(0.000026, 818536, 241), Cos(0.000023, 553069, 266), Cos(0.000019, 1267871, 339),
    Cos(0.000013, 1403732, 188), Cos(0.000013, 341337, 106), Cos(0.000013, 401329, 4),
    Cos(0.000012, 2258267, 246), Cos(0.000011, 1908795, 180), Cos(0.000011, 858602, 219),
    Cos(0.00001, 1745069, 114), Cos(0.000009, 790672, 204), Cos(0.000007, 2322131, 281),
    Cos(0.000007, 1808933, 148), Cos(0.000006, 485333, 276), Cos(0.000006, 99863, 212),
    Cos(0.000005, 405201, 140),
};

}  // namespace series

}  // namespace engine
