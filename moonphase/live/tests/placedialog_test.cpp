/*
 * Tests the place dialog through its real controls against a temporary settings store. The fixture
 * stores Osaka's place, links a plain widget as the main window and counts rearm calls, so a test
 * can tell a save from a refusal or a plain close by the store, the messages, the count and
 * whether the form is still loaded. The form is shared static state, so each test loads it after
 * preparing the store, and the fixture unloads it at the end.
 */
#include "moonlive/placedialog.h"

#include "platform/look.h"
#include "platform/settings.h"
#include "testsupport/testsupport.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>

#include <optional>

#include <gtest/gtest.h>

namespace {

namespace st = platform::settings;
using tibbolt::Form100;

class PlaceDialogTest : public ::testing::Test {
 protected:
  PlaceDialogTest() {
    st::Write(QStringLiteral("keido"), QStringLiteral("135.29"));
    st::Write(QStringLiteral("ido"), QStringLiteral("34.39"));
    st::Write(QStringLiteral("COMBO"), QStringLiteral("大阪"));
    Form100::SetMainWindow(&main_, [this] { ++rearms_; });
  }
  // Runs while the members are still alive. The link is cleared because its callback captures this
  // fixture, and the posted deletions are carried out by hand since no event loop runs between
  // tests; a form left over would reach into the next one.
  ~PlaceDialogTest() override {
    Form100::Unload();
    Form100::SetMainWindow(nullptr, {});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // setCurrentIndex() alone does not emit activated, so the signal is sent by hand as a user's
  // pick would send it. The ASSERT leaves only this helper, not the calling test.
  static void pick(Form100& f, const QString& name) {
    const int row = f.Combo1->findText(name);
    ASSERT_GE(row, 0) << name.toStdString();
    f.Combo1->setCurrentIndex(row);
    emit f.Combo1->activated(row);
  }
  static void expectStored(const char* keido, const char* ido, const char* combo) {
    EXPECT_EQ(st::Read(QStringLiteral("keido")), QString::fromUtf8(keido));
    EXPECT_EQ(st::Read(QStringLiteral("ido")), QString::fromUtf8(ido));
    EXPECT_EQ(st::Read(QStringLiteral("COMBO")), QString::fromUtf8(combo));
  }

  // Declared first, so the temporary store is in place before the constructor body writes to it
  // and goes away last.
  testsupport::TempSettings store_;
  testsupport::Recorders recorders_;
  QWidget main_;
  int rearms_ = 0;
};

TEST_F(PlaceDialogTest, LoadsHiddenFromTheStoreWithTheOfferedPlaces) {
  // Written before the first Get(), which loads the boxes. The name is not in the list, yet must
  // be shown as stored.
  st::Write(QStringLiteral("COMBO"), QStringLiteral("月面基地"));
  Form100& f = Form100::Get();
  EXPECT_EQ(&Form100::Get(), &f);
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(f.windowTitle(), QStringLiteral("設定"));
  EXPECT_EQ(f.Text3->text(), QStringLiteral("135.29"));
  EXPECT_EQ(f.Text2->text(), QStringLiteral("34.39"));
  EXPECT_EQ(f.Combo1->currentText(), QStringLiteral("月面基地"));
  ASSERT_EQ(f.Combo1->count(), 37);
  EXPECT_EQ(f.Combo1->itemText(0), QStringLiteral("大阪"));
  EXPECT_EQ(f.Combo1->itemText(36), QStringLiteral("高松"));
  EXPECT_EQ(f.Combo1->findText(QStringLiteral("北京")), -1);
  EXPECT_EQ(f.Command1->text(), QStringLiteral("設定完了"));
  EXPECT_EQ(f.Command1->geometry(), platform::TwipsRect(1275, 1680, 1875, 465));
}

TEST_F(PlaceDialogTest, WithNothingStoredOpensWithThreeEmptyBoxes) {
  // A second, empty store hides the one the fixture filled.
  testsupport::TempSettings empty;
  Form100& f = Form100::Get();
  EXPECT_TRUE(f.Text3->text().isEmpty());
  EXPECT_TRUE(f.Text2->text().isEmpty());
  EXPECT_TRUE(f.Combo1->currentText().isEmpty());
}

TEST_F(PlaceDialogTest, PickingAPlaceFillsItsCoordinates) {
  struct Case {
    const char* name;
    const char* longitude;
    const char* latitude;
  };
  Form100& f = Form100::Get();
  // Osaka comes last so that the boxes end on 135.29, the value the checks below expect to stay.
  for (const Case& c : {Case{"京都", "135.44", "35.01"}, Case{"那覇", "127.4", "26.13"},
                        Case{"高松", "134.03", "34.19"}, Case{"大阪", "135.29", "34.39"}}) {
    pick(f, QString::fromUtf8(c.name));
    EXPECT_EQ(f.Text3->text(), QString::fromUtf8(c.longitude)) << c.name;
    EXPECT_EQ(f.Text2->text(), QString::fromUtf8(c.latitude)) << c.name;
  }
  // Only a pick fills them: a typed name, listed or not, changes nothing until picked.
  f.Combo1->setEditText(QStringLiteral("京都"));
  // A pick of this name would have brought 135.44.
  EXPECT_EQ(f.Text3->text(), QStringLiteral("135.29"));
  f.Combo1->setEditText(QStringLiteral("京"));
  f.Combo1_Click();
  EXPECT_EQ(f.Text3->text(), QStringLiteral("135.29"));
  // Picking alone stores nothing: the fixture's values are still there.
  expectStored("135.29", "34.39", "大阪");
}

TEST_F(PlaceDialogTest, SaveStoresTheBoxesAsTypedAndHandsBackToTheCalendar) {
  // Hidden first, so that a visible window at the end proves the save showed it.
  main_.hide();
  Form100::ShowDialog();
  Form100& f = Form100::Get();
  EXPECT_TRUE(f.isVisible());
  pick(f, QStringLiteral("京都"));
  f.Text2->setText(QStringLiteral(" 35.0 "));  // changed by hand after the pick
  f.Combo1->setEditText(QStringLiteral("京都の家"));
  f.Command1->click();
  // The blanks around 35.0 pass the number check and are stored untrimmed.
  expectStored("135.44", " 35.0 ", "京都の家");
  EXPECT_EQ(Form100::IfLoaded(), nullptr);
  EXPECT_TRUE(main_.isVisible());
  EXPECT_EQ(rearms_, 1);
  EXPECT_TRUE(recorders_.messages.messages.isEmpty());
}

TEST_F(PlaceDialogTest, RefusesACoordinateThatIsNotANumber) {
  struct Case {
    const char* name;
    const char* longitude;
    const char* latitude;
    const char* message;
  };
  const Case cases[] = {
      {"longitude in words", "東経135", "34.39", "経度が数値ではありません。数値を入力してください。"},
      {"latitude empty", "135.29", "", "緯度が数値ではありません。数値を入力してください。"},
      {"both bad, the longitude named", "", "北緯", "経度が数値ではありません。数値を入力してください。"},
      {"too large to hold", "135.29", "1e999", "緯度が数値ではありません。数値を入力してください。"},
  };
  Form100::ShowDialog();
  Form100& f = Form100::Get();
  for (const Case& c : cases) {
    // Cleared for each case, so the comparison below also proves that exactly one message came.
    recorders_.messages.messages.clear();
    f.Text3->setText(QString::fromUtf8(c.longitude));
    f.Text2->setText(QString::fromUtf8(c.latitude));
    f.Combo1->setEditText(QStringLiteral("どこか"));
    // One form serves all cases, because a refusal leaves it loaded.
    f.Command1_Click();
    EXPECT_EQ(recorders_.messages.messages, QStringList{QString::fromUtf8(c.message)}) << c.name;
    EXPECT_EQ(Form100::IfLoaded(), &f) << c.name;
    EXPECT_TRUE(f.isVisible()) << c.name;
    EXPECT_EQ(f.Text3->text(), QString::fromUtf8(c.longitude)) << c.name << ": the boxes keep what was typed";
  }
  expectStored("135.29", "34.39", "大阪");
  EXPECT_EQ(rearms_, 0);
}

// A store that takes no write: the dialog says so once, naming the settings file, and stays
// open with what was typed, the calendar not rearmed; the same press saves once it can.
TEST_F(PlaceDialogTest, ASaveTheStoreDoesNotTakeSaysSoAndKeepsTheDialogOpen) {
  Form100::ShowDialog();
  Form100& f = Form100::Get();
  // Held in an optional so that the store can be made writable again halfway through the test.
  auto unwritable = std::make_optional<testsupport::UnwritableSettings>();
  pick(f, QStringLiteral("京都"));
  f.Combo1->setEditText(QStringLiteral("京都の家"));
  f.Command1->click();
  EXPECT_TRUE(unwritable->toldOnce(recorders_.messages.messages));
  EXPECT_EQ(Form100::IfLoaded(), &f);
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ((QStringList{f.Text3->text(), f.Text2->text(), f.Combo1->currentText()}),
            (QStringList{"135.44", "35.01", "京都の家"}));
  EXPECT_EQ(rearms_, 0);

  unwritable.reset();
  f.Command1->click();
  // Still the one message from the failed press; the successful one adds none.
  EXPECT_EQ(recorders_.messages.messages.size(), 1);
  expectStored("135.44", "35.01", "京都の家");
  EXPECT_EQ(Form100::IfLoaded(), nullptr);
  EXPECT_EQ(rearms_, 1);
}

TEST_F(PlaceDialogTest, CloseBoxSavesNothingAndTheNextLoadReadsTheStoreAgain) {
  Form100::ShowDialog();
  Form100& f = Form100::Get();
  pick(f, QStringLiteral("札幌"));
  f.Combo1->setEditText(QStringLiteral("札幌"));
  f.close();
  EXPECT_EQ(Form100::IfLoaded(), nullptr);
  expectStored("135.29", "34.39", "大阪");
  EXPECT_EQ(rearms_, 0);
  // Carries out the closed form's pending deletion; f must not be used from here on.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Form100::Get().Text3->text(), QStringLiteral("135.29"));
}

// Longitude and latitude side by side in one face, each of their texts whole.
TEST_F(PlaceDialogTest, BothCoordinatesShowWholeInOneFace) {
  // The fixture stores the same two texts that build() fitted the font to.
  Form100& f = Form100::Get();
  EXPECT_EQ(f.Text3->font(), f.Text2->font());
  for (QLineEdit* box : {f.Text3, f.Text2})
    EXPECT_LE(QFontMetrics(box->font()).horizontalAdvance(box->text()), testsupport::TextRoom(box))
        << box->objectName().toStdString();
}

TEST_F(PlaceDialogTest, Snapshot) {
  Form100::ShowDialog();
  // Checks only that a snapshot was saved, not how it looks.
  EXPECT_FALSE(testsupport::SaveSnapshot(&Form100::Get(), QStringLiteral("tibbolt_place_dialog")).isEmpty());
}

}  // namespace
