#include "grellion2/blinkpair.h"

#include "platform/write.h"

namespace grellion2 {

BlinkPair::BlinkPair(platform::Timer& first, platform::Timer& second, platform::PictureBox* marker,
                     const platform::PictureBox* alert, const platform::PictureBox* resting)
    : first_(first), second_(second), marker_(marker), alert_(alert), resting_(resting) {}

namespace {
void Show(platform::PictureBox* marker, const platform::PictureBox* source) {
  if (marker && source) platform::Write(marker, *source);
}
}  // namespace

void BlinkPair::firstElapsed() {
  Show(marker_, alert_);
  first_.setEnabled(false);
  second_.setEnabled(true);
}

void BlinkPair::secondElapsed() {
  Show(marker_, resting_);
  second_.setEnabled(false);
  first_.setEnabled(true);
}

void BlinkPair::start() {
  // Enabling a running timer would begin its count again; a marker that blinks already
  // would then never reach its alert while the tick keeps asking for it every second.
  if (!blinking()) first_.setEnabled(true);
}

void BlinkPair::stop() {
  first_.setEnabled(false);
  second_.setEnabled(false);
  Show(marker_, resting_);
}

void BlinkPair::restart() {
  second_.setEnabled(false);
  Show(marker_, resting_);
  first_.setEnabled(true);
}

void BlinkPair::apply(MarkerAction action) {
  switch (action) {
    case MarkerAction::Start: start(); break;
    case MarkerAction::Stop: stop(); break;
    case MarkerAction::Restart: restart(); break;
    case MarkerAction::None: break;
  }
}

}  // namespace grellion2
