/*
 * Draws the picture for a stored number at the given ratio: a flat grey one for the blank number,
 * otherwise the moon at the elongation that the number maps to.
 */
#include "tibbolt/picturestore.h"

#include "moonphase/phasebands.h"
#include "pictures/moon.h"
#include "platform/controls.h"
#include "platform/look.h"

namespace tibbolt {

QPixmap StoredPicture(int number, double ratio) {
  if (number == moonphase::kBlankPicture) {
    return platform::PictureAtRatio(ratio, kBlankPictureSize, [](const QSize& size) {
      QImage blank(size, QImage::Format_RGB32);
      blank.fill(platform::VbColor(0xE0E0E0));
      return blank;
    });
  }
  const double elongation = moonphase::PhasePictureElongation(number);
  // A negative elongation means the number has no phase picture; the caller then gets a null
  // pixmap.
  if (elongation < 0) return {};
  // Seen from Japan, the waxing moon is lit on the right.
  return platform::PictureAtRatio(ratio, kPhasePictureSize,
                                  [elongation](const QSize& size) { return pictures::MoonImage(elongation, size); });
}

}  // namespace tibbolt
