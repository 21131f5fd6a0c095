#pragma once

// The values of the qi year that the five-movements chart shows around its diagram, for one
// moment: the annual movement, heaven and earth qi, the guest qi of the six steps, the
// victory-and-revenge panels, the movement-qi relation and the year's name.

#include "fivephase/edition.h"
#include "movementqi/yeartables.h"

#include <array>
#include <optional>
#include <string>

namespace fivephase {

struct YearValues {
  std::string annualMovement;  // Text6
  std::string heavenQi;        // Text4 and Text9 (step 3)
  std::string earthQi;         // Text5 and Text12 (step 6)
  // Steps 1, 2, 4 and 5 (Text7, Text8, Text10, Text11); empty when the heaven qi is none of
  // the six, and the boxes then keep what they show.
  std::optional<std::array<std::string, 4>> intervalSteps;
  movementqi::MovementEffects effects;  // Text17 to Text22
  std::string heavenRevenge;            // Text23
  std::string earthRevenge;             // Text24
  std::string relation;                 // Text16
  std::string yearName;                 // Text13
  std::string yearReading;              // Text13's tooltip
};

// year: the civil year (already brought into range when negative); longitude: L of the
// moment; longAtYearStart: the sun's longitude at 00:00 on 1 January of the year.
YearValues ComputeYearValues(const Edition& edition, int year, double longitude, double longAtYearStart);

// A negative pad year brought into range for the year tables: year mod 60 + 60, the remainder
// taking the sign of the year (-1 gives 59, -60 gives 60); other years as they are.
int YearInRange(int year);

// The sun's longitude at 00:00 Japan time on 1 January of the year, by the chart tick's
// calendar (engine::SunLongitudeAtYearStart gives the same from 1584 on).
double LongitudeAtYearStart(int year);

// The year start a moment of that civil year and month is compared with: the 1 January that
// opened the civil year in January and February, the one that closes it from March on. So the
// qi year turns at the boundary only: L stays below the year start until 31 December ends,
// however the length of the year leaves the sun on 1 January.
double LongitudeAtTurnOfYear(int year, int month);

}  // namespace fivephase
