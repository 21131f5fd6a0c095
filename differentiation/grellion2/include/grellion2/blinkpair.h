#pragma once

// A blinking marker: two 600 ms timers of the window take turns, the first showing the
// pair's alert picture in the marker, the second the resting picture. Both pictures are
// those of the window's source boxes, shown as those boxes show them (drawn for the screen).

#include "grellion2/markeraction.h"
#include "platform/controls.h"
#include "platform/timer.h"

#include <QPointer>

namespace grellion2 {

class BlinkPair {
 public:
  BlinkPair(platform::Timer& first, platform::Timer& second, platform::PictureBox* marker,
            const platform::PictureBox* alert, const platform::PictureBox* resting);

  // The two timers' handlers: each shows its picture, disables its own timer and enables the other.
  void firstElapsed();
  void secondElapsed();

  // Blinks from the alert picture on; a pair that blinks already goes on as it is.
  void start();
  // Both timers off, the resting picture in the marker.
  void stop();
  // The resting picture, the second timer off, and the first timer counting afresh.
  void restart();
  void apply(MarkerAction action);

  bool blinking() const { return first_.enabled() || second_.enabled(); }

 private:
  platform::Timer& first_;
  platform::Timer& second_;
  QPointer<platform::PictureBox> marker_;
  QPointer<const platform::PictureBox> alert_;
  QPointer<const platform::PictureBox> resting_;
};

}  // namespace grellion2
