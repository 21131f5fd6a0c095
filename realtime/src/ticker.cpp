/*
 * Moves a picture left step by step, keeping its position in twips as a widget property so that
 * pixel rounding does not add up.
 */
#include "realtime/ticker.h"

#include "platform/look.h"
#include "realtime/controls.h"

#include <QVariant>

namespace orrindel {

namespace {
constexpr char kLeftTwips[] = "leftTwips";
}

int LeftTwips(const QWidget* control) {
  const QVariant kept = control->property(kLeftTwips);
  // A kept value that no longer matches x() is stale, so the pixel position wins.
  if (kept.isValid() && platform::Twips(kept.toInt()) == control->x()) return kept.toInt();
  return control->x() * 15;
}

void TickerStep(PictureBox* picture, int step, const QString& text) {
  const int left = LeftTwips(picture) - step;
  picture->setProperty(kLeftTwips, left);
  picture->move(platform::Twips(left), picture->y());
  picture->printText(text);
}

}  // namespace orrindel
