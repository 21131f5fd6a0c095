#include "realtime/picturestore.h"

#include "platform/look.h"
#include "pictures/indicators.h"
#include "pictures/moon.h"
#include "pictures/palaces.h"

#include <QSize>

namespace orrindel {

namespace {

QSize twips(int width, int height) { return QSize(platform::Twips(width), platform::Twips(height)); }

// The index of a moon-phase picture in the order of its bands, or -1.
int phaseIndex(int number) {
  if (number >= 2 && number <= 31) return number - 2;
  if (number == 51) return 30;
  if (number >= 54 && number <= 73) return number - 54 + 31;
  return -1;
}

}  // namespace

bool IsStoredPicture(int number) {
  return phaseIndex(number) >= 0 || (number >= 37 && number <= 44) || number == 33 || number == 34 ||
         number == 35 || number == 74 || number == 52 || number == 53;
}

QPixmap StoredPicture(int number) {
  if (const int phase = phaseIndex(number); phase >= 0)
    return QPixmap::fromImage(pictures::HubPhasePicture(phase, twips(2760, 2760)));
  if (number >= 37 && number <= 44)
    return QPixmap::fromImage(pictures::HubPalacePicture(number - 37, twips(2760, 2715)));
  const QSize lamp = twips(495, 345);
  switch (number) {
    case 33: return QPixmap::fromImage(pictures::InfluenceLampPicture(pictures::InfluenceLamp::Red, lamp));
    case 34: return QPixmap::fromImage(pictures::InfluenceLampPicture(pictures::InfluenceLamp::Yellow, lamp));
    case 74: return QPixmap::fromImage(pictures::InfluenceLampPicture(pictures::InfluenceLamp::Neutral, lamp));
    case 35: return QPixmap::fromImage(pictures::InfluenceLampPicture(pictures::InfluenceLamp::Green, lamp));
    case 52: return QPixmap::fromImage(pictures::TrendArrowPicture(pictures::MoonTrend::Waxing, twips(270, 705)));
    case 53: return QPixmap::fromImage(pictures::TrendArrowPicture(pictures::MoonTrend::Waning, twips(270, 705)));
    default: return {};
  }
}

}  // namespace orrindel
