#pragma once

// The search backward from a moment for the last new moon: each step moves further back
// by step sizes that shrink as the illuminated percentage falls, and the search stops
// once the percentage is below 0.0005. The hub runs one step per 10 ms tick; the
// moon-phase calendar runs the same steps with its own solar longitude.

namespace engine {

// A solar longitude of T, in degrees.
using SolarLongitudeOf = double (*)(double T);

struct NewMoonSearch {
  double s = 0;       // how far back the search stands, Julian centuries
  double p = 0;       // the illuminated percentage found at the previous step
  bool done = false;  // p has fallen below 0.0005
};

// Julian centuries in one day, to turn s into days.
inline constexpr double kCenturiesPerDay = 0.000027378508;

// One step at the present moment T (taken afresh at every step): grows s by the steps
// that p calls for, then takes p at T - s with the given solar longitude. Returns
// whether the search has now stopped. A stopped search does not move again.
bool NewMoonSearchStep(NewMoonSearch& search, double T, SolarLongitudeOf solarLongitude);

// The moon age the search stands at, in days.
inline double NewMoonSearchAgeDays(const NewMoonSearch& search) { return search.s / kCenturiesPerDay; }

// The whole search from T, stepping until it stops (T held fixed). A safety bound on the
// number of steps keeps a series that never dips below the threshold from looping.
NewMoonSearch RunNewMoonSearch(double T, SolarLongitudeOf solarLongitude, int maxSteps = 100000);

}  // namespace engine
