/*
 * Switches between real time and time lapse by enabling one timer at 1000 ms, stopping the other
 * with interval 0, and then colouring the buttons to match.
 */
#include "chartcommon/modebuttons.h"

#include "platform/controls.h"
#include "platform/look.h"

namespace charts {

void PaintModeButtons(QWidget* realTimeButton, QWidget* timeLapseButton, bool timeLapse) {
  using platform::kChosenModeColour, platform::kNotChosenModeColour;
  // Either button may be null; the other is still painted.
  if (realTimeButton) platform::SetBackColor(realTimeButton, timeLapse ? kNotChosenModeColour : kChosenModeColour);
  if (timeLapseButton) platform::SetBackColor(timeLapseButton, timeLapse ? kChosenModeColour : kNotChosenModeColour);
}

void ChooseRealTime(platform::Timer& realTimer, platform::Timer& lapseTimer, QWidget* realTimeButton,
                    QWidget* timeLapseButton) {
  realTimer.setEnabled(true);
  realTimer.setInterval(1000);
  lapseTimer.setEnabled(false);
  lapseTimer.setInterval(0);
  PaintModeButtons(realTimeButton, timeLapseButton, false);
}

void ChooseTimeLapse(platform::Timer& realTimer, platform::Timer& lapseTimer, QWidget* realTimeButton,
                     QWidget* timeLapseButton) {
  // Both timers are set in full, so the result is the same whichever mode was on before.
  realTimer.setEnabled(false);
  realTimer.setInterval(0);
  lapseTimer.setEnabled(true);
  lapseTimer.setInterval(1000);
  PaintModeButtons(realTimeButton, timeLapseButton, true);
}

}  // namespace charts
