#pragma once

// A chart's two mode buttons and its two timers: real time (Timer1 on the clock) and time
// lapse (Timer2 on entered values). The button of the mode in force is painted &HC0FFFF,
// the other &HC0C0C0; exactly one timer runs.

#include "platform/look.h"
#include "platform/timer.h"

class QWidget;

namespace charts {

// Paints the pair for the mode in force; an absent button is skipped.
void PaintModeButtons(QWidget* realTimeButton, QWidget* timeLapseButton, bool timeLapse);

// Real time: Timer1 enabled at 1000 ms, Timer2 disabled at 0, the buttons painted.
void ChooseRealTime(platform::Timer& realTimer, platform::Timer& lapseTimer, QWidget* realTimeButton,
                    QWidget* timeLapseButton);
// Time lapse: Timer1 disabled at 0, Timer2 enabled at 1000 ms, the buttons painted.
void ChooseTimeLapse(platform::Timer& realTimer, platform::Timer& lapseTimer, QWidget* realTimeButton,
                     QWidget* timeLapseButton);

}  // namespace charts
