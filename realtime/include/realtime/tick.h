#pragma once

// Everything one tick of the main window shows, computed from a moment, the settings and
// the moon age of the new-moon search. The window only writes the result into its controls.
// A field that holds no value in the result keeps what it shows.

#include "platform/clock.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace orrindel {

// The real-time tick reads the clock; the time-lapse tick reads the time fields. They
// differ in precision, in the first Julian day's form and in what they leave alone.
enum class TickMode { kRealTime, kTimeLapse };

// A civil date and Japan time, as the clock gives it. millisecond only enters the hundred
// divisions of the day.
using TickMoment = platform::CivilTime;

// The settings a tick reads, already converted by their readers (a text that is no number
// has become its first-run default).
struct TickSettings {
  float oukei = 300;
  float ido = 34.39f;
  float keido = 135.29f;
  double sekki = 2;
  std::string sitijunikou = "JAPAN";
  std::string combo;
  std::int16_t moonR = 10;
  std::int16_t moonY = 40;
  std::int16_t moonG = 90;
};

// The moon age the new-moon search found and the moment it found it; the age shown later
// is this age plus the time gone by since.
struct MoonAgeBase {
  double ageDays = 0;
  TickMoment at;
};

struct TickInput {
  TickMode mode = TickMode::kRealTime;
  TickMoment moment;
  TickSettings settings;
  std::optional<MoonAgeBase> moonAge;  // real time only; none before the search has ended
};

struct TextWithTip {
  std::string text;
  std::string toolTip;
};

// The solar term and solar month fields: Text14 with its tooltip, Text15, Text10, Text11.
struct TermFields {
  TextWithTip term;
  std::string dayInTerm;
  std::string month;
  std::string dayInMonth;
};

struct TickView {
  // Real time only: Text39, the time fields Text2, Text4..Text8, the tooltip of Text3,
  // the window's stored sun longitude and the moon age (Text22).
  std::optional<std::string> place;
  std::optional<std::array<std::string, 6>> timeFields;
  std::optional<std::string> civilYearTip;
  std::optional<float> storedSunLongitude;
  std::optional<std::string> moonAge;

  std::string lunarMonth;  // Text12
  std::string lunarDay;    // Text13
  std::string civilYear;   // Text3
  std::string dayName;     // Text19
  double sunLongitude = 0; // L as the lookups received it
  TextWithTip yearName;    // Text9
  std::string yearReading; // Text35
  std::optional<std::string> qiYearName;  // Text33
  std::string annualMovement;  // Text24
  std::string heavenQi;        // Text25
  std::string earthQi;         // Text26
  std::string relation;        // Text37
  std::string guestQi;         // Text32
  std::string sunLongitudeText;  // Text36
  std::optional<std::string> illuminated;  // Text21
  std::optional<int> influencePicture;     // Picture32
  std::optional<int> arrowPicture;         // Image1
  std::string ke;                          // Text20
  std::optional<std::string> doubleHour;   // Text38
  std::string hostMovement;                // Text17
  std::string hostQi;                      // Text18
  float oukeiAfter = 0;                    // the window's oukei, as the host-qi lookup left it
  std::array<std::string, 4> palaceRow;    // Text28..Text31
  std::optional<int> phasePicture;         // Picture1
  std::optional<int> palacePicture;        // Picture36
  std::optional<std::string> sunAltitude;  // Text34
  std::optional<std::string> moonAltitude; // Text23
  std::optional<std::string> moonAzimuth;  // Text27
  std::optional<TermFields> terms;         // Text14, Text15, Text10, Text11
  std::optional<TextWithTip> pentad;       // Text16
};

TickView ComputeTick(const TickInput& input);

// The sun's apparent longitude at 00:00 Japan time on 1 January of the year.
double s11(double year);

// The stored picture of the moon's phase at elongation e; none outside 0 to 360.
std::optional<int> MoonPhasePicture(double elongation);
// The stored palace picture of the solar longitude; none outside 0 to 360.
std::optional<int> PalacePicture(double longitude);
// The stored lamp of the moon's influence, by strict comparisons with the thresholds.
std::optional<int> MoonInfluence(double percent, std::int16_t red, std::int16_t yellow, std::int16_t green);

}  // namespace orrindel
