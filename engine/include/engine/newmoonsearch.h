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

// The lunation an age found by the search counts within: from the new moon the search
// stopped at to the next one, which the same search finds run back from 31 days after the
// first (a lunation lasts 29.3 to 29.9 days). An age kept running by the clock holds for
// the moments inside it; for one outside it, the clock having passed the next new moon or
// gone back before the one found, the search must run again from that moment.
struct Lunation {
  double begin = 0;  // T of the new moon found
  double end = 0;    // T of the next one
  bool holds(double T) const { return begin <= T && T < end; }
};

// The lunation of a search that stopped at the present moment T.
Lunation LunationOfSearch(double T, const NewMoonSearch& stopped, SolarLongitudeOf solarLongitude);

// For an age kept running: when T lies outside the lunation, runs the search again, whole,
// from T and takes it and its lunation in place of the two given. Whether it ran.
bool SearchAgainOutsideLunation(double T, NewMoonSearch& search, Lunation& lunation,
                                SolarLongitudeOf solarLongitude);

}  // namespace engine
