#pragma once

// The main window's store of pictures that its displays copy from: the moon phases
// (Picture2..Picture31, Picture51, Picture54..Picture73), the palaces (Picture37..
// Picture44), the influence lamps (Picture33 red, Picture34 yellow, Picture74 neutral,
// Picture35 green) and the arrows (Picture52 waxing, Picture53 waning), each drawn at
// the size of the display it is shown in, for a screen of the given device pixel ratio.

#include <QPixmap>

namespace orrindel {

// The stored picture of that control number; a null pixmap for a number the store
// does not hold.
QPixmap StoredPicture(int number, double ratio = 1);

// Whether the store holds a picture of that number.
bool IsStoredPicture(int number);

}  // namespace orrindel
