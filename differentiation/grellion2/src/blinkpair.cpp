#include "grellion2/blinkpair.h"

#include <utility>

namespace grellion2 {

BlinkPair::BlinkPair(platform::Timer& first, platform::Timer& second, platform::PictureBox* marker, QPixmap alert,
                     QPixmap resting)
    : first_(first), second_(second), marker_(marker), alert_(std::move(alert)), resting_(std::move(resting)) {}

void BlinkPair::firstElapsed() {
  if (marker_) marker_->setPicture(alert_);
  first_.setEnabled(false);
  second_.setEnabled(true);
}

void BlinkPair::secondElapsed() {
  if (marker_) marker_->setPicture(resting_);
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
  if (marker_) marker_->setPicture(resting_);
}

void BlinkPair::restart() {
  second_.setEnabled(false);
  if (marker_) marker_->setPicture(resting_);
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
