#include "moon/form3.h"

#include "windowfixture.h"

#include <QCloseEvent>
#include <QFontMetrics>

namespace {

class Form3Test : public MoonWindowTest {};

TEST_F(Form3Test, LoadsHiddenWithTheClocksMomentAndOneDayTicked) {
  open({2024, 3, 5, 7, 8, 9, 0});
  moon::Form3& pad = moon::Form3::Get();
  EXPECT_EQ(&moon::Form3::Get(), &pad);
  EXPECT_FALSE(pad.isVisible());
  EXPECT_EQ(pad.windowTitle(), QStringLiteral("vuzタイムパッド"));
  EXPECT_EQ(padTexts(), (QStringList{"2024", "3", "05", "07", "08"}));
  EXPECT_TRUE(pad.Check1->isChecked());
  EXPECT_FALSE(pad.Check2->isChecked());
  moon::Form3::ShowPad();
  EXPECT_TRUE(pad.isVisible());
}

// Every year the box can hold shows whole; a four-digit year keeps the pad's size.
TEST_F(Form3Test, YearsShowWhole) {
  open({2026, 3, 5, 7, 8, 9, 0});
  moon::Form3::ShowPad();
  moon::Form3& pad = moon::Form3::Get();
  const QFont usual = pad.Text2->font();
  for (const char* year : {"2026", "-2024", "32767", "-32768", "0"}) {
    pad.Text2->setText(QString::fromLatin1(year));
    EXPECT_LE(QFontMetrics(pad.Text2->font()).horizontalAdvance(pad.Text2->text()), testsupport::TextRoom(pad.Text2))
        << year;
  }
  pad.Text2->setText(QStringLiteral("2026"));
  EXPECT_EQ(pad.Text2->font(), usual);
}

// A click on one step-size box clears the other; the clicked box keeps what the click gave.
TEST_F(Form3Test, AtMostOneStepSizeIsTicked) {
  moon::Form1& w = open({2024, 3, 5, 7, 8, 9, 0});
  moon::Form3& pad = moon::Form3::Get();
  pad.Check2->click();
  EXPECT_TRUE(pad.Check2->isChecked());
  EXPECT_FALSE(pad.Check1->isChecked());
  pad.Check2->click();
  EXPECT_FALSE(pad.Check2->isChecked());
  EXPECT_FALSE(pad.Check1->isChecked());
  pad.Command2->click();  // 自動 with neither: every timer stops, none starts
  for (const auto& [running, interval] : Timers(w)) EXPECT_FALSE(running);
  pad.Check1->click();
  EXPECT_TRUE(pad.Check1->isChecked());
  EXPECT_FALSE(pad.Check2->isChecked());
}

TEST_F(Form3Test, StepButtonsCarryAndHaveTheDateRedrawn) {
  moon::Form1& w = open({2024, 12, 31, 23, 59, 0, 0});
  moon::Form3& pad = moon::Form3::Get();
  w.Timer3.setEnabled(false);
  pad.Command23->click();  // minute 59 up: the carry runs through hour, day and month into the year
  EXPECT_EQ(padTexts(), (QStringList{"2025", "1", "1", "0", "0"}));
  EXPECT_TRUE(w.Timer3.running());
  w.Timer3_Timer();
  EXPECT_EQ(w.isokaku, phaseAt({2025, 1, 1, 0, 0, 0}));

  // Each button steps its own field by its own step, from 15 June 2024 12:30.
  struct Case {
    platform::SpinButton* moon::Form3::*button;
    QStringList after;
  };
  const Case cases[] = {
      {&moon::Form3::Command13, {"2025", "6", "15", "12", "30"}}, {&moon::Form3::Command14, {"2023", "6", "15", "12", "30"}},
      {&moon::Form3::Command15, {"2124", "6", "15", "12", "30"}}, {&moon::Form3::Command16, {"1924", "6", "15", "12", "30"}},
      {&moon::Form3::Command17, {"2024", "7", "15", "12", "30"}}, {&moon::Form3::Command18, {"2024", "5", "15", "12", "30"}},
      {&moon::Form3::Command19, {"2024", "6", "16", "12", "30"}}, {&moon::Form3::Command20, {"2024", "6", "14", "12", "30"}},
      {&moon::Form3::Command21, {"2024", "6", "15", "13", "30"}}, {&moon::Form3::Command22, {"2024", "6", "15", "11", "30"}},
      {&moon::Form3::Command23, {"2024", "6", "15", "12", "31"}}, {&moon::Form3::Command24, {"2024", "6", "15", "12", "29"}},
  };
  for (const Case& c : cases) {
    setPad("2024", "6", "15", "12", "30");
    w.Timer3.setEnabled(false);
    (pad.*c.button)->click();
    EXPECT_EQ(padTexts(), c.after) << (pad.*c.button)->objectName().toStdString();
    EXPECT_TRUE(w.Timer3.running()) << (pad.*c.button)->objectName().toStdString();
  }
}

TEST_F(Form3Test, AutomaticStopAndClose) {
  moon::Form1& w = open({2024, 6, 1, 12, 0, 30, 0});
  moon::Form100::Get().Command3->click();  // タイムパッド: the pad shown, the window in pad mode
  moon::Form3& pad = moon::Form3::Get();
  EXPECT_TRUE(pad.isVisible());
  setPad("2024", "6", "30", "12", "00");
  pad.Command2->click();  // 自動 by day
  EXPECT_EQ(Timers(w), (TimerList{{false, 1000}, {false, 1000}, {false, 1000}, {false, 1000}, {true, 100}, {false, 0}}));
  w.Timer5_Timer();
  EXPECT_EQ(padTexts(), (QStringList{"2024", "7", "1", "12", "00"}));
  pad.Command3->click();  // STOP: the fields and the drawing stay at the last step
  EXPECT_EQ(Timers(w), (TimerList{{false, 1000}, {false, 1000}, {false, 1000}, {false, 1000}, {false, 100}, {false, 0}}));
  EXPECT_EQ(w.isokaku, phaseAt({2024, 7, 1, 0, 0, 0}));

  pad.Command1->click();  // 閉じる: real time, the pad gone with its fields
  EXPECT_EQ(moon::Form3::IfLoaded(), nullptr);
  EXPECT_TRUE(w.Timer1.running());
  EXPECT_TRUE(w.Timer2.running());
  EXPECT_FALSE(w.Timer4.running());
  w.Timer2_Timer();
  EXPECT_EQ(w.windowTitle(), QStringLiteral("2024年6月1日12時0分30秒"));
  // The next read makes a new pad with the present moment, not the one last entered.
  setClock({2024, 6, 1, 12, 5, 0, 0});
  w.Form_Paint();
  EXPECT_EQ(padTexts(), (QStringList{"2024", "6", "01", "12", "05"}));
  EXPECT_FALSE(moon::Form3::IfLoaded()->isVisible());
}

// The frame's close runs none of the pad's handlers: the window stays in its mode and its next
// read makes a hidden pad of the present moment.
TEST_F(Form3Test, ClosingByTheFrameLeavesTheWindowsMode) {
  moon::Form1& w = open({2024, 6, 1, 12, 0, 30, 0});
  moon::Form3::ShowPad();
  w.EnterPadMode();
  setPad("1999", "7", "1", "0", "0");
  moon::Form3::IfLoaded()->close();
  EXPECT_EQ(moon::Form3::IfLoaded(), nullptr);
  EXPECT_EQ(Timers(w), (TimerList{{false, 1000}, {false, 1000}, {true, 1000}, {true, 1000}, {false, 0}, {false, 0}}));
  w.Timer4_Timer();
  EXPECT_EQ(w.windowTitle(), QStringLiteral("2024年6月1日12時0分0秒"));
  EXPECT_FALSE(moon::Form3::IfLoaded()->isVisible());
}

}  // namespace
