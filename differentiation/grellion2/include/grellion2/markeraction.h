#pragma once

namespace grellion2 {

// What a rule asks of a blinking marker (BlinkPair).
enum class MarkerAction {
  None,
  Start,    // blink, unless it blinks already
  Stop,     // stop and show the resting picture
  Restart,  // show the resting picture and blink again from the alert
};

}  // namespace grellion2
