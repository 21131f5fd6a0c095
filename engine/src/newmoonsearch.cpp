/*
 * Finds the new moon before T by stepping back until the illuminated percentage drops below
 * 0.0005. The offset s, the last percentage p and the done flag travel in the search state, so
 * stepping can resume. A lunation is built from one finished search and a second one started
 * later.
 */
#include "engine/newmoonsearch.h"

#include "engine/moon.h"

namespace engine {

bool NewMoonSearchStep(NewMoonSearch& search, double T, SolarLongitudeOf solarLongitude) {
  if (search.done) return true;
  // Four independent tests, each adding its own step, so that the steps add up.
  if (search.p > 1) search.s += 0.00002;
  if (search.p < 1) search.s += 5e-7;
  if (search.p < 0.1) search.s += 5e-9;
  if (search.p < 0.01) search.s += 1e-13;
  const double tb = T - search.s;
  search.p = IlluminatedPercentOfDifference(MoonLongitude(tb), solarLongitude(tb));
  search.done = search.p < 0.0005;
  return search.done;
}

NewMoonSearch RunNewMoonSearch(double T, SolarLongitudeOf solarLongitude, int maxSteps) {
  NewMoonSearch search;
  // Running out of maxSteps leaves done false.
  for (int i = 0; i < maxSteps && !NewMoonSearchStep(search, T, solarLongitude); ++i) {
  }
  return search;
}

Lunation LunationOfSearch(double T, const NewMoonSearch& stopped, SolarLongitudeOf solarLongitude) {
  constexpr double kPastTheNext = 31 * kCenturiesPerDay;
  Lunation l;
  l.begin = T - stopped.s;
  // 31 days is longer than a lunation, so searching back from there meets the following new moon
  // first.
  l.end = l.begin + kPastTheNext - RunNewMoonSearch(l.begin + kPastTheNext, solarLongitude).s;
  return l;
}

bool SearchAgainOutsideLunation(double T, NewMoonSearch& search, Lunation& lunation,
                                SolarLongitudeOf solarLongitude) {
  // While the lunation still holds T, both caller objects stay untouched.
  if (lunation.holds(T)) return false;
  search = RunNewMoonSearch(T, solarLongitude);
  lunation = LunationOfSearch(T, search, solarLongitude);
  return true;
}

}  // namespace engine
