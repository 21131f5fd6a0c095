#pragma once

// Apparent altitude of the upper limb of the sun or the moon for an observer, by one frame of
// numbered steps shared by every caller that shows an altitude.

namespace engine {

enum class Body { kSun, kMoon };

struct Observer {
  double longitude = 0;  // degrees east
  double latitude = 0;   // degrees north
};

// The body at T (step 3): the sun fills lambda and distance, the moon lambda, beta and parallax.
struct BodyPlace {
  double lambda = 0;
  double beta = 0;
  double distance = 0;  // R, astronomical units
  double parallax = 0;  // p, horizontal parallax in degrees
};

// Every step's values. Degrees, except alphaHours and the sidereal times (hours).
// The sun's frame skips steps 13 and 14, the moon's (topocentric throughout) steps 11 and 12;
// the values of skipped steps stay 0.
struct AltitudeFrame {
  Body body = Body::kSun;
  // Steps 1 and 2: the year after folding a negative one, the date's JD0 and T.
  double year = 0;
  double jd0 = 0;
  double T = 0;
  // Step 3.
  BodyPlace place;
  // Step 4: nutation arguments in radians, nutation in longitude and in obliquity.
  double om = 0;
  double l2 = 0;
  double dpsi = 0;
  double deps = 0;
  // Step 5: apparent ecliptic place.
  double lambdaA = 0;
  double betaA = 0;
  // Step 6: true obliquity.
  double eps = 0;
  // Step 7: right ascension in degrees (quadrant rule) and in hours [0, 24).
  double alpha = 0;
  double alphaHours = 0;
  // Step 8.
  double delta = 0;
  // Step 9: sidereal time and local sidereal time, not reduced.
  double theta = 0;
  double thetaL = 0;
  // Step 10: hour angle, not reduced.
  double H = 0;
  // Steps 11 and 12: geocentric altitude and azimuth from north through east.
  double h = 0;
  double A = 0;
  // Step 13: topocentric direction, hour angle, declination and distance factor.
  double x = 0;
  double y = 0;
  double z = 0;
  double Htop = 0;
  double deltaTop = 0;
  double rho = 0;
  // Step 14: topocentric altitude and azimuth.
  double hTop = 0;
  double ATop = 0;
  // Step 15: semi-diameter (s0 before the moon's distance factor).
  double s0 = 0;
  double s = 0;
  // Step 16: altitude of the upper limb; step 17: after refraction.
  double limb = 0;
  double apparent = 0;
};

// How step 9 writes the linear term of the sidereal time: the ephemeris carries nine whole days in it,
// 24 * (9 + 2400.0513369 T / 24); the moon-phase calendar's frame adds 2400.0513369 T alone. The two
// agree to whole days, and so differ in the last digits of every angle that follows.
enum class SiderealForm { kNineDays, kPlain };

// The latitude in the cosine factor of step 13's parallax correction: the frame keeps 35.7 there
// whatever the observer; the accurately drawn moon takes the observer's own latitude.
enum class ParallaxLatitude { kFixed, kObserver };

// Step 3 at T.
BodyPlace SunPlace(double T);
BodyPlace MoonPlace(double T);

// Steps 4 to 17 for a body already placed (step 3) at T, read at hour:minute:second Japan time.
// The sun's semi-diameter takes the place's distance.
AltitudeFrame RunAltitudeFrame(Body body, const BodyPlace& place, double T, double hour, double minute,
                               double second, const Observer& observer,
                               SiderealForm sidereal = SiderealForm::kNineDays,
                               ParallaxLatitude parallaxLatitude = ParallaxLatitude::kFixed);

// The whole frame, steps 1 to 17, from a civil date and a Japan-time reading.
AltitudeFrame AltitudeFrameAt(Body body, double year, double month, double day, double hour, double minute,
                              double second, const Observer& observer);

// Apparent altitudes of the upper limb in degrees; with no observer given, longitude 0 and latitude 0.
double SunAltitude(double year, double month, double day, double hour, double minute, double second,
                   const Observer& observer = {});
double MoonAltitude(double year, double month, double day, double hour, double minute, double second,
                    const Observer& observer = {});

// Refraction by five rungs of whole arc-seconds: x plus the correction of the highest rung whose
// edge x reaches; below the lowest edge, x unchanged.
double RefractionLadder(double x);
// The same ladder with every edge and correction held in single precision, as the sky display
// keeps them; the result differs from the above in the eighth digit at most.
double RefractionLadderSingle(double x);

}  // namespace engine
