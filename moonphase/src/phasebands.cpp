/*
 * Picks the picture of a moon phase from the elongation, the moon's longitude minus the sun's in
 * degrees. PhasePictureAt derives that angle for one moment and passes it to
 * PhasePictureForElongation, which searches the band table; PhasePictureElongation goes back from
 * a picture to an angle.
 */
#include "moonphase/phasebands.h"

#include "engine/moon.h"
#include "engine/timebase.h"
#include "moonphase/moonengine.h"

namespace moonphase {

namespace {

bool holds(const PhaseBand& band, double e) { return band.from <= e && e <= band.to; }

std::array<int, kStoredPhaseCount> storedPictures() {
  std::array<int, kStoredPhaseCount> pictures{};
  // Every band but the last, which shows the first band's picture again.
  for (int i = 0; i < kStoredPhaseCount; ++i) pictures[i] = kPhaseBands[i].picture;
  return pictures;
}

}  // namespace

const std::array<int, kStoredPhaseCount>& StoredPhasePictures() {
  static const std::array<int, kStoredPhaseCount> pictures = storedPictures();
  return pictures;
}

int PhasePictureForElongation(double e) {
  int choice = kNewMoonPicture;
  for (const PhaseBand& band : kPhaseBands) {
    if (holds(band, e)) {
      choice = band.picture;
      break;
    }
  }
  // A negative elongation is taken a turn later; the new moon's two bands are tested first.
  const double e2 = e + 360;
  // An elongation of -5 becomes 355 and shows the new moon.
  if ((350 <= e2 && e2 <= 360) || (0 <= e2 && e2 <= 10)) return kNewMoonPicture;
  for (int i = 1; i < kPhaseBandCount - 1; ++i) {
    if (holds(kPhaseBands[i], e2)) return kPhaseBands[i].picture;
  }
  return choice;
}

double PhasePictureElongation(int picture) {
  // The new moon lies at both ends of the circle, so the midpoint of one band would miss 0.
  if (picture == kNewMoonPicture) return 0.0;
  for (int i = 1; i < kPhaseBandCount - 1; ++i) {
    const PhaseBand& band = kPhaseBands[i];
    if (band.picture == picture) return (band.from + band.to) / 2.0;
  }
  return -1.0;
}

int PhasePictureAt(int year, int month, int day, int hour, int minute, int second) {
  const double jd0 = engine::JulianDay0(year, month, day);
  const double T = engine::JulianCenturies(jd0, hour, minute, second);
  // May be negative: moon 10 and sun 300 give -290, searched again as 70.
  const double e = engine::MoonLongitude(T) - SunLongitudeNoNutation(T);
  return PhasePictureForElongation(e);
}

}  // namespace moonphase
