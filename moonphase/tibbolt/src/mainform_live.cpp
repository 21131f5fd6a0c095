// The live moon panel of the main window: the moon-age search and the running age, the
// lit percentage, altitude and azimuth of every second, and the place dialog behind 設　定.

#include "tibbolt/mainform.h"

#include "moonlive/livepanel.h"
#include "moonlive/placedialog.h"
#include "platform/clock.h"
#include "platform/write.h"

namespace tibbolt {

using platform::Write;

void Form月相::Timer3_Timer() {
  const moonphase::MoonAge::SearchTick tick = moonAge_.Search(platform::Clock::now());
  Write(Text41, tick.text);
  // The interval is the search's state: 0 once the new moon is found.
  if (tick.ended) Timer3.setInterval(0);
}

void Form月相::Timer6_Timer() {
  if (Timer3.interval() != 0) return;
  if (const auto text = moonAge_.Tick(Text41->text(), platform::Clock::now())) Write(Text41, *text);
}

void Form月相::Timer7_Timer() {
  const platform::CivilTime now = platform::Clock::now();
  const moonphase::LivePanel panel = moonphase::ComputeLivePanel(now, moonphase::StoredObserver());
  Write(Text42, panel.percentText);
  Write(Text43, panel.altitudeText);
  Write(Text44, panel.azimuthText);
  // Browsing another month holds the today view's interval at 0. A today view already armed
  // keeps its countdown: enabling it again would restart it, and with both timers at one
  // second the restart could put it off through the whole minute.
  const bool browsing = Timer1.interval() == 0;
  if (moonphase::RearmsTodayView(now, todayShown_, browsing) && !Timer1.enabled()) Timer1.setEnabled(true);
}

void Form月相::Command設定_Click() { Form100::ShowDialog(); }

}  // namespace tibbolt
