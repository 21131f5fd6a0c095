#pragma once

// The moon-phase calendar's stored pictures: the 76 phase pictures (Picture36 to
// Picture65 and Picture69 to Picture114), each the moon at the middle of its elongation
// band, and the blank picture of a cell without a day (Picture68).

#include <QPixmap>
#include <QSize>

namespace tibbolt {

inline constexpr QSize kPhasePictureSize{41, 43};
inline constexpr QSize kBlankPictureSize{45, 45};

// The picture of that stored picture box, drawn for a screen of the given device pixel
// ratio; a null pixmap for any other number.
QPixmap StoredPicture(int number, double ratio = 1);

}  // namespace tibbolt
