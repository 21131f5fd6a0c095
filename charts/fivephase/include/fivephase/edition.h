#pragma once

// The two editions of the five-movements six-qi chart: halvostrand begins the qi year and the
// host steps at 300 degrees (大寒), mirrowen at 315 (立春). One window serves both; what
// differs between them is this table.

#include "pictures/fivemovements.h"

#include <array>
#include <string>

namespace fivephase {

struct Edition {
  const char* program;  // the deliverable's name
  // The start of the qi year, passed to the year tables; neither edition reads it from the
  // settings store.
  double oukei;
  // The year name in Text13: by the 大寒 start (300) or by the 立春 start (315). Its
  // tooltip reading changes at 315 in both.
  std::string (*yearName)(int year, double longitude, double longAtYearStart);
  const char* editionLabel;  // Label2(1)
  int command2Width;         // 五行図, twips
  // Left and top (twips, in Picture1) of the guest-qi boxes Text7 to Text12, steps 1 to 6.
  std::array<std::array<int, 2>, 6> guestBoxPlaces;
  pictures::FiveMovementsLook diagram;
  // Whether the real-time tick clears the hands drawn before it (the time-lapse tick always does).
  bool clockTickClears;
  // Whether the time-lapse tick holds L and the year-start longitude in single precision.
  bool singlePrecisionPadTick;
  // Whether the time-lapse tick takes the year-start longitude of a negative year as typed
  // (else of the year brought into range).
  bool yearStartOfTypedYear;
};

extern const Edition kHalvostrand;
extern const Edition kMirrowen;

}  // namespace fivephase
