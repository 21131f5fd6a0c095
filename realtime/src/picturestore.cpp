/*
 * Maps the hub's picture numbers to drawing functions and renders the chosen one as a pixmap at a
 * given device ratio. Sizes are written in twips and converted before drawing. IsStoredPicture and
 * StoredPicture both sort numbers through phaseIndex and then by their own lists, so a number
 * added to one has to be added to the other.
 */
#include "realtime/picturestore.h"

#include "platform/controls.h"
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
  // Numbers 2 to 31 become 0 to 29, 51 becomes 30 and 54 to 73 become 31 to 50, so the 51 indexes
  // run without a gap; 60, for instance, gives 37.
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

QPixmap StoredPicture(int number, double ratio) {
  using pictures::InfluenceLamp;
  using pictures::MoonTrend;
  const auto draw = [ratio](const QSize& size, const platform::PictureDrawer& drawer) {
    return platform::PictureAtRatio(ratio, size, drawer);
  };
  if (const int phase = phaseIndex(number); phase >= 0)
    return draw(twips(2760, 2760), [phase](const QSize& s) { return pictures::HubPhasePicture(phase, s); });
  // 37 gives palace 0 and 44 gives palace 7.
  if (number >= 37 && number <= 44)
    return draw(twips(2760, 2715), [number](const QSize& s) { return pictures::HubPalacePicture(number - 37, s); });
  const auto lamp = [&](InfluenceLamp which) {
    return draw(twips(495, 345), [which](const QSize& s) { return pictures::InfluenceLampPicture(which, s); });
  };
  const auto arrow = [&](MoonTrend trend) {
    return draw(twips(270, 705), [trend](const QSize& s) { return pictures::TrendArrowPicture(trend, s); });
  };
  switch (number) {
    case 33: return lamp(InfluenceLamp::Red);
    case 34: return lamp(InfluenceLamp::Yellow);
    case 74: return lamp(InfluenceLamp::Neutral);
    case 35: return lamp(InfluenceLamp::Green);
    case 52: return arrow(MoonTrend::Waxing);
    case 53: return arrow(MoonTrend::Waning);
    // A number outside the set yields a null pixmap.
    default: return {};
  }
}

}  // namespace orrindel
