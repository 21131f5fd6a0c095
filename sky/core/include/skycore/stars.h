#pragma once

// The catalogue stars of the sky display: the pole star, the celestial pole, the seven stars
// of the Dipper and β UMi, each taken from its mean place of J2000.0 to its apparent place by
// proper motion, annual parallax, precession (IAU 1976), annual aberration and nutation, then
// to the observer's horizon.

#include <array>

#include "skycore/frame.h"

namespace sky {

struct CatalogueStar {
  double ra = 0;    // hours, mean equator and equinox of J2000.0
  double dc = 0;    // degrees
  double pmra = 0;  // seconds of time a year
  double pmdc = 0;  // seconds of arc a year
  double pai = 0;   // annual parallax, seconds of arc
};

inline constexpr int kPoleStarEntry = 0;
inline constexpr int kCelestialPoleEntry = 1;
// In the order a tick works through them.
inline constexpr std::array<CatalogueStar, 10> kCatalogue{{
    {2.5025, 89.25833, 0.038, -0.015, 0},                // α UMi, the pole star
    {1, 90, 0, 0, 0},                                    // the celestial pole
    {11.0621295, 61.750893, -0.0168, -0.067, 0},        // α UMa
    {11.0306894, 56.382403, 0.0099, 0.034, 0},          // β UMa
    {11.897176, 53.694759, 0.0107, 0.012, 0},           // γ UMa
    {12.2571, 57.032616, 0.0127, 0.009, 0.053},         // δ UMa
    {12.9004854, 55.959853, 0.0133, -0.006, 0},         // ε UMa
    {13.3987608, 54.925383, 0.0141, -0.02, 0},          // ζ UMa
    {13.7923429, 49.313319, -0.0125, -0.011, 0},        // η UMa
    {14.8450961, 74.155493, -0.0076, 0.012, 0},         // β UMi
}};

// What the reduction needs of a star time t, the same for every star: the sun at t (its
// aberration, nutation and obliquity as the tick's sun step forms them, with k) and the
// precession angles from J2000.0.
struct StarFrame {
  double t = 0;
  double sunDistance = 0;   // ccc(t)
  double sunLongitude = 0;  // sss(t)
  Nutation nutation;        // arguments by k
  double eps0 = 0;
  Equatorial sun;           // apparent, ra in hours
  double zeta = 0, z = 0, theta = 0;  // degrees
};
StarFrame StarFrameAt(double t);

struct ApparentPlace {
  double ra = 0;   // degrees, not reduced
  double dec = 0;  // degrees, never beyond ±90: a place carried over a pole comes back on
                   // the opposite meridian
};
ApparentPlace Reduce(const CatalogueStar& star, const StarFrame& frame);

// The apparent right ascension in degrees at T★ and the apparent declination at T★δ.
double krat(const CatalogueStar& star, const StarTime& time);
double kdct(const CatalogueStar& star, const StarTime& time);

struct StarPlace {
  ApparentPlace place;
  double hourAngle = 0;  // degrees, by jj from the tick's moment
  Horizon horizon;       // geometric; azimuth Q
};

struct StarsOfTick {
  // Every entry in catalogue order. The celestial pole's entry is the first pole mark: its
  // altitude is the latitude field's number and its azimuth 270 (west end of the north
  // picture), or 450 (east end) where the quadrant rule turns it.
  std::array<StarPlace, 10> entries;
  // The second pole mark: right ascension 1 (taken as degrees) and declination 90 unreduced,
  // by the tick's local sidereal time.
  StarPlace pole;
};

// `reread` is the moment the star time is read at (the tick's moment with the clock's second
// in field mode); poleAltitude is the latitude field's text as a number.
StarsOfTick StarsStep(const TickFrame& tick, const SkyMoment& reread, double keido, double ido, double poleAltitude);

}  // namespace sky
