#include "skycore/tick.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/moon.h"
#include "platform/basic.h"
#include "skycore/phase.h"

namespace sky {
namespace {

SkyTickInput Input(SkyMoment m, double ido = 35, std::string latitudeText = "35") {
  SkyTickInput in;
  in.moment = m;
  in.rereadSecond = m.second;
  in.keido = 135;
  in.ido = ido;
  in.latitudeText = std::move(latitudeText);
  return in;
}

int Decimals(const std::string& text) {
  const auto dot = text.find('.');
  return dot == std::string::npos ? 0 : static_cast<int>(text.size() - dot - 1);
}

double Number(const std::string& text) {
  const std::optional<double> v = platform::ReadNumber(text);
  EXPECT_TRUE(v) << text;
  return v.value_or(NAN);
}

// Each field's text form: fixed decimals where the window formats, the general form (up to 15
// significant digits) elsewhere; every text is the number it stands for.
TEST(SkyTick, TextForms) {
  const SkyTickView v = ComputeSkyTick(Input({2000, 1, 1, 21, 0, 0}, 34, "34.39"));
  struct Field {
    const char* name;
    const std::string& text;
    double value;
    int decimals;  // -1: the general form
  };
  const PlanetView& venus = v.planets[0];
  const PlanetView& jupiter = v.planets[2];
  const PlanetView& saturn = v.planets[3];
  const Field fields[] = {
      {"Text1", v.sunLongitude, v.sun.longitude, -1},
      {"Text58", v.sunRa, v.sun.equatorial.ra, -1},
      {"Text59", v.sunDec, v.sun.equatorial.dec, -1},
      {"Text12", v.sunAltitude, v.sun.shownAltitude, 6},
      {"Text13", v.sunAzimuth, 270 - v.sun.horizon.azimuth, 6},
      {"Text56", v.moonRa, v.moon.equatorial.ra, 11},
      {"Text57", v.moonDec, v.moon.equatorial.dec, 11},
      {"Text10", v.moonAltitude, v.moon.shownAltitude, 6},
      {"Text11", v.moonAzimuth, v.moon.horizon.azimuth, 6},
      {"Text27", v.moonPercent, v.moon.percent, 9},
      {"Text15", v.poleStarRa, v.stars.entries[0].place.ra, -1},
      {"Text16", v.poleStarDec, v.stars.entries[0].place.dec, -1},
      {"Text17", v.poleStarAltitude, v.stars.entries[0].horizon.altitude, -1},
      {"Venus Text43", venus.ra, venus.place.equatorial.ra, -1},
      {"Venus Text29", venus.semiDiameter, venus.place.semiDiameter, -1},
      {"Jupiter Text9", jupiter.ra, jupiter.place.equatorial.ra, 7},
      {"Jupiter Text21", jupiter.azimuth, jupiter.place.horizon.azimuth, 7},
      {"Jupiter Text25", jupiter.distance, jupiter.place.distance, 7},
      {"Jupiter Text22", jupiter.semiDiameter, jupiter.place.semiDiameter, 11},
      {"Saturn Text35", saturn.semiDiameter, saturn.place.semiDiameter, 11},
      {"Saturn Text41", saturn.distance, saturn.place.distance, -1},
      {"Mercury Text48", v.planets[4].semiDiameter, v.planets[4].place.semiDiameter, 11},
  };
  for (const Field& f : fields) {
    if (f.decimals >= 0) {
      EXPECT_EQ(Decimals(f.text), f.decimals) << f.name << " " << f.text;
      EXPECT_NEAR(Number(f.text), f.value, 0.6 * std::pow(10, -f.decimals)) << f.name;
    } else {
      EXPECT_EQ(f.text, platform::DoubleText(f.value)) << f.name;
    }
  }
  EXPECT_NEAR(Number(v.poleStarRa), 37.8, 0.05);
  EXPECT_EQ(v.poleAltitude, "34.39");
}

// The south picture holds the sun, the moon and the planets in the order of the tick; the
// north picture those of them in its half, then the pole star, the two pole marks and the
// other stars.
TEST(SkyTick, MarksInDrawingOrder) {
  const SkyTickView v = ComputeSkyTick(Input({2024, 1, 15, 21, 0, 0}));
  ASSERT_EQ(v.south.size(), 7u);
  EXPECT_EQ(v.south[0].style.radius, kSunMark.radius);
  EXPECT_EQ(v.south[0].style.colour, kSunMark.colour);
  EXPECT_EQ(v.south[1].style.colour, kMoonMark.colour);
  for (std::size_t i = 0; i < kPlanetOrder.size(); ++i) {
    EXPECT_EQ(v.south[2 + i].style.colour, PlanetMark(kPlanetOrder[i]).colour) << i;
    EXPECT_EQ(v.south[2 + i].style.radius, 5);
  }
  const PlotPoint sun = SouthPoint(v.sun.shownAltitude, v.sun.horizon.azimuth);
  EXPECT_EQ(v.south[0].at.x, sun.x);
  EXPECT_EQ(v.south[0].at.y, sun.y);

  // At 21:00 in January the sun is far below the horizon: a black sky.
  EXPECT_EQ(v.background, 0x000000u);
  // The stars' marks close the north picture: nine white dots and two red ones from latitude 35.
  ASSERT_GE(v.north.size(), 11u);
  const std::size_t first = v.north.size() - 11;
  EXPECT_EQ(v.north[first].style.colour, kStarMark.colour);
  EXPECT_EQ(v.north[first + 1].style.colour, kPoleMark.colour);
  EXPECT_EQ(v.north[first + 2].style.colour, kPoleMark.colour);
  EXPECT_EQ(v.north[first + 1].at.x, 0);       // the first pole mark, west end
  EXPECT_EQ(v.north[first + 2].at.x, 3105);    // the pole itself, due north
  for (std::size_t i = first + 3; i < v.north.size(); ++i) EXPECT_EQ(v.north[i].style.radius, kStarMark.radius);
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(v.planets[i].disc.picture, DiscOf(kPlanetOrder[i]).picture);
    EXPECT_FLOAT_EQ(v.planets[i].disc.radius, DiscOf(kPlanetOrder[i]).scale * v.planets[i].place.semiDiameter);
  }
}

// Every step of a tick takes its one moment: the moon-phase step takes the moon at the tick's
// own T, the stars their time from the same date and hour, the year row the same year (also
// at 24:xx, the hour a zone-8 reading of 23:xx becomes).
TEST(SkyTick, StepsShareTheTicksMoment) {
  for (const SkyMoment m : {SkyMoment{2023, 2, 28, 24, 30, 15}, SkyMoment{2024, 12, 31, 24, 0, 5},
                            SkyMoment{2024, 6, 1, 12, 0, 42}}) {
    const SkyTickView v = ComputeSkyTick(Input(m));
    EXPECT_EQ(v.elongation, v.moon.longitude - v.sun.longitude);
    EXPECT_EQ(v.phasePicture, SkyPhasePicture(v.moon.longitude - v.sun.longitude));
    EXPECT_EQ(v.stars.entries[0].place.ra, krat(kCatalogue[0], StarTimeOf(m)));
    EXPECT_EQ(v.stars.entries[0].place.dec, kdct(kCatalogue[0], StarTimeOf(m)));
  }
  // New Year's Eve at 24:00 is already 1 January: before the Great Cold of 2025, in the row of 2024.
  EXPECT_EQ(ComputeSkyTick(Input({2024, 12, 31, 24, 0, 5})).yearName, "甲辰");
}

// In field mode the moon-phase and star steps take the clock's second while the rest of the
// tick takes second 0: the elongation moves by well under 0.01 degree.
TEST(SkyTick, FieldModeRereadsTheClocksSecond) {
  SkyTickInput in = Input({2024, 6, 1, 20, 0, 0});
  in.rereadSecond = 59;
  const SkyTickView v = ComputeSkyTick(in);
  const double moonAt59 = engine::MoonLongitude(TickTimeOf({2024, 6, 1, 20, 0, 59}).T);
  EXPECT_EQ(v.elongation, moonAt59 - v.sun.longitude);
  EXPECT_NE(v.elongation, v.moon.longitude - v.sun.longitude);
  EXPECT_LT(std::abs(v.elongation - (v.moon.longitude - v.sun.longitude)), 0.01);
  EXPECT_EQ(v.stars.entries[0].place.ra, krat(kCatalogue[0], StarTimeOf({2024, 6, 1, 20, 0, 59})));
}

// At the poles, at a latitude field of "89.5" (which rounds to 90) and at text that is no
// number, a whole day of ticks shows numbers only and finite dots; the pole marks do not move.
TEST(SkyTick, PolesAndOddLatitudesStayFinite) {
  struct Case {
    const char* name;
    double ido;
    const char* text;
    double poleMarkAltitude;
  };
  const Case cases[] = {
      {"north pole", 90, "90", 90},
      {"89.5", 90, "89.5", 89.5},
      {"south pole", -90, "-90", -90},
      {"a lone minus sign", 35, "-", 35},
      {"the equator", 0, "0", 0},
  };
  for (const Case& c : cases) {
    for (int minute = 0; minute < 24 * 60; minute += 37) {
      const SkyTickView v = ComputeSkyTick(Input({2024, 3, 20, minute / 60, minute % 60, 0}, c.ido, c.text));
      for (const std::string* t : {&v.sunLongitude, &v.sunRa, &v.sunDec, &v.sunAltitude, &v.sunAzimuth, &v.moonRa,
                                   &v.moonDec, &v.moonAltitude, &v.moonAzimuth, &v.moonPercent, &v.poleStarRa,
                                   &v.poleStarDec, &v.poleStarAltitude})
        ASSERT_TRUE(platform::ReadNumber(*t)) << c.name << " " << minute << " " << *t;
      for (const PlanetView& p : v.planets)
        for (const std::string* t : {&p.ra, &p.dec, &p.altitude, &p.azimuth, &p.distance, &p.semiDiameter})
          ASSERT_TRUE(platform::ReadNumber(*t)) << c.name << " " << minute << " " << *t;
      for (const auto* dots : {&v.south, &v.north})
        for (const SkyDot& d : *dots) ASSERT_TRUE(std::isfinite(d.at.x) && std::isfinite(d.at.y)) << c.name;
      const StarPlace& first = v.stars.entries[kCelestialPoleEntry];
      ASSERT_EQ(first.horizon.altitude, c.poleMarkAltitude) << c.name;
      ASSERT_EQ(first.horizon.azimuth, 270) << c.name << " " << minute;
      ASSERT_NEAR(v.stars.pole.horizon.azimuth, 0, 1e-6) << c.name << " " << minute;
      ASSERT_EQ(v.poleAltitude, c.text);
    }
  }
}

// The year field reaches from -32768 to 32767 by its buttons: every text is still a number,
// every declination within the poles and the year row one of the sixty.
TEST(SkyTick, FarYearsStayFinite) {
  for (int year : {-32768, -4000, -1, 0, 1582, 1583, 4000, 32767}) {
    const SkyTickView v = ComputeSkyTick(Input({year, 1, 31, 20, 0, 0}, 35, "35"));
    for (const std::string* t : {&v.sunLongitude, &v.sunRa, &v.sunDec, &v.sunAltitude, &v.sunAzimuth, &v.moonRa,
                                 &v.moonDec, &v.moonAltitude, &v.moonAzimuth, &v.moonPercent, &v.poleStarRa,
                                 &v.poleStarDec, &v.poleStarAltitude})
      EXPECT_TRUE(platform::ReadNumber(*t)) << year << " " << *t;
    for (const StarPlace& p : v.stars.entries) {
      EXPECT_TRUE(std::isfinite(p.place.ra)) << year;
      EXPECT_LE(std::abs(p.place.dec), 90) << year;
      EXPECT_TRUE(std::isfinite(p.horizon.azimuth)) << year;
    }
    EXPECT_GE(v.yearRow, 0) << year;
    EXPECT_LT(v.yearRow, 60) << year;
    EXPECT_TRUE(v.phasePicture) << year;
  }
}

}  // namespace
}  // namespace sky
