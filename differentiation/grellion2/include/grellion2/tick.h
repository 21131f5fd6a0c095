#pragma once

// One tick of the main window as numbers and texts: the solar term in force and its record
// number, the moon's lit percentage, its trend, message and code, and the new-moon marker.
// The window writes the reading into its fields; nothing here touches a window.

#include "grellion2/markeraction.h"
#include "grellion2/moonstate.h"
#include "platform/clock.h"

#include <optional>
#include <string>

namespace grellion2 {

// The term number "1" .. "24" of a longitude L in degrees by the day-based bands: term k
// holds (15k - 16.01456, 15k - 1.01456), and term 1 also (358.98544, 360). Bounds are
// strict: a longitude on a bound gives the empty text.
std::string SolarTermNumber(double longitude);

struct TickInput {
  // Japan time; the chosen-date tick passes the clock's year, the boxes' month and day, 00:00:00.
  platform::CivilTime moment;
  int newMoonThreshold = 1;
  int fullMoonThreshold = 99;
};

struct TickReading {
  double centuries = 0;                // T of the moment
  double sunLongitude = 0;             // L at the moment, without nutation
  double sunLongitudeAtMidnight = 0;   // L0 at 00:00 of the date, apparent, for the term
  // The term of the day and its number 1..24, as the chart programs name it: the day-based
  // bands on L0, but on the dates fixed outright the term those name. Both are empty on a
  // bound (the window keeps its term).
  std::optional<int> termIndex;
  std::string termName;
  double litPercent = 0;               // e
  std::string litPercentText;          // e with eleven decimals
  MarkerAction newMoonMarker = MarkerAction::None;
  MoonTrend trend = MoonTrend::Neither;
  std::optional<MoonMessage> message;  // empty: the message keeps its text
  std::optional<int> moonCode;         // empty: the code keeps its value
};

// The moon's lit percentage from its longitude and the sun's, both taken at T + this.
inline constexpr double kTrendStep = 1.1574074074074074e-8;

TickReading ComputeTick(const TickInput& in);

}  // namespace grellion2
