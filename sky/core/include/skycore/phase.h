#pragma once

// The sky display's moon-phase picture: one of thirty stored pictures (the window's picture
// boxes 9 to 38) chosen by the moon's elongation from the sun in 31 unequal bands.

#include <array>
#include <optional>

#include "moonphase/phasebands.h"

namespace sky {

// A band holds both its ends, as the moon-phase calendar's bands do.
using PhaseBand = moonphase::PhaseBand;

// Tested in this order; 9 is the dark new moon, 10 to 23 wax, 24 is full, 25 to 38 wane.
inline constexpr std::array<PhaseBand, 31> kSkyPhaseBands{{
    {0, 14.58, 9},         {14.58, 25.97, 10},    {25.97, 37.82, 11},   {37.82, 49.76, 12},
    {49.76, 62, 13},       {62, 74.446, 14},      {74.446, 84.954, 15}, {84.954, 90, 16},
    {90, 94.085, 17},      {94.085, 100.58, 18},  {100.58, 108.23, 19}, {108.23, 123.23, 20},
    {123.23, 136.78, 21},  {136.78, 157.1, 22},   {157.1, 180, 23},     {180, 197.37, 24},
    {197.37, 204.86, 25},  {204.86, 214.95, 26},  {214.95, 224.2, 27},  {224.2, 239.4, 28},
    {239.4, 251.2, 29},    {251.2, 262.4, 30},    {262.4, 270, 31},     {270, 276.56, 32},
    {276.56, 280.13, 33},  {280.13, 292.23, 34},  {292.23, 310.25, 35}, {310.25, 325.9, 36},
    {325.9, 339.59, 37},   {339.59, 349.67, 38},  {349.67, 360, 9},
}};

// The picture for d = moon minus sun longitude in (-360, 360): d, raised by 360 when it is
// negative, picks the first band that holds it. None for a d outside that range; the window
// then keeps the picture it shows.
std::optional<int> SkyPhasePicture(double d);

}  // namespace sky
