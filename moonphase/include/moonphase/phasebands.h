#pragma once

// The moon-phase calendar's choice of a stored phase picture for a day: the moon's
// elongation from the sun, taken at a time of day in Japan, matched against 77 bands.
// Pictures are named by the number of the window's stored picture box that holds them.

#include <array>

namespace moonphase {

struct PhaseBand {
  double from = 0;
  double to = 0;
  int picture = 0;
};

// The bands in the order they are tested; each is closed at both ends, so a value on a
// shared bound belongs to the first band that holds it.
inline constexpr int kPhaseBandCount = 77;
inline constexpr std::array<PhaseBand, kPhaseBandCount> kPhaseBands{{
    {0.0, 10.0, 36},
    {10.0, 14.0, 37},
    {14.0, 18.0, 38},
    {18.0, 23.0, 39},
    {23.0, 28.5, 40},
    {28.5, 31.0, 41},
    {31.0, 36.0, 42},
    {36.0, 41.0, 43},
    {41.0, 45.0, 44},
    {45.0, 48.5, 45},
    {48.5, 51.5, 46},
    {51.5, 55.0, 47},
    {55.0, 58.5, 48},
    {58.5, 60.5, 49},
    {60.5, 62.5, 50},
    {62.5, 65.0, 51},
    {65.0, 70.0, 52},
    {70.0, 74.0, 53},
    {74.0, 78.0, 54},
    {78.0, 83.0, 55},
    {83.0, 87.5, 56},
    {87.5, 92.0, 57},
    {92.0, 95.5, 58},
    {95.5, 98.0, 59},
    {98.0, 100.5, 60},
    {100.5, 103.5, 61},
    {103.5, 107.5, 62},
    {107.5, 113.0, 63},
    {113.0, 120.0, 64},
    {120.0, 125.0, 65},
    {125.0, 128.0, 69},
    {128.0, 131.5, 70},
    {131.5, 135.0, 71},
    {135.0, 139.0, 72},
    {139.0, 145.0, 73},
    {145.0, 152.0, 74},
    {152.0, 161.0, 75},
    {161.0, 170.0, 76},
    {170.0, 190.0, 77},
    {190.0, 199.0, 78},
    {199.0, 208.0, 79},
    {208.0, 215.0, 80},
    {215.0, 221.0, 81},
    {221.0, 225.0, 82},
    {225.0, 228.5, 83},
    {228.5, 232.0, 84},
    {232.0, 235.0, 85},
    {235.0, 240.0, 86},
    {240.0, 247.0, 87},
    {247.0, 252.5, 88},
    {252.5, 256.5, 89},
    {256.5, 259.5, 90},
    {259.5, 262.0, 91},
    {262.0, 264.5, 92},
    {264.5, 268.0, 93},
    {268.0, 272.5, 94},
    {272.5, 277.0, 95},
    {277.0, 282.0, 96},
    {282.0, 286.0, 97},
    {286.0, 290.0, 98},
    {290.0, 295.0, 99},
    {295.0, 297.5, 100},
    {297.5, 299.5, 101},
    {299.5, 301.5, 102},
    {301.5, 305.0, 103},
    {305.0, 308.5, 104},
    {308.5, 311.5, 105},
    {311.5, 315.0, 106},
    {315.0, 319.0, 107},
    {319.0, 324.0, 108},
    {324.0, 329.0, 109},
    {329.0, 331.5, 110},
    {331.5, 337.0, 111},
    {337.0, 342.0, 112},
    {342.0, 346.0, 113},
    {346.0, 350.0, 114},
    {350.0, 360.0, 36},
}};

// The picture of the new moon, which the first and the last band share.
inline constexpr int kNewMoonPicture = 36;
// The 76 stored phase pictures, waxing from the new moon through the full moon (77) and
// waning back, and the blank picture of a cell without a day.
inline constexpr int kStoredPhaseCount = 76;
const std::array<int, kStoredPhaseCount>& StoredPhasePictures();
inline constexpr int kBlankPicture = 68;

// The picture for an elongation e (moon minus sun, degrees, not reduced, in (-360, 360)):
// the bands are tested with e, and then with e + 360, whose match wins; the new moon for
// anything no band holds.
int PhasePictureForElongation(double e);

// The elongation a stored picture shows: the middle of its band, 0 for the new moon;
// -1 for a number that is not a stored phase picture.
double PhasePictureElongation(int picture);

// The picture of a civil date (January and February may also be months 13 and 14 of the
// year before) at a Japan-time reading.
int PhasePictureAt(int year, int month, int day, int hour, int minute, int second);
// The picture of a day at noon Japan time.
inline int PhasePictureAtNoon(int year, int month, int day) { return PhasePictureAt(year, month, day, 12, 0, 0); }

}  // namespace moonphase
