/*
 * Drives the settings window through its own widgets and reads the outcome from the settings
 * store, the recorded messages and opened pages, and the main window. Form100::Get loads the
 * window from the store and hands back that same window until a save, a close or Unload drops it,
 * after which IfLoaded is null. So a test that needs a certain start writes the store first and
 * loads afterwards. Saving goes from the fields to the store, and the main window picks the new
 * values up at its next readout.
 */
#include "moon/form100.h"

#include "platform/desktop.h"
#include "platform/places.h"
#include "windowfixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <optional>

namespace {

namespace st = platform::settings;
using moon::Form100;

class Form100Test : public MoonWindowTest {
 protected:
  // Qt emits activated only for a user's choice, not for setCurrentIndex, so the signal is sent by
  // hand. A failed ASSERT here leaves this helper but not the test that called it.
  static void pick(Form100& f, const QString& name) {
    const int row = f.Combo1->findText(name);
    ASSERT_GE(row, 0) << name.toStdString();
    f.Combo1->setCurrentIndex(row);
    emit f.Combo1->activated(row);
  }
  // The order is longitude, latitude, place, outline; the expected lists below and before[1], the
  // latitude, depend on it.
  static QStringList stored() {
    return {st::Read(QStringLiteral("keido")), st::Read(QStringLiteral("ido")), st::Read(QStringLiteral("COMBO")),
            st::Read(QStringLiteral("PASSWORD3"))};
  }
};

// The typing field gets the stored name without picking its row, so typed coordinates stay.
TEST_F(Form100Test, LoadsTheStoredPlaceAsItStands) {
  st::Write(QStringLiteral("COMBO"), QStringLiteral("東京"));
  // keido goes to Text3 and ido to Text2.
  st::Write(QStringLiteral("keido"), QStringLiteral("139.75"));
  st::Write(QStringLiteral("ido"), QStringLiteral("35.68"));
  Form100& f = Form100::Get();
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(f.windowTitle(), QStringLiteral("設定"));
  EXPECT_EQ(f.Text3->text(), QStringLiteral("139.75"));
  EXPECT_EQ(f.Text2->text(), QStringLiteral("35.68"));
  EXPECT_EQ(f.Combo1->currentText(), QStringLiteral("東京"));
  ASSERT_EQ(f.Combo1->count(), 37);
  EXPECT_EQ(f.Combo1->itemText(0), QStringLiteral("大阪"));
  EXPECT_EQ(f.Combo1->itemText(36), QStringLiteral("高松"));
}

// Stored values of 044504702 or more, as numbers, tick the outline box; the first-run "140",
// and a text that reads as its default, leave it clear.
TEST_F(Form100Test, OutlineBoxFollowsTheStoredNumber) {
  // The comparison is by number, so the leading zero does not count: 44504702 ticks the box and
  // 44504701, one less, does not.
  for (auto [text, ticked] : {std::pair{"044504702", true}, {"99999999999", true}, {"44504701", false},
                              {"140", false}, {"122526467", true}, {"輪郭", false}, {"", false}}) {
    st::Write(QStringLiteral("PASSWORD3"), QString::fromUtf8(text));
    EXPECT_EQ(Form100::Get().Check1->isChecked(), ticked) << text;
    // Without the unload, Get would return the loaded window with the box as the previous text
    // left it.
    Form100::Unload();
  }
}

TEST_F(Form100Test, PickingAPlaceFillsItsCoordinates) {
  Form100& f = Form100::Get();
  for (auto [name, longitude, latitude] : {std::tuple{"岡山", "133.55", "34.39"}, {"京都", "135.44", "35.01"},
                                           {"那覇", "127.4", "26.13"}, {"高松", "134.03", "34.19"}}) {
    pick(f, QString::fromUtf8(name));
    EXPECT_EQ(f.Text3->text(), QString::fromUtf8(longitude)) << name;
    EXPECT_EQ(f.Text2->text(), QString::fromUtf8(latitude)) << name;
  }
}

TEST_F(Form100Test, SaveStoresTheTypedPlaceAndTheOutlineAndTheWindowShowsIt) {
  moon::Form1& w = open({2024, 3, 5, 7, 8, 9, 0});
  w.Picture1_MouseDown(Qt::RightButton);
  Form100& f = Form100::Get();
  f.Combo1->setEditText(QStringLiteral("月見台"));
  f.Text3->setText(QStringLiteral("135.5"));
  // The spaces show that a text which reads as a number is stored as typed, not trimmed or
  // rewritten.
  f.Text2->setText(QStringLiteral(" 34.7 "));
  f.Check1->setChecked(true);
  f.Command1->click();
  EXPECT_EQ(stored(), (QStringList{"135.5", " 34.7 ", "月見台", "044504702"}));
  EXPECT_EQ(Form100::IfLoaded(), nullptr);
  // The readout reads the settings anew, so one tick is enough to bring the saved place into the
  // tooltip.
  w.Timer2_Timer();
  EXPECT_TRUE(w.Picture1->toolTip().startsWith(QStringLiteral("現在地：月見台　")));

  // A number above the mark ticks the box though no outline is drawn; saving writes the mark.
  st::Write(QStringLiteral("PASSWORD3"), QStringLiteral("50000000"));
  // The save above closed the window, so this Get loads a new one, with its box ticked by
  // 50000000.
  Form100::Get().Command1->click();
  EXPECT_EQ(st::Read(QStringLiteral("PASSWORD3")), QStringLiteral("044504702"));
  // The mark just stored loads the box ticked, so it has to be cleared before the other value can
  // be saved.
  Form100::Get().Check1->setChecked(false);
  Form100::Get().Command1->click();
  EXPECT_EQ(st::Read(QStringLiteral("PASSWORD3")), QStringLiteral("122526467"));
  EXPECT_TRUE(recorders_.messages.messages.isEmpty());
}

TEST_F(Form100Test, RefusesCoordinatesThatAreNotNumbersAndTheFrameSavesNothing) {
  const QStringList before = stored();
  Form100::ShowSettings();
  Form100& f = Form100::Get();
  f.Text3->setText(QStringLiteral("東経135"));
  f.Command1->click();
  ASSERT_EQ(recorders_.messages.messages.size(), 1);
  // The refusal quotes both texts, the untouched latitude 34.39 included.
  EXPECT_EQ(recorders_.messages.messages[0], platform::CoordinateRefusal(QStringLiteral("東経135"), QStringLiteral("34.39")));
  EXPECT_EQ(Form100::IfLoaded(), &f);
  f.Text3->setText(QStringLiteral("135.1"));
  // An empty field is refused like any other text that is not a number.
  f.Text2->setText(QString());
  f.Command1->click();
  EXPECT_EQ(recorders_.messages.messages.size(), 2);
  EXPECT_EQ(stored(), before);

  f.Text2->setText(QStringLiteral("35"));
  f.Check1->setChecked(true);
  // The fields are valid by now, so only the way of closing keeps them out of the store.
  f.close();
  EXPECT_EQ(Form100::IfLoaded(), nullptr);
  EXPECT_EQ(stored(), before);
}

// A store that takes no write: the window says so once, naming the settings file, and stays
// open with what was typed; the same press saves and closes once the store takes writes.
TEST_F(Form100Test, ASaveTheStoreDoesNotTakeSaysSoAndKeepsTheWindowOpen) {
  const QStringList before = stored();
  Form100::ShowSettings();
  Form100& f = Form100::Get();
  // The store refuses writes for as long as this object lives; the optional lets the test end that
  // midway with reset.
  auto unwritable = std::make_optional<testsupport::UnwritableSettings>();
  f.Combo1->setEditText(QStringLiteral("月見台"));
  f.Text3->setText(QStringLiteral("135.5"));
  f.Check1->setChecked(true);
  f.Command1->click();
  EXPECT_TRUE(unwritable->toldOnce(recorders_.messages.messages));
  EXPECT_EQ(Form100::IfLoaded(), &f);
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ((QStringList{f.Text3->text(), f.Combo1->currentText()}), (QStringList{"135.5", "月見台"}));
  EXPECT_TRUE(f.Check1->isChecked());

  unwritable.reset();
  // The refused save left none of its values behind.
  EXPECT_EQ(stored(), before);
  f.Command1->click();
  EXPECT_EQ(recorders_.messages.messages.size(), 1);
  EXPECT_EQ(stored(), (QStringList{"135.5", before[1], "月見台", "044504702"}));
  EXPECT_EQ(Form100::IfLoaded(), nullptr);
}

TEST_F(Form100Test, HelpPageIsInstalledBesideTheProgramsAndOpened) {
  // The build puts the page in the programs' folder, beside the test programs' folder.
  const QDir bin(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin"));
  const QString page = QString::fromUtf8(moon::kHelpPage);
  ASSERT_TRUE(QFile::exists(bin.filePath(page))) << bin.filePath(page).toStdString();

  // The program folder is shared by the whole process, so it is put back before the ASSERT below
  // can leave the test.
  const QString previous = platform::ProgramFolder();
  platform::SetProgramFolder(bin.absolutePath());
  Form100::Get().Command2->click();
  platform::SetProgramFolder(previous);
  ASSERT_EQ(recorders_.desktop.opened.size(), 1u);
  EXPECT_EQ(recorders_.desktop.opened[0], QUrl::fromLocalFile(bin.absoluteFilePath(page)));
  EXPECT_TRUE(recorders_.messages.messages.isEmpty());
}

TEST_F(Form100Test, TimePadAndEndOfTheProgram) {
  moon::Form1& w = open({2024, 3, 5, 7, 8, 9, 0});
  Form100::ShowSettings();
  Form100::Get().Command3->click();
  EXPECT_EQ(Form100::IfLoaded(), nullptr);
  ASSERT_NE(moon::Form3::IfLoaded(), nullptr);
  EXPECT_TRUE(moon::Form3::IfLoaded()->isVisible());
  // Pad mode: the two real-time timers are stopped, the pad's drawing and readout timers run, and
  // neither stepping timer has an interval yet.
  EXPECT_EQ(Timers(w), (TimerList{{false, 1000}, {false, 1000}, {true, 1000}, {true, 1000}, {false, 0}, {false, 0}}));

  Form100::ShowSettings();
  Form100::Get().Command4->click();
  EXPECT_EQ(Form100::IfLoaded(), nullptr);
  EXPECT_EQ(moon::Form3::IfLoaded(), nullptr);
  // No event loop runs here, so the window's deferred deletion has to be delivered by hand before
  // window_ can read null.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window_.isNull());
}

}  // namespace
