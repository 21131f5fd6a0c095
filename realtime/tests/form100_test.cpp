/*
 * Drives the settings window through its boxes and buttons, then reads the settings store and the
 * main window to see what came of it. Get() loads the fields when it creates the window, so a test
 * that needs other values writes the store first. Typed fields and a picked colour stay in the
 * window until Command1 saves them, while the two pentad buttons write at once. Saving or closing
 * unloads the window: IfLoaded() turns null and the next Get() reads the store afresh.
 */
#include "realtime/form100.h"

#include "platform/look.h"
#include "windowfixture.h"

#include <optional>

namespace {

namespace st = platform::settings;

class Form100Test : public HubWindowTest {};

// The writes come before the first Get(), which loads the fields. The stored longitude
// 135.123456789 is shown to four decimals as 135.1235, and the latitude, not written here, shows
// its starting value.
TEST_F(Form100Test, LoadsHiddenOnFirstUseFromTheStore) {
  st::Write(QStringLiteral("keido"), QStringLiteral("135.123456789"));
  st::Write(QStringLiteral("COMBO"), QStringLiteral("月面基地"));
  st::Write(QStringLiteral("SEKKI"), QStringLiteral("1"));
  st::Write(QStringLiteral("SITIJUNIKOU"), QStringLiteral("CHINA"));
  orrindel::Form100& f = orrindel::Form100::Get();
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(&orrindel::Form100::Get(), &f);
  EXPECT_EQ(f.Text3->text(), QStringLiteral("135.1235"));
  EXPECT_EQ(f.Text2->text(), QStringLiteral("34.39"));
  EXPECT_EQ(f.Combo1->currentText(), QStringLiteral("月面基地"));
  EXPECT_EQ(f.Combo1->count(), 37);
  EXPECT_EQ(f.Text4->text(), QStringLiteral("10"));
  EXPECT_EQ(f.Label5->text(), QStringLiteral("10"));
  EXPECT_TRUE(f.Option4->isChecked());
  EXPECT_FALSE(f.Option5->isChecked());
  EXPECT_EQ(orrindel::BackColor(f.Command2), platform::VbColor(0xC0FFFF));
  EXPECT_EQ(orrindel::BackColor(f.Command3), platform::VbColor(0xC0C0C0));
  EXPECT_EQ(f.Command8Color(), 0xEBDCCB);
  EXPECT_FALSE(f.Check1->isChecked());
  EXPECT_EQ(f.windowTitle(), QStringLiteral("設定"));
}

// A stored number that fits neither option has to survive a save: 3 goes in, nothing is checked,
// and 3 must still be there instead of a default.
TEST_F(Form100Test, ATermMethodOfAnotherNumberSelectsNeitherOption) {
  st::Write(QStringLiteral("SEKKI"), QStringLiteral("3"));
  orrindel::Form100& f = orrindel::Form100::Get();
  EXPECT_FALSE(f.Option4->isChecked());
  EXPECT_FALSE(f.Option5->isChecked());
  f.Command1_Click();
  EXPECT_EQ(st::Read(QStringLiteral("SEKKI")), QStringLiteral("3"));
}

TEST_F(Form100Test, ChoosingAPlaceFillsItsCoordinatesWithoutStoring) {
  orrindel::Form100& f = orrindel::Form100::Get();
  const int kyoto = f.Combo1->findText(QStringLiteral("京都"));
  ASSERT_GE(kyoto, 0);
  f.Combo1->setCurrentIndex(kyoto);
  // Qt emits activated for a user's choice but not for setCurrentIndex, so it is emitted by hand
  // to run the window's handler.
  emit f.Combo1->activated(kyoto);
  EXPECT_EQ(f.Text3->text(), QStringLiteral("135.44"));
  EXPECT_EQ(f.Text2->text(), QStringLiteral("35.01"));
  EXPECT_EQ(st::Read(QStringLiteral("keido")), QStringLiteral("135.29"));
  // A typed name that is not in the list changes nothing.
  f.Combo1->setEditText(QStringLiteral("京"));
  // setEditText does not emit activated either, so the handler is called directly. 京 is the
  // beginning of 京都, which shows that a partial name is no match.
  f.Combo1_Click();
  EXPECT_EQ(f.Text3->text(), QStringLiteral("135.44"));
}

TEST_F(Form100Test, SaveStoresTheFieldsAndUnloads) {
  orrindel::Form100& f = orrindel::Form100::Get();
  f.Combo1->setEditText(QStringLiteral("自宅"));
  f.Text3->setText(QStringLiteral("135.5"));
  f.Text2->setText(QStringLiteral("34.7"));
  // The halves show the rounding: 10.5 is stored as 10 and 11.5 as 12, so a half goes to the even
  // neighbour. Rounding halves up would store 11 for the first.
  f.Text4->setText(QStringLiteral("10.5"));
  f.Text5->setText(QStringLiteral("11.5"));
  f.Text6->setText(QStringLiteral("95"));
  f.Option4->setChecked(true);
  f.Check2->setChecked(true);
  f.Command5->click();
  // 15457483 is 0xEBDCCB in decimal, the colour the window was loaded with; colours are stored as
  // decimal text.
  EXPECT_EQ(st::Read(QStringLiteral("PASSWOR04")), QStringLiteral("15457483")) << "a swatch is stored only on saving";
  f.Command1->click();
  EXPECT_EQ(st::Read(QStringLiteral("COMBO")), QStringLiteral("自宅"));
  EXPECT_EQ(st::Read(QStringLiteral("keido")), QStringLiteral("135.5"));
  EXPECT_EQ(st::Read(QStringLiteral("ido")), QStringLiteral("34.7"));
  EXPECT_EQ(st::Read(QStringLiteral("MOONR")), QStringLiteral("10"));
  EXPECT_EQ(st::Read(QStringLiteral("MOONY")), QStringLiteral("12"));
  EXPECT_EQ(st::Read(QStringLiteral("MOONG")), QStringLiteral("95"));
  EXPECT_EQ(st::Read(QStringLiteral("SEKKI")), QStringLiteral("1"));
  EXPECT_EQ(st::Read(QStringLiteral("hyoji")), QStringLiteral("0"));
  EXPECT_EQ(st::Read(QStringLiteral("end-iti")), QStringLiteral("1"));
  EXPECT_EQ(st::Read(QStringLiteral("PASSWOR04")), QString::number(0xD8E6CC));
  // The window behind f is unloaded by now, so the next check goes through Get() instead of using
  // f.
  EXPECT_EQ(orrindel::Form100::IfLoaded(), nullptr);
  EXPECT_EQ(orrindel::Form100::Get().Text4->text(), QStringLiteral("10")) << "the next access loads again";
  EXPECT_TRUE(recorders_.messages.messages.isEmpty());
}

// A store that takes no write: the window says so once, naming the settings file, and stays
// open with all that was typed, neither repainting the main window; once the store takes
// writes again the same press saves and closes.
TEST_F(Form100Test, ASaveTheStoreDoesNotTakeSaysSoAndKeepsTheWindowOpen) {
  // The main window is opened before the save so that a repaint would show, and its colour is
  // noted for comparison.
  orrindel::MainForm& w = orrindel::OpenMainWindow();
  const QColor mainBack = orrindel::BackColor(&w);
  // Held in an optional so that reset() can end the unwritable state in mid-test; a plain local
  // would last until the end.
  auto unwritable = std::make_optional<testsupport::UnwritableSettings>();
  orrindel::Form100& f = orrindel::Form100::Get();
  f.show();
  f.Combo1->setEditText(QStringLiteral("自宅"));
  f.Text3->setText(QStringLiteral("135.5"));
  f.Text2->setText(QStringLiteral("34.7"));
  f.Text6->setText(QStringLiteral("95"));
  f.Command6->click();
  f.Command1->click();
  EXPECT_TRUE(unwritable->toldOnce(recorders_.messages.messages));
  EXPECT_EQ(orrindel::Form100::IfLoaded(), &f);
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ((QStringList{f.Combo1->currentText(), f.Text3->text(), f.Text2->text(), f.Text6->text()}),
            (QStringList{"自宅", "135.5", "34.7", "95"}));
  EXPECT_EQ(f.Command8Color(), 0xE3DDFB);
  EXPECT_EQ(orrindel::BackColor(&w), mainBack);

  unwritable.reset();
  f.Command1->click();
  EXPECT_EQ(recorders_.messages.messages.size(), 1);
  EXPECT_EQ(orrindel::Form100::IfLoaded(), nullptr);
  EXPECT_EQ(st::Read(QStringLiteral("COMBO")), QStringLiteral("自宅"));
  EXPECT_EQ(st::Read(QStringLiteral("MOONG")), QStringLiteral("95"));
  EXPECT_EQ(orrindel::BackColor(&w), platform::VbColor(0xE3DDFB));
}

TEST_F(Form100Test, ANonNumberIsRefusedWithAMessageAndTheWindowStays) {
  orrindel::Form100& f = orrindel::Form100::Get();
  f.Text3->setText(QStringLiteral("東経135度"));
  // 20 is a good value beside a bad longitude. MOONR staying at 10 shows that one refused field
  // holds back the others too.
  f.Text4->setText(QStringLiteral("20"));
  f.Command1->click();
  ASSERT_EQ(recorders_.messages.messages.size(), 1);
  EXPECT_TRUE(recorders_.messages.messages.front().contains(QStringLiteral("経度")));
  EXPECT_EQ(orrindel::Form100::IfLoaded(), &f);
  EXPECT_EQ(st::Read(QStringLiteral("keido")), QStringLiteral("135.29"));
  EXPECT_EQ(st::Read(QStringLiteral("MOONR")), QStringLiteral("10"));
  f.Text3->setText(QStringLiteral("135"));
  // Now the longitude is good and a later field is bad. keido must still read 135.29, so the
  // fields have to be checked before the first of them is written.
  f.Text6->setText(QStringLiteral("九十"));
  f.Command1->click();
  EXPECT_EQ(recorders_.messages.messages.size(), 2);
  EXPECT_EQ(st::Read(QStringLiteral("keido")), QStringLiteral("135.29"));
}

// The pentad choice does not wait for Command1: a press writes the store and moves the highlight,
// so closing without a save keeps JAPAN.
TEST_F(Form100Test, PentadButtonsStoreAtOnce) {
  orrindel::Form100& f = orrindel::Form100::Get();
  f.Command2->click();
  EXPECT_EQ(st::Read(QStringLiteral("SITIJUNIKOU")), QStringLiteral("CHINA"));
  EXPECT_EQ(orrindel::BackColor(f.Command2), platform::VbColor(0xC0FFFF));
  EXPECT_EQ(orrindel::BackColor(f.Command3), platform::VbColor(0xC0C0C0));
  f.Command3->click();
  EXPECT_EQ(st::Read(QStringLiteral("SITIJUNIKOU")), QStringLiteral("JAPAN"));
  f.close();
  EXPECT_EQ(orrindel::Form100::IfLoaded(), nullptr);
  EXPECT_EQ(st::Read(QStringLiteral("SITIJUNIKOU")), QStringLiteral("JAPAN"));
}

// The pick lives in the window alone, so after close() a fresh load is back at the stored
// 0xEBDCCB.
TEST_F(Form100Test, PickedSwatchIsTheThemeUntilClosedWithoutSaving) {
  orrindel::Form100& f = orrindel::Form100::Get();
  f.Command7->click();
  EXPECT_EQ(f.Command8Color(), platform::kButtonFace);
  EXPECT_EQ(f.ThemeColor(), platform::VbColor(platform::kButtonFace));
  f.close();
  EXPECT_EQ(orrindel::Form100::Get().Command8Color(), 0xEBDCCB);
}

TEST_F(Form100Test, SaveRepaintsExactlyTheListedControlsOfTheMainWindow) {
  // A value that is neither CHINA nor JAPAN keeps the theme off the pentad buttons. With CHINA
  // stored, Command6 would take the theme colour and break the expected set.
  st::Write(QStringLiteral("SITIJUNIKOU"), QStringLiteral("neither"));
  orrindel::MainForm& w = orrindel::OpenMainWindow();
  orrindel::Form100& f = orrindel::Form100::Get();
  f.Command6->click();  // &H00E3DDFB
  f.Command1->click();
  const QColor theme = platform::VbColor(0xE3DDFB);
  // The names are gathered from the live window, so a newly added label, frame or button is
  // expected to take the theme unless it is listed as skipped.
  std::set<QString> expected;
  for (QWidget* c : w.findChildren<QWidget*>()) {
    const QString n = c->objectName();
    const bool button = n.startsWith(QStringLiteral("Command"));
    const bool skipped = n == QStringLiteral("Command2") || n == QStringLiteral("Command4") ||
                         n == QStringLiteral("Command6") || n == QStringLiteral("Command12") ||
                         n == QStringLiteral("Command36") || n == QStringLiteral("Command40");
    // startsWith is case-sensitive, so the lower-case frame10 needs a comparison of its own.
    if ((button && !skipped) || n.startsWith(QStringLiteral("Label")) || n.startsWith(QStringLiteral("Frame")) ||
        n == QStringLiteral("frame10"))
      expected.insert(n);
  }
  expected.insert(QStringLiteral("Picture36"));
  expected.insert(QStringLiteral("Picture46"));
  // findChildren does not return w itself, so the window's own entry is added by hand.
  expected.insert(QStringLiteral("window"));
  // These two guard the loop above: if control names changed and it matched nothing, the expected
  // set would be too small without anyone noticing.
  EXPECT_EQ(expected.count(QStringLiteral("Command30")), 1u);
  EXPECT_EQ(expected.count(QStringLiteral("Label7(9)")), 1u);
  EXPECT_EQ(paintedWith(w, theme), expected);
}

// With CHINA stored, Command4 and Command12 take the highlight 0xC0FFFF, while Command6 takes the
// theme just saved, Command5's 0xD8E6CC.
TEST_F(Form100Test, SaveRepaintsThePentadButtonsOfTheMainWindowByTheStoredSet) {
  orrindel::MainForm& w = orrindel::OpenMainWindow();
  orrindel::Form100& f = orrindel::Form100::Get();
  f.Command2->click();  // CHINA, stored at once
  f.Command5->click();
  f.Command1->click();
  EXPECT_EQ(orrindel::BackColor(w.Command4), platform::VbColor(0xC0FFFF));
  EXPECT_EQ(orrindel::BackColor(w.Command6), platform::VbColor(0xD8E6CC));
  EXPECT_EQ(orrindel::BackColor(w.Command12), platform::VbColor(0xC0FFFF));
}

TEST_F(Form100Test, SwatchesShowTheirColourOverTheWholeFace) {
  orrindel::Form100& f = orrindel::Form100::Get();
  f.show();
  for (QPushButton* swatch : {f.Command4, f.Command5, f.Command6, f.Command7, f.Command8}) {
    const QColor colour = orrindel::BackColor(swatch);
    for (const auto& [place, shown] : testsupport::FaceSamples(swatch))
      EXPECT_EQ(shown.rgb(), colour.rgb()) << swatch->objectName().toStdString() << ", " << place.toStdString();
  }
}

TEST_F(Form100Test, Snapshot) {
  orrindel::Form100& f = orrindel::Form100::Get();
  f.show();
  // The picture is for viewing: the test asks for a non-empty result and compares no pixels.
  EXPECT_FALSE(testsupport::SaveSnapshot(&f, QStringLiteral("orrindel_settings")).isEmpty());
}

}  // namespace
