// The main window in time lapse: the time fields and their spin buttons, the time-lapse
// tick, the two mode buttons, and the buttons that choose the qi year's start and the set
// of pentads.

#include "realtime/mainform.h"

#include "platform/look.h"
#include "platform/settings.h"
#include "realtime/form100.h"

namespace orrindel {

namespace {

using platform::TimeField;


}  // namespace

void MainForm::ConnectTimeLapse() {
  TimeLapseFields = new platform::TimeFields({Text2, Text4, Text5, Text6, Text7, Text8}, this);
  const std::pair<QPushButton*, void (MainForm::*)()> buttons[] = {
      {Command13, &MainForm::Command13_Click}, {Command14, &MainForm::Command14_Click},
      {Command15, &MainForm::Command15_Click}, {Command16, &MainForm::Command16_Click},
      {Command17, &MainForm::Command17_Click}, {Command18, &MainForm::Command18_Click},
      {Command19, &MainForm::Command19_Click}, {Command20, &MainForm::Command20_Click},
      {Command21, &MainForm::Command21_Click}, {Command22, &MainForm::Command22_Click},
      {Command23, &MainForm::Command23_Click}, {Command24, &MainForm::Command24_Click},
      {Command25, &MainForm::Command25_Click}, {Command26, &MainForm::Command26_Click},
      {Command11, &MainForm::Command11_Click}, {Command12, &MainForm::Command12_Click},
      {Command29, &MainForm::Command29_Click}, {Command30, &MainForm::Command30_Click},
      {Command4, &MainForm::Command4_Click},   {Command6, &MainForm::Command6_Click},
  };
  for (const auto& [button, handler] : buttons) connect(button, &QPushButton::clicked, this, handler);
}

void MainForm::Timer2_Timer() {
  if (const auto read = TimeLapseFields->moment()) lastLapseMoment = *read;
  if (!lastLapseMoment) return;  // nothing readable yet: the window keeps what it shows
  // The settings as the real-time tick reads them; the moment is the fields' and the moon
  // age is left alone.
  TickInput in = RealTimeTickInput();
  in.mode = TickMode::kTimeLapse;
  in.moment = *lastLapseMoment;
  KeepTickSettings(in.settings);
  ApplyTick(ComputeTick(in));
}

void MainForm::Text2_Change() { TimeLapseFields->change(TimeField::Year); }
void MainForm::Text4_Change() { TimeLapseFields->change(TimeField::Month); }
void MainForm::Text5_Change() { TimeLapseFields->change(TimeField::Day); }
void MainForm::Text6_Change() { TimeLapseFields->change(TimeField::Hour); }
void MainForm::Text7_Change() { TimeLapseFields->change(TimeField::Minute); }
void MainForm::Text8_Change() { TimeLapseFields->change(TimeField::Second); }

// A step whose result, or any field its carries change, would not fit 16 bits is not made.
void MainForm::Command13_Click() { TimeLapseFields->step(TimeField::Year, 1); }
void MainForm::Command14_Click() { TimeLapseFields->step(TimeField::Year, -1); }
void MainForm::Command15_Click() { TimeLapseFields->step(TimeField::Year, 100); }
void MainForm::Command16_Click() { TimeLapseFields->step(TimeField::Year, -100); }
void MainForm::Command17_Click() { TimeLapseFields->step(TimeField::Month, 1); }
void MainForm::Command18_Click() { TimeLapseFields->step(TimeField::Month, -1); }
void MainForm::Command19_Click() { TimeLapseFields->step(TimeField::Day, 1); }
void MainForm::Command20_Click() { TimeLapseFields->step(TimeField::Day, -1); }
void MainForm::Command21_Click() { TimeLapseFields->step(TimeField::Hour, 1); }
void MainForm::Command22_Click() { TimeLapseFields->step(TimeField::Hour, -1); }
void MainForm::Command23_Click() { TimeLapseFields->step(TimeField::Minute, 1); }
void MainForm::Command24_Click() { TimeLapseFields->step(TimeField::Minute, -1); }
void MainForm::Command25_Click() { TimeLapseFields->step(TimeField::Second, 1); }
void MainForm::Command26_Click() { TimeLapseFields->step(TimeField::Second, -1); }

// The intervals only: both timers are enabled once, when the new-moon search ends, so a
// mode chosen before then starts with it. The fields are left as they stand.
void MainForm::Command11_Click() {
  Timer1.setInterval(0);
  Timer2.setInterval(1000);
  SetBackColor(Command11, platform::kChosenModeColour);
  SetBackColor(Command12, platform::kNotChosenModeColour);
}

void MainForm::Command12_Click() {
  Timer1.setInterval(1000);
  Timer2.setInterval(0);
  SetBackColor(Command11, platform::kNotChosenModeColour);
  SetBackColor(Command12, platform::kChosenModeColour);
}

// The button not chosen takes the settings window's swatch, which may be a colour picked
// there and not yet saved; reading it loads that window hidden.
void MainForm::Command29_Click() {
  namespace st = platform::settings;
  oukei = 315;
  SetBackColor(Command30, Form100::Get().ThemeColor());
  SetBackColor(Command29, platform::kChosenModeColour);
  st::Save({{QStringLiteral("oukei"), QStringLiteral("315")}, {QStringLiteral("COMBO2"), QStringLiteral("立春")}},
           windowTitle());
}

void MainForm::Command30_Click() {
  namespace st = platform::settings;
  oukei = 300;
  SetBackColor(Command29, Form100::Get().ThemeColor());
  SetBackColor(Command30, platform::kChosenModeColour);
  st::Save({{QStringLiteral("oukei"), QStringLiteral("300")}, {QStringLiteral("COMBO2"), QStringLiteral("大寒")}},
           windowTitle());
}

void MainForm::Command4_Click() {
  PaintPentadButtons(QStringLiteral("CHINA"), platform::kNotChosenModeColour);
  platform::settings::Save({{QStringLiteral("SITIJUNIKOU"), QStringLiteral("CHINA")}}, windowTitle());
}

void MainForm::Command6_Click() {
  PaintPentadButtons(QStringLiteral("JAPAN"), platform::kNotChosenModeColour);
  platform::settings::Save({{QStringLiteral("SITIJUNIKOU"), QStringLiteral("JAPAN")}}, windowTitle());
}

}  // namespace orrindel
