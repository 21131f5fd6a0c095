/*
 * Drives the main window through its timer and button handlers under a fixed clock and checks its
 * boxes, codes, markers and timers. Record files are written first, then the window is opened, and
 * each test calls the handlers in the order in which the timers would fire. Messages and program
 * starts go to recorders, which the tests inspect. Steps that depend on a term need a tick before
 * the weather choice, because the cells are read for the term that the tick found.
 */
#include "grellion2/mainform.h"

#include "grellion2/overall.h"
#include "sidewindows/form5.h"
#include "grellion2/tick.h"
#include "platform/look.h"
#include "platform/settings.h"
#include "windowfixture.h"

#include <QDir>

namespace {

using grellion2::Form1;
using grellion2::kNotChosen;

// An eight-wind cell is 14 bytes wide, so a verdict of two characters is followed by ten blanks.
const QString kTenBlanks(10, QLatin1Char(' '));
constexpr platform::CivilTime kSpringEve{2024, 3, 19, 12, 0, 0};  // 啓蟄, moon waxing past its first quarter
constexpr int kKeichitsu = 24;

// On opening, only the real-time tick, the first half of the weather prompt's blink and the
// overall reading have running timers.
TEST_F(MainWindowTest, LoadsInRealTimeWithItsPrompts) {
  Form1& w = open(kSpringEve);
  EXPECT_EQ(w.windowTitle(), QStringLiteral("『kalvereth』 ver.5.10　　"));
  EXPECT_EQ(Form1::ComboText(w.Combo1), QStringLiteral("現在の気象を以下より選択して下さい"));
  EXPECT_EQ(Form1::ComboText(w.Combo2), QStringLiteral("最近１カ月くらいの気候はどうですか？"));
  EXPECT_EQ(w.Combo1->count(), 11);
  EXPECT_EQ(w.Text13->text(), QStringLiteral("実風？虚風？"));
  EXPECT_EQ(w.Text4->text(), QStringLiteral("節季"));
  EXPECT_EQ(w.Text16->text(), QStringLiteral("3"));
  EXPECT_EQ(w.Text17->text(), QStringLiteral("19"));
  for (QWidget* hidden : std::initializer_list<QWidget*>{w.Text16, w.Text17, w.Label300, w.Label301, w.Command17,
                                                         w.Command18, w.Command10, w.Command11, w.Command19, w.Command20})
    EXPECT_TRUE(w.isHidden() || hidden->isHidden()) << hidden->objectName().toStdString();
  EXPECT_TRUE(w.Timer1.running());
  EXPECT_TRUE(w.Timer3.running());
  EXPECT_TRUE(w.Timer12.running());
  for (platform::Timer* off : {&w.Timer2, &w.Timer4, &w.Timer5, &w.Timer6, &w.Timer7, &w.Timer8, &w.Timer9, &w.Timer10,
                               &w.Timer11})
    EXPECT_FALSE(off->running());
  EXPECT_TRUE(w.Image6->picture().isNull());
  // The highlighted button shows the mode in force: Command7 for real time, Command8 for a chosen
  // date.
  EXPECT_EQ(platform::BackColor(w.Command7), platform::VbColor(0xC0FFFF));
}

// Follows one tick from the clock to the boxes, then a second on the next day, when the term
// changes.
TEST_F(MainWindowTest, TheTickShowsTheDaysTermItsClimateAndTheMoon) {
  writeRecord(records::ClimateTable, kKeichitsu, {QStringLiteral("啓蟄"), QStringLiteral("三寒四温"), QStringLiteral("花粉")});
  Form1& w = open(kSpringEve);
  w.Timer1_Timer();
  EXPECT_EQ(w.TermIndex, kKeichitsu);
  EXPECT_EQ(w.Text4->text(), QStringLiteral("啓蟄 "));
  EXPECT_EQ(text(w.Text14).trimmed(), QStringLiteral("三寒四温"));
  EXPECT_EQ(text(w.Text8).trimmed(), QStringLiteral("花粉"));
  // Only the length is compared: two digits, the point and eleven decimals. The digits themselves
  // depend on the moon reckoning.
  EXPECT_EQ(w.Text5->text().length(), QStringLiteral("70.00000000000").length());
  // A percentage between 20 and 80 gives code 2. The message below belongs to a waxing moon
  // between 50 and 80.
  EXPECT_EQ(w.MoonCode, 2);
  EXPECT_EQ(w.Text6->text(), QStringLiteral("正気はだいぶ充実してきました。"));
  EXPECT_EQ(shown(w.Image1), shown(w.Picture4)) << "waxing";
  // The opening text in Text13 is a known reading that stands for no choice.
  EXPECT_EQ(w.WindCode, kNotChosen);
  EXPECT_EQ(w.TimelinessCode, kNotChosen);
  w.Timer12_Timer();
  EXPECT_EQ(text(w.Text15), QStringLiteral("現在の気象と「時之和」を選択してください"));

  // A day later in real time the record follows the term, and the date boxes today.
  platform::Clock::setFixed(platform::CivilTime{2024, 3, 20, 0, 0, 1});
  writeRecord(records::ClimateTable, 1, {QStringLiteral("春分"), QStringLiteral("彼岸"), QStringLiteral("")});
  // The term is judged by the sun at 00:00 of the civil day, so one second after midnight the new
  // term already holds.
  w.Timer1_Timer();
  EXPECT_EQ(w.TermIndex, 1);
  EXPECT_EQ(text(w.Text14).trimmed(), QStringLiteral("彼岸"));
  EXPECT_EQ(w.Text17->text(), QStringLiteral("20"));
}

TEST_F(MainWindowTest, OnATermBoundTheLastTermStays) {
  writeRecord(records::ClimateTable, kKeichitsu, {QStringLiteral("啓蟄"), QStringLiteral("三寒四温"), QStringLiteral("")});
  Form1& w = open(kSpringEve);
  w.Timer1_Timer();
  // A real reading is taken and its term fields are emptied by hand, which spares the search for a
  // moment exactly on a bound.
  grellion2::TickReading onBound = grellion2::ComputeTick({kSpringEve, 1, 99});
  onBound.termIndex.reset();
  onBound.termName.clear();
  w.applyTick(onBound);
  EXPECT_EQ(w.TermIndex, kKeichitsu);
  EXPECT_EQ(w.Text4->text(), QStringLiteral("啓蟄 "));
  EXPECT_EQ(text(w.Text14).trimmed(), QStringLiteral("三寒四温"));
  // The climate record is read again for the kept term, and that must not raise a message.
  EXPECT_TRUE(recorders_.messages.messages.isEmpty());
}

// Only columns 5 and 1 are filled, so the text in a box tells which column was read.
TEST_F(MainWindowTest, AWeatherChoiceReadsTheFourCellsOfTheTermOnce) {
  writeCell(records::EightWindTable, kKeichitsu, 5, QStringLiteral("虚風"));
  writeCell(records::SixExcessTable, kKeichitsu, 5, QStringLiteral("寒邪"));
  writeCell(records::PathologyTable, kKeichitsu, 5, QStringLiteral("表寒"));
  writeCell(records::ProneDiseaseTable, kKeichitsu, 5, QStringLiteral("感冒"));
  writeCell(records::EightWindTable, kKeichitsu, 1, QStringLiteral("実風"));
  Form1& w = open(kSpringEve);
  w.Timer1_Timer();

  // A choice stops the weather prompt's blinking at once, though its cells are read only when
  // Timer4 elapses.
  choose(w.Combo1, 0);
  EXPECT_TRUE(w.Timer4.running());
  EXPECT_FALSE(w.weatherPrompt->blinking());
  choose(w.Combo1, 10);  // within the interval: only this choice is read
  w.Timer4_Timer();
  EXPECT_FALSE(w.Timer4.running());
  EXPECT_EQ(w.Text13->text(), QStringLiteral("虚風") + kTenBlanks) << "the eleventh entry reads column 5";
  EXPECT_EQ(w.Text9->text().trimmed(), QStringLiteral("寒邪"));
  EXPECT_EQ(w.Text10->text().trimmed(), QStringLiteral("表寒"));
  EXPECT_EQ(w.Text11->text().trimmed(), QStringLiteral("感冒"));
  EXPECT_EQ(foreColour(w.Text13), platform::VbColor(0x0000FF));
  EXPECT_EQ(w.WindCode, 0);
  EXPECT_TRUE(w.voidWind->blinking());

  // Column 1 has a wind verdict but no texts in the other three tables. Their boxes must be
  // emptied and not keep those of column 5.
  choose(w.Combo1, 0);
  w.Timer4_Timer();
  EXPECT_EQ(w.Text13->text(), QStringLiteral("実風") + kTenBlanks);
  EXPECT_EQ(foreColour(w.Text13), platform::VbColor(0x008000));
  EXPECT_EQ(w.Text9->text().trimmed(), QString()) << "an empty cell empties its field";
  EXPECT_EQ(w.WindCode, 1);
  EXPECT_FALSE(w.voidWind->blinking());
}

// The prompt is tested before the climate question is answered, then the record after one answer,
// then the marker after the other.
TEST_F(MainWindowTest, TheOverallReadingFollowsTheCodesOrAsksForWhatIsMissing) {
  writeCell(records::EightWindTable, kKeichitsu, 2, QStringLiteral("実風"));
  writeRecord(records::OverallTable, 7, {QStringLiteral("7"), QString(), QStringLiteral("実風と上弦の月：補法")});
  Form1& w = open(kSpringEve);
  w.Timer1_Timer();
  // List entries count from 0 and columns from 1, so this choice reads column 2.
  choose(w.Combo1, 1);
  w.Timer4_Timer();
  w.Timer12_Timer();
  // Wind 1 and moon 2 already match a rule that ignores timeliness, yet the request for the
  // missing answer has to be what remains on show.
  EXPECT_EQ(text(w.Text15), QStringLiteral("「時之和」を選択してください"));

  choose(w.Combo2, 1);
  EXPECT_EQ(w.Text7->text(), QStringLiteral("失時之和"));
  EXPECT_EQ(foreColour(w.Text7), platform::VbColor(0x0000C0));
  EXPECT_TRUE(w.timeliness->blinking());
  w.Timer12_Timer();
  EXPECT_EQ(text(w.Text15).trimmed(), QStringLiteral("実風と上弦の月：補法")) << "W 1, M 2: rule 7";

  choose(w.Combo2, 0);
  EXPECT_EQ(w.Text7->text(), QStringLiteral("得時之和"));
  EXPECT_EQ(foreColour(w.Text7), platform::VbColor(0x008000));
  // The marker was blinking from the answer before, so this shows that the new answer stops it.
  EXPECT_FALSE(w.timeliness->blinking());
  EXPECT_EQ(w.TimelinessCode, 1);
}

// Each term has its own wind verdict and the two lead to different overall records. A code left
// over from the old date would therefore show up as record 7.
TEST_F(MainWindowTest, AfterADateStepTheOldWeathersWindNoLongerReads) {
  writeCell(records::EightWindTable, kKeichitsu, 2, QStringLiteral("実風"));
  writeCell(records::EightWindTable, 1, 1, QStringLiteral("虚風"));
  writeRecord(records::OverallTable, 6, {QStringLiteral("6"), QString(), QStringLiteral("虚風")});
  writeRecord(records::OverallTable, 7, {QStringLiteral("7"), QString(), QStringLiteral("実風")});
  Form1& w = open(kSpringEve);
  // The date buttons act on the month and day boxes, which count only in chosen-date mode. Timer2
  // is the tick of that mode.
  w.Command8_Click();
  w.Timer2_Timer();
  choose(w.Combo1, 1);
  w.Timer4_Timer();
  choose(w.Combo2, 0);
  w.Timer12_Timer();
  ASSERT_EQ(text(w.Text15).trimmed(), QStringLiteral("実風"));

  // One day on is 春分: the cells are gone, and so is the wind they gave.
  w.Command19_Click();
  EXPECT_EQ(w.Text13->text(), QString());
  EXPECT_EQ(text(w.Text15), QString());
  EXPECT_EQ(Form1::ComboText(w.Combo1), QStringLiteral("現在の気象を一覧より選択して下さい"));
  EXPECT_EQ(w.Text7->text(), QStringLiteral("得時之和")) << "the climate answer stays";
  w.Timer2_Timer();
  // The later checks rest on the new term, so the test ends here if the step did not reach it.
  ASSERT_EQ(w.TermIndex, 1);
  // The climate answer is still there, so only the weather is asked for.
  w.Timer12_Timer();
  EXPECT_EQ(text(w.Text15), QStringLiteral("現在の気象を選択してください"));

  // The new weather's wind reads at once, before the next tick.
  choose(w.Combo1, 0);
  w.Timer4_Timer();
  w.Timer12_Timer();
  EXPECT_EQ(w.WindCode, 0);
  // Wind 0 at moon 2 gives record 6, not the record 7 shown before the step.
  EXPECT_EQ(text(w.Text15).trimmed(), QStringLiteral("虚風"));
}

// Covers the change into chosen-date mode, the steps with their wraps, and the way back to real
// time.
TEST_F(MainWindowTest, ChosenDateModeStepsMonthAndDayOfTheClocksYear) {
  Form1& w = open(kSpringEve);
  w.Timer1_Timer();
  // An answer is given first so that the change of mode has something to clear.
  choose(w.Combo2, 1);
  w.Command8_Click();
  EXPECT_FALSE(w.Timer1.running());
  EXPECT_TRUE(w.Timer2.running());
  EXPECT_EQ(platform::BackColor(w.Command8), platform::VbColor(0xC0FFFF));
  EXPECT_EQ(platform::BackColor(w.Command7), platform::VbColor(0xC0C0C0));
  EXPECT_FALSE(w.Text16->isHidden());
  EXPECT_FALSE(w.Command20->isHidden());
  EXPECT_EQ(w.Text7->text(), QString());
  EXPECT_EQ(w.Text13->text(), QString());
  EXPECT_EQ(Form1::ComboText(w.Combo2), QStringLiteral("最近１カ月くらいの気候はどうですか？"));
  // None of the four markers may go on blinking, since the choices they refer to are gone.
  for (grellion2::BlinkPair* pair : {w.weatherPrompt.get(), w.newMoon.get(), w.voidWind.get(), w.timeliness.get()})
    EXPECT_FALSE(pair->blinking());

  const struct {
    void (Form1::*button)();
    const char* month;
    const char* day;
  } steps[] = {
      {&Form1::Command18_Click, "2", "19"},   {&Form1::Command10_Click, "3", "4"},
      // The wrap takes the month before the carry: 4 - 15 in March is 20 February.
      {&Form1::Command11_Click, "2", "20"},   {&Form1::Command17_Click, "3", "20"},
  };
  // Each step starts from the date the one before it left: 19 March, 19 February, 4 March, 20
  // February, 20 March. The rows cannot be reordered without changing what they expect.
  for (const auto& s : steps) {
    (w.*s.button)();
    EXPECT_EQ(w.Text16->text(), QString::fromLatin1(s.month));
    EXPECT_EQ(w.Text17->text(), QString::fromLatin1(s.day));
  }
  // Past the end of December: January of the same year.
  w.Text16->setText(QStringLiteral("12"));
  w.Text17->setText(QStringLiteral("31"));
  w.Command19_Click();
  EXPECT_EQ(w.Text16->text(), QStringLiteral("1"));
  EXPECT_EQ(w.Text17->text(), QStringLiteral("1"));
  w.Timer2_Timer();
  // The step from 31 December to 1 January does not raise the year, because the tick takes it from
  // the clock.
  EXPECT_EQ(w.tickYear, 2024);
  EXPECT_EQ(w.tickMonth, 1);
  EXPECT_EQ(w.tickDay, 1);
  EXPECT_EQ(w.tickHour, 0);
  EXPECT_EQ(w.Text4->text(), QStringLiteral("冬至 "));
  // A box that does not read as a number leaves the date it last read.
  w.Text17->setText(QStringLiteral("x"));
  // The tick must leave the last day in place when the box holds a letter.
  w.Timer2_Timer();
  EXPECT_EQ(w.tickDay, 1);

  w.Command7_Click();
  EXPECT_TRUE(w.Timer1.running());
  EXPECT_FALSE(w.Timer2.running());
  EXPECT_TRUE(w.Text16->isHidden());
  // The first real-time tick puts today's date back into the boxes and so overwrites the x.
  w.Timer1_Timer();
  EXPECT_EQ(w.Text16->text(), QStringLiteral("3"));
  EXPECT_EQ(w.Text17->text(), QStringLiteral("19"));
}

// The same moment is read under two thresholds, so any change in message, marker and code comes
// from the setting alone.
TEST_F(MainWindowTest, TheNewMoonMessageMarkerAndThresholdsReadEveryTick) {
  // New moon 2024-04-09 03:21 Japan time; by 06:00 the moon waxes.
  Form1& w = open({2024, 4, 9, 6, 0, 0});
  w.Timer1_Timer();
  EXPECT_EQ(w.Text6->text(), QStringLiteral("新月です。六淫外邪に要注意。寫法は正気が充実していないと使いません。"));
  EXPECT_EQ(foreColour(w.Text6), platform::VbColor(0x0000C0));
  EXPECT_TRUE(w.newMoon->blinking());
  EXPECT_EQ(w.MoonCode, 0);

  platform::settings::Write(QStringLiteral("sinmoon"), QStringLiteral("0.4"));  // reads 0
  // With the threshold at 0 the small lit percentage lies above it. The marker stops, the code
  // goes from 0 to 1, and the message becomes the one for a waxing moon below 10.
  w.Timer1_Timer();
  EXPECT_FALSE(w.newMoon->blinking());
  EXPECT_EQ(w.MoonCode, 1);
  EXPECT_EQ(w.Text6->text(), QStringLiteral("月が生じ始めてきましたが、正気は未だ弱く、六淫外邪に注意。寫法は慎重に。"));

  // A reading in which no line holds keeps the text, in the button-text colour.
  grellion2::TickReading none = grellion2::ComputeTick({{2024, 4, 9, 6, 0, 0, 0}, 0, 99});
  none.message.reset();
  w.applyTick(none);
  EXPECT_EQ(w.Text6->text(), QStringLiteral("月が生じ始めてきましたが、正気は未だ弱く、六淫外邪に注意。寫法は慎重に。"));
  // The text stays but its red does not, since the colour is set on every reading, with or without
  // a message.
  EXPECT_EQ(foreColour(w.Text6), platform::VbColor(static_cast<std::int32_t>(0x80000012u)));
}

// Dragged onto a high-dpi screen, the window draws every picture again for that screen: the
// title moon, the trend, the markers at rest and the one blinking, and their hidden sources;
// a marker's next turn of its blink shows its source as drawn there.
TEST_F(MainWindowTest, ThePicturesAreDrawnForTheScreenTheWindowIsOn) {
  Form1& w = open({2024, 4, 9, 6, 0, 0});
  w.show();
  w.Timer1_Timer();
  // One turn of the blink is called by hand, so that the marker shows its alert picture when the
  // window changes screens.
  w.Timer6_Timer();
  ASSERT_EQ(shown(w.Image8), shown(w.Image18)) << "the new-moon marker's alert";
  testsupport::MoveToSharpScreen(&w);
  EXPECT_EQ(testsupport::PicturesNotAtRatio(&w, testsupport::kSharpRatio), QStringList());
  // At twice the pixel density a picture needs twice the pixels each way to fill the same box.
  EXPECT_EQ(w.Image2->picture().size(), w.Image2->size() * 2);
  EXPECT_EQ(w.Image8->picture().toImage(), w.Image18->picture().toImage());
  // The second half of the blink must take the resting picture as redrawn for the new screen, not
  // a copy kept from before.
  w.Timer7_Timer();
  EXPECT_EQ(w.Image8->picture().toImage(), w.Image17->picture().toImage()) << "at rest";
  EXPECT_EQ(w.Image8->picture().devicePixelRatio(), testsupport::kSharpRatio);
}

// Two ticks read two climate texts each from the same unreadable file, which makes four failures
// but a single message.
TEST_F(MainWindowTest, AnUnreadableFileIsReportedOnceUntilTheNextAction) {
  // A folder with the file's name makes every attempt to open the file fail.
  ASSERT_TRUE(QDir(records::DataFolder()).mkpath(QStringLiteral("気候鑑別中長期影響.rnd")));
  Form1& w = open(kSpringEve);
  w.Timer1_Timer();
  w.Timer1_Timer();
  w.Timer12_Timer();
  ASSERT_EQ(recorders_.messages.messages.size(), 1);
  EXPECT_TRUE(recorders_.messages.messages[0].contains(QStringLiteral("気候鑑別中長期影響.rnd")));
  EXPECT_EQ(text(w.Text14), QString());
  // Choosing an answer counts as a user action, after which the same failure is reported once
  // more.
  choose(w.Combo2, 0);
  w.Timer1_Timer();
  EXPECT_EQ(recorders_.messages.messages.size(), 2);
}

// The program names are checked in the order in which the buttons are pressed.
TEST_F(MainWindowTest, ButtonsStartTheirProgramsAndOpenTheBookPage) {
  Form1& w = open(kSpringEve);
  w.Command3_Click();
  w.Command5_Click();
  w.Command6_Click();
  ASSERT_EQ(recorders_.desktop.started.size(), 3u);
  EXPECT_EQ(recorders_.desktop.started[0].first, QStringLiteral("stavemire.exe"));
  EXPECT_EQ(recorders_.desktop.started[1].first, QStringLiteral("wendrake.exe"));
  EXPECT_EQ(recorders_.desktop.started[2].first, QStringLiteral("moon.EXE"));
  for (const auto& [name, style] : recorders_.desktop.started) EXPECT_EQ(style, platform::WindowStyle::Normal);

  // The page comes from a setting, so the test can supply its own address.
  platform::settings::Write(QStringLiteral("WEB_BOOKSHOP"), QStringLiteral("https://example.org/book"));
  w.Command4_Click();
  ASSERT_EQ(recorders_.desktop.opened.size(), 1u);
  EXPECT_EQ(recorders_.desktop.opened[0], QUrl(QStringLiteral("https://example.org/book")));

  w.Command9_Click();
  ASSERT_NE(grellion2::Form5::IfLoaded(), nullptr);
  EXPECT_TRUE(grellion2::Form5::IfLoaded()->isVisible());
  // Form5 is reached through a static function, so the window has to be unloaded here or it would
  // still be there for a later test.
  grellion2::Form5::Unload();
}

// Fills the fields with texts of realistic length and saves one picture of the window for each
// mode. The assertions cover only the size of the pictures.
TEST_F(MainWindowTest, Snapshot) {
  writeRecord(records::ClimateTable, kKeichitsu,
              {QStringLiteral("啓蟄"),
               QStringLiteral("寒暖の差が大きく、三寒四温で春に向かう。南風の日は気温が上がるが、北風に戻ると冷え込む。"),
               QStringLiteral("冬の間に蓄えた寒が動き出し、肝気が昂ぶりやすい。花粉症や目の充血、のぼせが出やすい。")});
  writeCell(records::EightWindTable, kKeichitsu, 2, QStringLiteral("実風"));
  writeCell(records::SixExcessTable, kKeichitsu, 2, QStringLiteral("風邪・温邪"));
  writeCell(records::PathologyTable, kKeichitsu, 2, QStringLiteral("風熱が上を犯し、肝陽が浮きやすい"));
  writeCell(records::ProneDiseaseTable, kKeichitsu, 2, QStringLiteral("頭痛、めまい、鼻炎、結膜炎"));
  // Record 7 belongs to wind 1 and moon 2, the codes that the chosen weather and the fixed date
  // lead to.
  writeRecord(records::OverallTable, 7,
              {QStringLiteral("7"), QString(),
               QStringLiteral("実風で月は満ちてゆく時期。正気は充実しつつあるので、邪気を去る瀉法も用いやすい。"
                              "ただし時之和を失っているので、刺激量は控えめにする。")});
  Form1& w = open(kSpringEve);
  w.show();
  w.Timer1_Timer();
  choose(w.Combo1, 1);
  w.Timer4_Timer();
  choose(w.Combo2, 1);
  w.Timer1_Timer();
  w.Timer12_Timer();
  // The marker turns are called by hand, so the picture does not depend on real timers.
  w.Timer8_Timer();
  w.Timer10_Timer();
  // The client area is given in twips; at 15 twips to a pixel it comes to 720 by 570.
  const QSize client(platform::Twips(10800), platform::Twips(8550));
  EXPECT_EQ(QImage(testsupport::SaveSnapshot(&w, QStringLiteral("grellion2_form1"))).size(), client);

  // The change of mode clears the choices, so the second picture shows the date controls together
  // with prompts in place of a reading.
  w.Command8_Click();
  w.Timer2_Timer();
  w.Timer12_Timer();
  EXPECT_EQ(QImage(testsupport::SaveSnapshot(&w, QStringLiteral("grellion2_form1_chosen_date"))).size(), client);
}

}  // namespace
