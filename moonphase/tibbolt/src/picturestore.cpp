#include "tibbolt/picturestore.h"

#include "moonphase/phasebands.h"
#include "pictures/moon.h"
#include "platform/look.h"

namespace tibbolt {

QPixmap StoredPicture(int number) {
  if (number == moonphase::kBlankPicture) {
    QPixmap blank(kBlankPictureSize);
    blank.fill(platform::VbColor(0xE0E0E0));
    return blank;
  }
  const double elongation = moonphase::PhasePictureElongation(number);
  if (elongation < 0) return {};
  // Seen from Japan, the waxing moon is lit on the right.
  return QPixmap::fromImage(pictures::MoonImage(elongation, kPhasePictureSize));
}

}  // namespace tibbolt
