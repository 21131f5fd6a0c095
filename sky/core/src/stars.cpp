#include "skycore/stars.h"

#include <cmath>

#include "engine/timebase.h"

namespace sky {
namespace {

double Rad(double x) { return x * engine::kDeg; }

// arctan(n / d) in degrees, -90 to 90; d = 0 gives the limit by the sign of n.
double Atn(double n, double d) {
  if (d == 0) return n > 0 ? 90.0 : (n < 0 ? -90.0 : 0.0);
  return engine::AtnDeg(n / d);
}

}  // namespace

StarFrame StarFrameAt(double t) {
  StarFrame f;
  f.t = t;
  f.sunDistance = ccc(t);
  f.sunLongitude = sss(t);
  f.nutation = NutationOf(t, Radians::kK);
  f.eps0 = MeanObliquity(t);
  const double lambda = f.sunLongitude - 0.005693 / f.sunDistance + f.nutation.dpsi;
  const double beta = f.nutation.deps * std::sin(Rad(f.sunLongitude));
  f.sun = ToEquatorial(lambda, beta, f.eps0 + f.nutation.deps, Radians::kK);
  // IAU 1976, seconds of arc over 3600.
  f.zeta = (2306.2181 + 0.30188 * t + 0.017998 * t * t) * t / 3600;
  f.z = (2306.2181 + 1.09468 * t + 0.018203 * t * t) * t / 3600;
  f.theta = (2004.3109 - 0.42665 * t - 0.041833 * t * t) * t / 3600;
  return f;
}

ApparentPlace Reduce(const CatalogueStar& s, const StarFrame& f) {
  const double t = f.t;
  // Proper motion over 100 t years.
  double A = s.ra + t * (s.pmra * 100) / 3600;  // hours
  double D = s.dc + t * (s.pmdc * 100) / 3600;  // degrees

  // Annual parallax toward the sun's rectangular equatorial place. The shift in right
  // ascension comes out in degrees and goes into A in hours.
  if (s.pai != 0) {
    const double R = f.sunDistance;
    const double X = R * std::cos(Rad(f.sun.dec)) * std::cos(Rad(15 * f.sun.ra));
    const double Y = R * std::cos(Rad(f.sun.dec)) * std::sin(Rad(15 * f.sun.ra));
    const double Z = R * std::sin(Rad(f.sun.dec));
    const double a = Rad(15 * A);
    const double sD = std::sin(Rad(D)), cD = std::cos(Rad(D));
    const double dA = s.pai * (Y * std::cos(a) - X * std::sin(a)) / (3600 * cD) / 15;
    const double dD = s.pai * (Z * cD - X * std::cos(a) * sD - Y * std::sin(a) * sD) / 3600;
    A = A + dA;
    D = D + dD;
  }

  // Precession from J2000.0 to t.
  {
    const double a = Rad(15 * A + f.zeta);
    const double halfTheta = std::tan(Rad(f.theta / 2));
    const double P = std::sin(Rad(f.theta)) * (std::tan(Rad(D)) + halfTheta * std::cos(a));
    const double delta = Atn(std::sin(a) * P, 1 - std::cos(a) * P);
    const double E = engine::AtnDeg(halfTheta * (std::cos(a) - std::sin(a) * std::tan(Rad(delta / 2))));
    A = A + (delta + f.zeta + f.z) / 360 * 24;
    D = D + 2 * E;
  }

  // Annual aberration, κ = 20.49552".
  const double kappa = 0.0056932;
  const double sE = std::sin(Rad(f.eps0)), cE = std::cos(Rad(f.eps0)), tE = std::tan(Rad(f.eps0));
  const double sL = std::sin(Rad(f.sunLongitude)), cL = std::cos(Rad(f.sunLongitude));
  double alphaA = 0;
  {
    const double a = Rad(15 * A);
    const double sD = std::sin(Rad(D)), cD = std::cos(Rad(D));
    const double dAlpha = -kappa * (std::cos(a) * cL * cE + std::sin(a) * sL) / cD;
    const double dDelta = -kappa * (cL * cE * (tE * cD - std::sin(a) * sD) + std::cos(a) * sD * sL);
    alphaA = 15 * A + dAlpha;
    D = D + dDelta;
  }

  // Nutation.
  {
    const double sa = std::sin(Rad(alphaA)), ca = std::cos(Rad(alphaA)), tD = std::tan(Rad(D));
    const double dAlpha = (cE + sE * sa * tD) * f.nutation.dpsi - ca * tD * f.nutation.deps;
    const double dDelta = sE * ca * f.nutation.dpsi + sa * f.nutation.deps;
    alphaA = alphaA + dAlpha;
    D = D + dDelta;
  }

  // Near the pole the corrections can carry the place a little over it.
  if (D > 90 || D < -90) {
    D = (D > 0 ? 180 : -180) - D;
    alphaA = alphaA + 180;
  }
  return {alphaA, D};
}

double krat(const CatalogueStar& star, const StarTime& time) { return Reduce(star, StarFrameAt(time.T)).ra; }
double kdct(const CatalogueStar& star, const StarTime& time) { return Reduce(star, StarFrameAt(time.Tdelta)).dec; }

StarsOfTick StarsStep(const TickFrame& tick, const SkyMoment& reread, double keido, double ido, double poleAltitude) {
  const StarTime time = StarTimeOf(reread);
  const StarFrame forRa = StarFrameAt(time.T);
  const StarFrame forDec = StarFrameAt(time.Tdelta);
  const SkyMoment& m = tick.moment;
  const double lst = jjSiderealHours(tick.time.T, m.hour, m.minute, m.second, keido);

  StarsOfTick out;
  for (std::size_t i = 0; i < kCatalogue.size(); ++i) {
    StarPlace& p = out.entries[i];
    p.place = {Reduce(kCatalogue[i], forRa).ra, Reduce(kCatalogue[i], forDec).dec};
    p.hourAngle = jjHourAngle(lst, p.place.ra);
    p.horizon = ToHorizon(p.place.dec, p.hourAngle, ido, Radians::kK);
  }

  // The first pole mark: at the latitude field's height on the west end of the north picture,
  // turned to the east end when the quadrant rule's denominator is negative. At a latitude
  // of ±90 that denominator's sign follows the hour angle alone, so the mark keeps the west end.
  StarPlace& first = out.entries[kCelestialPoleEntry];
  first.horizon.altitude = poleAltitude;
  first.horizon.azimuth = 270;
  const double cosLat = std::cos(Rad(ido));
  if (std::abs(cosLat) > 1e-9) {
    const double dec = Rad(first.place.dec), h = Rad(first.hourAngle);
    if (std::sin(dec) * cosLat - std::cos(dec) * std::cos(h) * std::sin(Rad(ido)) < 0) first.horizon.azimuth += 180;
  }

  // The second pole mark: the pole itself, unreduced.
  out.pole.place = {1, 90};
  out.pole.hourAngle = (tick.thetaL - 1.0 / 360 * 24) / 24 * 360;
  out.pole.horizon = ToHorizon(90, out.pole.hourAngle, ido, Radians::kK);
  return out;
}

}  // namespace sky
