// The main window's ticks, its markers, the weather lookup, the climate answer and the
// overall reading.

#include "grellion2/lookups.h"
#include "grellion2/mainform.h"
#include "grellion2/overall.h"
#include "sidewindows/thresholds.h"
#include "grellion2/tick.h"
#include "grellion2/weather.h"
#include "platform/basic.h"
#include "platform/clock.h"
#include "platform/look.h"
#include "platform/write.h"

namespace grellion2 {

using platform::Write;

// Timer1 drives the real-time mode and Timer2 the chosen-date mode. Both end in the same tick,
// which differs only in where the moment comes from.
void Form1::Timer1_Timer() { tick(true); }
void Form1::Timer2_Timer() { tick(false); }

// The year comes from the clock in both modes, so a chosen month and day always fall in the
// current year. The moon thresholds are read anew here, which lets a changed setting take effect
// at the next tick without a restart.
void Form1::tick(bool realTime) {
  const MoonThresholds thresholds = ReadMoonThresholds();
  const platform::CivilTime now = platform::Clock::now();
  tickYear = now.year;
  if (realTime) {
    tickMonth = now.month;
    tickDay = now.day;
    tickHour = now.hour;
    tickMinute = now.minute;
    tickSecond = now.second;
  } else {
    // A box that does not read as a whole number leaves the date it last read.
    if (const auto month = platform::ReadInt16(Text16->text())) tickMonth = *month;
    if (const auto day = platform::ReadInt16(Text17->text())) tickDay = *day;
    // A chosen date has no time of day, so its moon is reckoned for 00:00.
    tickHour = tickMinute = tickSecond = 0;
  }
  applyTick(ComputeTick({{tickYear, tickMonth, tickDay, tickHour, tickMinute, tickSecond, 0}, thresholds.newMoon,
                         thresholds.fullMoon}));
  if (realTime) {
    // So that the chosen-date mode starts from today.
    Write(Text16, QString::number(tickMonth));
    Write(Text17, QString::number(tickDay));
  }
}

// Each empty field of the reading means "keep what was there", for the codes as well as for the
// boxes. The wind and timeliness codes do not come from the reading. They are read back from
// Text13 and Text7, so the overall reading works from what those boxes hold.
void Form1::applyTick(const TickReading& r) {
  // On a term bound the last term stays, its name and its records with it.
  if (r.termIndex) TermIndex = *r.termIndex;
  if (!r.termName.empty()) Write(Text4, r.termName);
  Write(Text5, r.litPercentText);
  newMoon->apply(r.newMoonMarker);
  readWindCode(false);
  readTimelinessCode();
  // One colour a tick, so that a red message is not painted plain in between.
  platform::SetForeColor(Text6, r.message && r.message->red ? platform::VbColor(0x0000C0) : ButtonTextColour());
  if (r.message) Write(Text6, r.message->text);
  if (r.moonCode) MoonCode = *r.moonCode;
  // With the trend Neither, the picture of the last trend stays.
  if (r.trend == MoonTrend::Waxing) Write(Image1, *Picture4);
  if (r.trend == MoonTrend::Waning) Write(Image1, *Picture5);
  ShowClimateRecord(TermIndex, 1);
  ShowClimateRecord(TermIndex, 2);
}

// A text that is no known verdict keeps the last wind code when fresh is false, as on a tick. With
// fresh true, after a new choice or a clearing, the same text drops the code and stops the marker,
// so no earlier wind lingers.
void Form1::readWindCode(bool fresh) {
  const CodeReading wind = WindCodeOf(Text13->text());
  if (wind.code) {
    WindCode = *wind.code;
    voidWind->apply(wind.marker);
  } else if (fresh) {
    WindCode = kNotChosen;
    voidWind->stop();
  }
}

// This needs no fresh flag, because an empty box is itself a reading: it gives kNotChosen and
// stops the marker.
void Form1::readTimelinessCode() {
  const CodeReading answer = TimelinessCodeOf(Text7->text());
  if (answer.code) TimelinessCode = *answer.code;
  timeliness->apply(answer.marker);
}

void Form1::Timer3_Timer() { weatherPrompt->firstElapsed(); }
void Form1::Timer5_Timer() { weatherPrompt->secondElapsed(); }
void Form1::Timer6_Timer() { newMoon->firstElapsed(); }
void Form1::Timer7_Timer() { newMoon->secondElapsed(); }
void Form1::Timer8_Timer() { voidWind->firstElapsed(); }
void Form1::Timer9_Timer() { voidWind->secondElapsed(); }
void Form1::Timer10_Timer() { timeliness->firstElapsed(); }
void Form1::Timer11_Timer() { timeliness->secondElapsed(); }

// Nothing is looked up here. Timer4 does that once when it elapses.
void Form1::Combo1_Click() {
  userAction();
  weatherPrompt->stop();
  Timer4.setEnabled(true);  // a second choice within the interval starts the wait again
  Text1->setFocus();
}

// The four cells are filled before the wind code is read, since that code is taken from the text
// just put in Text13. While the list shows its prompt there is no column, and the cells stay as
// they are.
void Form1::Timer4_Timer() {
  if (const auto column = WeatherColumn(ComboText(Combo1))) {
    ShowEightWindCell(TermIndex, *column);
    ShowSixExcessCell(TermIndex, *column);
    ShowPathologyCell(TermIndex, *column);
    ShowDiseaseCell(TermIndex, *column);
    // The overall reading follows this weather's wind from its next pass on.
    readWindCode(true);
  }
  platform::SetForeColor(Text13, EightWindColour(Text13->text()));
  Timer4.setEnabled(false);
}

void Form1::Combo2_Click() {
  userAction();
  if (const auto answer = TimelinessAnswerOf(ComboText(Combo2))) {
    Text7->setText(answer->text);
    platform::SetForeColor(Text7, answer->colour);
    // The answer 得時之和 carries no marker action of its own in TimelinessCodeOf, so a blinking
    // marker has to be stopped here.
    if (answer->stopMarker) timeliness->stop();
    readTimelinessCode();
  }
  Text1->setFocus();
}

// The order matters. A rule that ignores timeliness finds a record even before the climate
// question is answered, and the prompt must then replace it. If neither gives a text, Text15
// stays.
void Form1::Timer12_Timer() {
  if (const auto record = OverallRecordFor(WindCode, MoonCode, TimelinessCode)) ShowOverallRecord(*record);
  if (const auto prompt = OverallPrompt(WindCode, TimelinessCode)) Write(Text15, *prompt);
}

// The weather cells belong to the old date, so they are emptied first and the wind code is read
// afterwards from the empty box. The climate answer in Text7 is kept.
void Form1::stepDate(platform::TimeField field, int n) {
  userAction();
  dateBoxes_->step(field, n);
  for (QLineEdit* cell : {Text13, Text9, Text10, Text11}) cell->clear();
  Text15->clear();
  readWindCode(true);
  SetComboPrompt(Combo1, QStringLiteral("現在の気象を一覧より選択して下さい"));
}

void Form1::clearChoices() {
  for (QLineEdit* cell : {Text13, Text9, Text10, Text11, Text7}) cell->clear();
  Text15->clear();
  readWindCode(true);
  readTimelinessCode();
}

// A failed read gives an empty text, which empties the field. A lookup without a text gives
// nothing, and the callers then leave their field alone.
std::optional<QString> Form1::take(const Lookup& lookup) {
  if (!fileErrors_.check(lookup.status, lookup.path)) return QString();
  return lookup.text;
}

void Form1::ShowEightWindCell(int n, int c) {
  if (const auto text = take(ReadWeatherCell(WeatherTable::EightWind, n, c))) Text13->setText(*text);
}
void Form1::ShowSixExcessCell(int n, int c) {
  if (const auto text = take(ReadWeatherCell(WeatherTable::SixExcess, n, c))) Text9->setText(*text);
}
void Form1::ShowPathologyCell(int n, int c) {
  if (const auto text = take(ReadWeatherCell(WeatherTable::Pathology, n, c))) Text10->setText(*text);
}
void Form1::ShowDiseaseCell(int n, int c) {
  if (const auto text = take(ReadWeatherCell(WeatherTable::ProneDisease, n, c))) Text11->setText(*text);
}
void Form1::ShowClimateRecord(int n, int p) {
  QPlainTextEdit* target = p == 1 ? Text14 : Text8;
  if (const auto text = take(ReadClimateText(n, p))) Write(target, *text);
}
void Form1::ShowOverallRecord(int n) {
  if (const auto text = take(ReadOverallText(n))) Write(Text15, *text);
}

}  // namespace grellion2
