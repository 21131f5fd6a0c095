#pragma once

// What the moon window computes for one date and Japan time: T, the phase angle and the lit
// percentage, the lamp that classes the percentage against the moon thresholds, the moon's
// altitude and azimuth at the observer's place, and the caption and tooltip texts.

#include "engine/altitude.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace moon {

// A date and Japan time. The year is any number; a day or hour past its range counts on
// (day 32 of January is 1 February, hour 24 is 00:00 of the next day).
struct Moment {
  double year = 2000;
  double month = 1;
  double day = 1;
  double hour = 0;
  double minute = 0;
  double second = 0;
};

// T in Julian centuries: the Julian day at 0 h in its full form (Julian before 1583, its own
// rule for years up to 0), minus 9 hours, plus 63 seconds.
double MomentCenturies(const Moment& m);

// Moon longitude minus the solar longitude without nutation, degrees, not reduced.
double PhaseDifference(double T);
// The phase angle after a computation of that difference: plus 360 when negative, the
// difference itself when positive, and `previous` unchanged when it is exactly 0.
double NextPhaseAngle(double previous, double difference);

// The settings a readout reads: the place name as stored, its longitude and latitude in single
// precision, and the three moon thresholds (each falling back to its first-run default when the
// stored text is missing or not a number).
struct ReadoutSettings {
  QString place;
  float longitude = 0;
  float latitude = 0;
  std::int16_t red = 0;
  std::int16_t yellow = 0;
  std::int16_t green = 0;
};
ReadoutSettings ReadReadoutSettings();

// Whether the drawing carries the grey outline: PASSWORD3 read as the number 044504702.
bool OutlineWanted();

// The lamp's colour (&HBBGGRR) for a percentage against the thresholds R, Y and G; nothing
// when the percentage equals a threshold, so that the lamp keeps its last colour.
std::optional<std::int64_t> LampColour(double percent, int red, int yellow, int green);

struct AltitudeAzimuth {
  double altitude = 0;  // degrees, upper limb after refraction
  double azimuth = 0;   // degrees from north through east, [0, 360)
};
// The moon's apparent altitude and its azimuth at T, read at hour:minute:second Japan time, for
// the observer: the altitude frame with the sidereal time summed without whole days and the
// observer's own latitude in the parallax correction.
AltitudeAzimuth MoonAltitudeAzimuth(double T, double hour, double minute, double second,
                                    const engine::Observer& observer);

// "2024年3月5日7時8分9秒": the year's text as given, the rest without leading zeros.
QString CaptionText(const QString& year, int month, int day, int hour, int minute, int second);

enum class ReadoutSource { kClock, kPad };
// The drawing's tooltip: the place and the moon's altitude and azimuth to a tenth of a degree,
// and, for the clock's readout, the hint that a right click opens the settings.
QString TooltipText(const QString& place, const AltitudeAzimuth& moon, ReadoutSource source);

// Everything one readout tick writes.
struct Readout {
  QString caption;
  double phaseAngle = 0;          // the window's phase angle after this computation
  QString phaseText;              // up to 15 significant digits
  QString percentText;            // "0.00000000000"
  std::optional<std::int64_t> lamp;  // nothing: the lamp keeps its colour
  QString tooltip;
};
// The readout of a moment whose caption shows `yearText` for the year.
Readout ComputeReadout(const Moment& m, const QString& yearText, double previousPhaseAngle,
                       const ReadoutSettings& settings, ReadoutSource source);

}  // namespace moon
