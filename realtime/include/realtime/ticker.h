#pragma once

// The term ticker's step: the picture box moves left by whole twips and prints its text
// again at its top left corner.

#include <QString>

class QWidget;

namespace platform {
class PictureBox;
}

namespace orrindel {

using platform::PictureBox;

// The left edge of a control in twips of its parent. The position a ticker step left is
// kept exactly, so that steps that are not whole pixels do not drift; a control placed
// anew since reads from its pixels.
int LeftTwips(const QWidget* control);

// Moves the picture box `step` twips to the left and prints the text at (0, 0) in its
// font and fore colour.
void TickerStep(PictureBox* picture, int step, const QString& text);

}  // namespace orrindel
