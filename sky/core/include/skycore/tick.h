#pragma once

// Everything one tick of the sky display shows and plots, computed from its moment and the
// observer's place. The window writes the texts into their fields and draws the dots, the
// discs and the phase picture; it computes nothing itself.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "skycore/bodies.h"
#include "skycore/frame.h"
#include "skycore/moment.h"
#include "skycore/plot.h"
#include "skycore/stars.h"
#include "skycore/sun.h"

namespace sky {

struct SkyTickInput {
  SkyMoment moment;        // Japan time, the zone rule applied
  int rereadSecond = 0;    // the second the star and moon-phase steps take: the clock's second
                           // in field mode, the moment's own second in live mode
  double keido = 135;      // longitude, whole degrees east
  double ido = 35;         // latitude, whole degrees north
  std::string latitudeText = "35";  // the latitude field as it stands: the pole's altitude
};

// One mark on a half-sky picture, in drawing order.
struct SkyDot {
  PlotPoint at;
  MarkStyle style;
};

// A planet's block of six fields (in the window's order: right ascension, declination,
// altitude, azimuth, distance, semi-diameter) and its disc picture.
struct PlanetView {
  PlanetPlace place;
  std::string ra;            // Venus Text43, Mars Text30, Jupiter Text9, Saturn Text37, Mercury Text51
  std::string dec;           // Text44, Text31, Text18, Text38, Text52
  std::string altitude;      // Text45, Text32, Text20, Text39, Text53
  std::string azimuth;       // Text46, Text33, Text21, Text40, Text54
  std::string distance;      // Text47, Text34, Text25, Text41, Text55
  std::string semiDiameter;  // Text29, Text28, Text22, Text35, Text48
  PlanetDisc disc;
};

struct SkyTickView {
  // The numbers behind everything below.
  TickFrame frame;
  SunPlace sun;
  MoonPlace moon;
  std::array<PlanetView, 5> planets;  // in kPlanetOrder: Venus, Mars, Jupiter, Saturn, Mercury
  StarsOfTick stars;

  std::string sunLongitude;      // Text1
  std::string sunRa;             // Text58, hours
  std::string sunDec;            // Text59
  std::string sunAltitude;       // Text12: the shown altitude V
  std::string sunAzimuth;        // Text13: 270 - Q, from west through south
  std::string moonRa;            // Text56, hours
  std::string moonDec;           // Text57
  std::string moonAltitude;      // Text10
  std::string moonAzimuth;       // Text11: Q
  std::string moonPercent;       // Text27
  std::string poleStarRa;        // Text15, degrees
  std::string poleStarDec;       // Text16
  std::string poleStarAltitude;  // Text17
  std::string poleAltitude;      // Text19: the latitude field's text, unchanged

  // Picture8: the stored picture 9 to 38; none keeps what the window shows.
  double elongation = 0;
  std::optional<int> phasePicture;

  // Text60 to Text63; four empty texts when no row applies.
  int yearRow = -1;
  std::string yearName;
  std::string yearMovement;
  std::string heavenQi;
  std::string earthQi;

  // Picture1 (south) and Picture2 (north): cleared to the background, then the dots in order.
  std::uint32_t background = 0;
  std::vector<SkyDot> south;
  std::vector<SkyDot> north;
};

SkyTickView ComputeSkyTick(const SkyTickInput& input);

}  // namespace sky
