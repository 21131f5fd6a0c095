/*
 * Drives the threshold dialog through its public boxes and save handler, against a temporary
 * settings store and recorded messages. The tests cover loading, a successful save, a save the
 * store rejects and texts the dialog refuses. After a save handler runs, Settle carries out
 * pending deletions, so that the following checks see whether the dialog really went or stayed.
 */
#include "sidewindows/form2.h"

#include "sidewindowtesting.h"

#include "platform/settings.h"

#include <optional>

namespace grellion2 {
namespace {

namespace st = platform::settings;
using Form2Test = testing::SideWindowTest;

// Get alone loads the dialog and fills the boxes, without showing it.
TEST_F(Form2Test, AStoreWithoutTheKeysShowsTwoEmptyBoxes) {
  Form2& w = Form2::Get();
  EXPECT_EQ(w.windowTitle(), QStringLiteral("満月新月・輝面比設定"));
  EXPECT_EQ(w.Text1->text(), QString());
  EXPECT_EQ(w.Text2->text(), QString());
}

TEST_F(Form2Test, SavesBothThresholdsAsTypedAndShowsThemSoWhenOpenedAgain) {
  st::Write(QStringLiteral("sinmoon"), QStringLiteral("1"));
  st::Write(QStringLiteral("manmoon"), QStringLiteral("99"));
  Form2::Show();
  Form2& w = Form2::Get();
  EXPECT_EQ(w.Text1->text(), QStringLiteral("99"));
  EXPECT_EQ(w.Text2->text(), QStringLiteral("1"));

  // Fractions show that the typed text is kept: had the dialog stored rounded numbers, 2.5 would
  // come back as 2 and 99.9 as 100.
  w.Text2->setText(QStringLiteral("2.5"));
  w.Text1->setText(QStringLiteral("99.9"));
  w.Command1_Click();
  Settle();
  EXPECT_FALSE(Form2::IfLoaded());
  EXPECT_EQ(st::Read(QStringLiteral("sinmoon")), QStringLiteral("2.5"));
  EXPECT_EQ(st::Read(QStringLiteral("manmoon")), QStringLiteral("99.9"));
  // The main window's reading: whole numbers, halves to even.
  EXPECT_EQ(st::ReadInt16(QStringLiteral("sinmoon")), 2);
  EXPECT_EQ(st::ReadInt16(QStringLiteral("manmoon")), 100);

  // The old dialog is gone, so Get loads a new one and these texts come from the store.
  EXPECT_EQ(Form2::Get().Text2->text(), QStringLiteral("2.5"));
  EXPECT_EQ(Form2::Get().Text1->text(), QStringLiteral("99.9"));
  EXPECT_TRUE(recorders_.messages.messages.isEmpty());
}

// A store that takes no write: the dialog says so once, naming the settings file, and stays
// open with what was typed; the same press saves and closes once the store takes writes.
TEST_F(Form2Test, ASaveTheStoreDoesNotTakeSaysSoAndKeepsTheDialogOpen) {
  st::Write(QStringLiteral("sinmoon"), QStringLiteral("1"));
  st::Write(QStringLiteral("manmoon"), QStringLiteral("99"));
  Form2::Show();
  Form2& w = Form2::Get();
  // Held in an optional so that reset can end the unwritable state halfway through the test, while
  // the same dialog stays open.
  auto unwritable = std::make_optional<testsupport::UnwritableSettings>();
  w.Text2->setText(QStringLiteral("3"));
  w.Text1->setText(QStringLiteral("97"));
  w.Command1_Click();
  Settle();
  EXPECT_TRUE(unwritable->toldOnce(recorders_.messages.messages));
  // The same address proves that the dialog was kept, not closed and loaded again.
  EXPECT_EQ(Form2::IfLoaded(), &w);
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ((QStringList{w.Text2->text(), w.Text1->text()}), (QStringList{"3", "97"}));

  unwritable.reset();
  // The failed save left the old value in place, so the 3 found below can only come from the
  // second press.
  EXPECT_EQ(st::Read(QStringLiteral("sinmoon")), QStringLiteral("1"));
  w.Command1_Click();
  Settle();
  // Still the one message from the failed save; the successful press adds none.
  EXPECT_EQ(recorders_.messages.messages.size(), 1);
  EXPECT_EQ(Form2::IfLoaded(), nullptr);
  EXPECT_EQ(st::Read(QStringLiteral("sinmoon")), QStringLiteral("3"));
  EXPECT_EQ(st::Read(QStringLiteral("manmoon")), QStringLiteral("97"));
}

TEST_F(Form2Test, RefusesAThresholdThatDoesNotReadAsANumberAndStoresNeither) {
  // Each row has one unreadable box and one good one, so the message must name the right box and
  // the good value must not be stored alone.
  const struct {
    const char* full;
    const char* fresh;
    const char* message;
  } cases[] = {
      {"", "1", "満月の輝面比が数値ではありません。数値を入力してください。"},
      {"99", "", "新月の輝面比が数値ではありません。数値を入力してください。"},
      {"九十九", "1", "満月の輝面比が数値ではありません。数値を入力してください。"},
      {"99", "1%", "新月の輝面比が数値ではありません。数値を入力してください。"},
      // Beyond the whole numbers the main window reads.
      {"99", "1e9", "新月の輝面比が数値ではありません。数値を入力してください。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    // These stored values differ from every typed one, so a partial save would show.
    st::Write(QStringLiteral("sinmoon"), QStringLiteral("0.5"));
    st::Write(QStringLiteral("manmoon"), QStringLiteral("98"));
    // A refusal leaves the dialog open, so later rows get the same window back. That is why both
    // boxes are set again for each row.
    Form2& w = Form2::Get();
    w.Text1->setText(QString::fromUtf8(c.full));
    w.Text2->setText(QString::fromUtf8(c.fresh));
    recorders_.messages.messages.clear();
    w.Command1_Click();
    Settle();
    // Comparing the whole list also proves that there was exactly one message.
    EXPECT_EQ(recorders_.messages.messages, QStringList{QString::fromUtf8(c.message)});
    EXPECT_EQ(Form2::IfLoaded(), &w);
    EXPECT_EQ(st::Read(QStringLiteral("sinmoon")), QStringLiteral("0.5"));
    EXPECT_EQ(st::Read(QStringLiteral("manmoon")), QStringLiteral("98"));
  }
}

}  // namespace
}  // namespace grellion2
