/*
 * Runs one tick from the input to a finished view of numbers, texts, dots and picture choices. The
 * time frame comes first, then the sun, which the moon, the planets and the phase all read; the
 * stars, the phase and the year's qi follow. Each body's marks are appended as it is computed, so
 * the order of the steps is also the drawing order. Nothing is kept between ticks.
 */
#include "skycore/tick.h"

#include <string_view>

#include "engine/moon.h"
#include "engine/timebase.h"
#include "platform/basic.h"
#include "skycore/phase.h"
#include "skycore/yearqi.h"

namespace sky {
namespace {

using platform::DoubleText;
using platform::FormatMask;

constexpr std::string_view kSeven = "0.0000000";
constexpr std::string_view kEleven = "0.00000000000";

// Jupiter's fields take seven decimals, every semi-diameter but those of Venus and Mars eleven,
// the rest the general text form.
void WritePlanetTexts(PlanetView& v) {
  const PlanetPlace& p = v.place;
  const bool jupiter = p.planet == Planet::kJupiter;
  const auto text = [jupiter](double x) { return jupiter ? FormatMask(x, kSeven) : DoubleText(x); };
  v.ra = text(p.equatorial.ra);
  v.dec = text(p.equatorial.dec);
  v.altitude = text(p.horizon.altitude);
  v.azimuth = text(p.horizon.azimuth);
  v.distance = text(p.distance);
  const bool eleven = jupiter || p.planet == Planet::kSaturn || p.planet == Planet::kMercury;
  v.semiDiameter = eleven ? FormatMask(p.semiDiameter, kEleven) : DoubleText(p.semiDiameter);
}

// The south picture takes its mark whatever the azimuth, even when the point falls outside it,
// while the north one takes only azimuths in its half. Q = 200 plots at 70 and goes south only. Q
// = 60 plots at 210: x is 5175 in the north and -1035, off the left edge, in the south.
void Mark(SkyTickView& v, const Horizon& h, MarkStyle style, bool south) {
  if (south) v.south.push_back({SouthPoint(h.altitude, h.azimuth), style});
  if (const std::optional<PlotPoint> n = NorthPoint(h.altitude, h.azimuth)) v.north.push_back({*n, style});
}

}  // namespace

SkyTickView ComputeSkyTick(const SkyTickInput& in) {
  SkyTickView v;
  // Seven marks are the sun, the moon and five planets. The north can hold those plus nine stars
  // and two pole marks, 18 in all.
  v.south.reserve(7);
  v.north.reserve(18);
  const SkyMoment& m = in.moment;
  // Only the second may differ from the tick's moment, which is why the phase step below compares
  // seconds alone.
  const SkyMoment reread{m.year, m.month, m.day, m.hour, m.minute, in.rereadSecond};

  // Time frame and sun.
  v.frame = TickFrameOf(m, in.keido);
  v.sun = SunStep(v.frame, in.ido);
  v.sunLongitude = DoubleText(v.sun.longitude);
  v.sunRa = DoubleText(v.sun.equatorial.ra);
  v.sunDec = DoubleText(v.sun.equatorial.dec);
  v.sunAltitude = FormatMask(v.sun.shownAltitude, "0.000000");
  v.sunAzimuth = FormatMask(PlotAzimuth(v.sun.horizon.azimuth), "0.000000");
  v.background = SkyBackground(v.sun.shownAltitude);
  // The sun and the moon are marked at their shown altitude, the refracted upper limb; the planets
  // and stars at the geometric one.
  Mark(v, {v.sun.shownAltitude, v.sun.horizon.azimuth}, kSunMark, true);

  // Moon.
  v.moon = MoonStep(v.frame, v.sun, in.ido);
  v.moonRa = FormatMask(v.moon.equatorial.ra, kEleven);
  v.moonDec = FormatMask(v.moon.equatorial.dec, kEleven);
  v.moonAltitude = FormatMask(v.moon.shownAltitude, "0.000000");
  // Written as Q itself, while the sun's text is 270 - Q: due south reads 180 here and 90 there.
  v.moonAzimuth = FormatMask(v.moon.horizon.azimuth, "0.000000");
  v.moonPercent = FormatMask(v.moon.percent, "0.000000000");
  Mark(v, {v.moon.shownAltitude, v.moon.horizon.azimuth}, kMoonMark, true);

  // Planets.
  for (std::size_t i = 0; i < kPlanetOrder.size(); ++i) {
    PlanetView& p = v.planets[i];
    p.place = PlanetStep(kPlanetOrder[i], v.frame, v.sun, in.ido);
    WritePlanetTexts(p);
    p.disc = DiscFor(p.place.planet, p.place.semiDiameter);
    Mark(v, p.place.horizon, PlanetMark(p.place.planet), true);
  }

  // Stars, marked in the north picture only.
  const std::optional<double> latitude = platform::ReadNumber(in.latitudeText);
  // A latitude text that cannot be read as a number falls back to the whole-degree latitude. The
  // value sets only the height of the first pole mark; the horizon conversions use `ido`.
  v.stars = StarsStep(v.frame, reread, in.keido, in.ido, latitude.value_or(in.ido));
  const StarPlace& poleStar = v.stars.entries[kPoleStarEntry];
  v.poleStarRa = DoubleText(poleStar.place.ra);
  v.poleStarDec = DoubleText(poleStar.place.dec);
  v.poleStarAltitude = DoubleText(poleStar.horizon.altitude);
  v.poleAltitude = in.latitudeText;
  for (std::size_t i = 0; i < kCatalogue.size(); ++i) {
    // Both pole marks are added at the pole's place in the catalogue, after the pole star and
    // before the Dipper.
    if (static_cast<int>(i) == kCelestialPoleEntry) {
      Mark(v, v.stars.entries[i].horizon, kPoleMark, false);
      Mark(v, v.stars.pole.horizon, kPoleMark, false);
    } else {
      Mark(v, v.stars.entries[i].horizon, kStarMark, false);
    }
  }

  // Moon phase: the moon at the re-read moment against the tick's sun.
  const double moonLongitude =
      reread.second == m.second ? v.moon.longitude : engine::MoonLongitude(TickTimeOf(reread).T);
  // The difference is not reduced, and SkyPhasePicture also tries it with 360 added: moon 10 and
  // sun 350 give -340, which is matched as 20.
  v.elongation = moonLongitude - v.sun.longitude;
  v.phasePicture = SkyPhasePicture(v.elongation);

  // Year movement and qi.
  const double daysIntoYear =
      v.frame.time.jd0 + ((m.hour + m.minute / 60.0) + m.second / 3600.0) / 24 - engine::JulianDay0(m.year, 1, 1);
  // `daysIntoYear` is 0 at 00:00 on 1 January and 1.5 at noon on 2 January. It lets the row choice
  // tell the start of the year from its end, where the sun's longitude can be the same.
  v.yearRow = YearQiIndex(m.year, v.sun.longitude, s11(m.year), daysIntoYear);
  // Row -1 must not reach the table, as the cast would turn it into a huge index. The four texts
  // then stay empty.
  if (v.yearRow >= 0) {
    const YearQiRow& row = YearQiRows()[static_cast<std::size_t>(v.yearRow)];
    v.yearName = row.name;
    v.yearMovement = row.movement;
    v.heavenQi = row.heaven;
    v.earthQi = row.earth;
  }
  return v;
}

}  // namespace sky
