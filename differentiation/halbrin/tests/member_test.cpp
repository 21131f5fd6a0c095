#include "halbrin/member.h"

#include "../../listeditor/tests/editortesting.h"

#include "listeditor/form1.h"
#include "records/fieldtext.h"
#include "records/recordfile.h"
#include "testsupport/testsupport.h"

#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace halbrin {
namespace {

using listeditor::Form1;
using namespace listeditor::testing;
using records::OverallTable;
using records::RecordFile;

QStringList Rule(int n) {
  return {QString::number(n), QStringLiteral("実風・満月・得時%1").arg(n), QStringLiteral("総合鑑別%1").arg(n)};
}
QStringList StoredRule(int n) {
  return records::DecodeRecord(OverallTable, records::EncodeRecord(OverallTable, Rule(n)));
}
const QStringList kEmpty(3, QString());

class HalbrinTest : public ::testing::Test {
 protected:
  HalbrinTest() { platform::SetMessageSink(&messages_); }

  static void WriteRules(int count) {
    RecordFile file(OverallTable);
    for (int n = 1; n <= count; ++n) ASSERT_EQ(file.write(n, Rule(n)), records::Status::Ok);
  }
  Form1& open() {
    window_ = std::make_unique<Form1>(Member());
    window_->Form_Load();
    return *window_;
  }

  testsupport::TempDataFolder data_;
  testsupport::Recorders recorders_;
  TitledMessages messages_;
  std::unique_ptr<Form1> window_;
};

TEST_F(HalbrinTest, AlwaysShowsTwentyThreeRowsAndStepsWithinThem) {
  Form1& w = open();
  EXPECT_EQ(w.windowTitle(), QStringLiteral("halbrin入力"));
  EXPECT_TRUE(QFile::exists(PathOf(OverallTable)));
  EXPECT_EQ(FileBytes(OverallTable).size(), 0);  // created, not counted, not written
  EXPECT_EQ(w.MSFlexGrid1->rowCount(), 23);
  EXPECT_EQ(w.MSFlexGrid1->columnCount(), 3);
  EXPECT_EQ(w.CurrentRecord, 1);
  EXPECT_EQ(Boxes(w), kEmpty);

  w.cmdprevious_Click();
  EXPECT_EQ(messages_.messages.last(), QStringLiteral("halbrin: 先頭のレコードが表示されています"));
  for (int n = 2; n <= 23; ++n) w.cmdnext_Click();
  EXPECT_EQ(w.CurrentRecord, 23);
  w.cmdnext_Click();
  EXPECT_EQ(w.CurrentRecord, 23);
  EXPECT_EQ(messages_.beeps, 2);
  EXPECT_EQ(messages_.messages.last(), QStringLiteral("halbrin: 最終のレコードが表示されています"));
  w.cmdfirst_Click();
  w.cmdlast_Click();
  EXPECT_EQ(w.CurrentRecord, 23);

  // Writing record 23 of an empty file makes it 23 records long, 1 to 22 empty.
  w.setFieldText(0, QStringLiteral("23"));
  w.setFieldText(2, QStringLiteral("総合"));
  w.cmdupdate_Click();
  EXPECT_EQ(FileBytes(OverallTable).size(), 23 * 654);
  EXPECT_EQ(ReadRecord(OverallTable, 1), kEmpty);
  EXPECT_EQ(ReadRecord(OverallTable, 22), kEmpty);
  EXPECT_EQ(w.CurrentRecord, 23);
  EXPECT_EQ(w.fieldText(0), QStringLiteral("23  "));
  EXPECT_EQ(GridRow(w, 22), ReadRecord(OverallTable, 23));
  EXPECT_EQ(w.MSFlexGrid1->rowCount(), 23);
}

TEST_F(HalbrinTest, ALongerFileShowsOnlyItsFirstTwentyThreeAndKeepsTheRest) {
  WriteRules(30);
  const QByteArray tail = FileBytes(OverallTable).mid(23 * 654);
  Form1& w = open();
  EXPECT_EQ(Boxes(w), StoredRule(1));
  EXPECT_EQ(w.MSFlexGrid1->rowCount(), 23);
  EXPECT_EQ(GridRow(w, 22), StoredRule(23));
  w.cmdlast_Click();
  EXPECT_EQ(Boxes(w), StoredRule(23));
  w.setFieldText(2, QStringLiteral("書き換え"));
  w.cmdupdate_Click();
  EXPECT_EQ(ReadRecord(OverallTable, 23)[2].trimmed(), QStringLiteral("書き換え"));
  EXPECT_EQ(FileBytes(OverallTable).mid(23 * 654), tail);
}

// halbrin's refusals carry its program's name, not its window's caption.
TEST_F(HalbrinTest, TheRefusalsShowNoIconAndOkOnlyUnderTheProgramsName) {
  Form1& w = open();
  const auto boxes = ShownMessageBoxes([&w] {
    w.cmdprevious_Click();
    w.cmdlast_Click();
    w.cmdnext_Click();
  });
  ASSERT_EQ(boxes.size(), 2u);
  for (const ShownBox& box : boxes) {
    EXPECT_EQ(box.icon, QMessageBox::NoIcon);
    EXPECT_EQ(box.buttons, QMessageBox::Ok);
    EXPECT_EQ(box.title, QStringLiteral("halbrin"));
  }
  EXPECT_EQ(boxes[1].text, QStringLiteral("最終のレコードが表示されています"));
}

// "新規" empties the combination too, which cannot be typed again: the record shown is
// replaced only when the user says so.
TEST_F(HalbrinTest, NewThenRecordAsksBeforeReplacingARecordThatHoldsText) {
  WriteRules(5);
  Form1& w = open();
  for (int n = 2; n <= 5; ++n) w.cmdnext_Click();
  w.cmdadd_Click();
  EXPECT_EQ(Boxes(w), kEmpty);
  w.setFieldText(2, QStringLiteral("新しい鑑別"));

  messages_.answer = false;
  w.cmdupdate_Click();
  EXPECT_EQ(messages_.questions, QStringList{"レコード 5 を新規の内容で置き換えますか？"});
  EXPECT_EQ(ReadRecord(OverallTable, 5), StoredRule(5));
  EXPECT_EQ(w.fieldText(2), QStringLiteral("新しい鑑別"));  // the typed text stays

  messages_.answer = true;
  w.cmdupdate_Click();
  EXPECT_EQ(messages_.questions.size(), 2);
  const QStringList stored = ReadRecord(OverallTable, 5);
  EXPECT_EQ(stored[0], QStringLiteral("    "));
  EXPECT_EQ(stored[1], QString(150, QLatin1Char(' ')));
  EXPECT_EQ(stored[2].trimmed(), QStringLiteral("新しい鑑別"));
  EXPECT_EQ(Boxes(w), stored);

  // A record without text is written without a question, and a record shown is written
  // over without one.
  w.cmdnext_Click();
  w.cmdadd_Click();
  w.cmdupdate_Click();
  w.cmdfirst_Click();
  w.cmdupdate_Click();
  EXPECT_EQ(messages_.questions.size(), 2);
  EXPECT_EQ(ReadRecord(OverallTable, 1), StoredRule(1));
}

// The darkest pixel inside a box's frame: the colour of the darkest text it shows.
int DarkestInside(QWidget* box) {
  const QImage face = box->grab().toImage();
  int darkest = 255;
  for (int y = 3; y < face.height() - 3; ++y)
    for (int x = 3; x < face.width() - 3; ++x) darkest = std::min(darkest, face.pixelColor(x, y).lightness());
  return darkest;
}

TEST_F(HalbrinTest, TheCombinationIsShownGreyedAndNeverTypedInto) {
  WriteRules(1);
  Form1& w = open();
  w.show();
  auto* combination = qobject_cast<QPlainTextEdit*>(w.control(QStringLiteral("Text2")));
  ASSERT_TRUE(combination);
  EXPECT_EQ(combination->toPlainText(), StoredRule(1)[1]);
  EXPECT_FALSE(combination->isEnabled());
  // Its text is grey beside the black of the overall text, as a disabled box shows it.
  EXPECT_GT(DarkestInside(combination), 96);
  EXPECT_LT(DarkestInside(w.control(QStringLiteral("Text3"))), 48);
  // The tab key passes it by: Text1, the overall text, then "新規" below the window.
  ExpectSoundLayout(Member());
  EXPECT_EQ(TabStops(w).mid(0, 3), QStringList({"Text1", "Text3", "cmdadd"}));
}

// A middle click or Ctrl+V with nothing copied since login: the overall text stays as typed.
TEST_F(HalbrinTest, APasteOfNothingLeavesTheOverallTextAsTyped) {
  Form1& w = open();
  w.show();
  auto* overall = qobject_cast<QPlainTextEdit*>(w.control(QStringLiteral("Text3")));
  ASSERT_TRUE(overall);
  overall->setPlainText(QStringLiteral("総合"));
  testsupport::Paste(overall, new QMimeData);
  EXPECT_EQ(overall->toPlainText(), QStringLiteral("総合"));
  EXPECT_TRUE(w.isVisible());
}

TEST_F(HalbrinTest, Snapshot) {
  WriteRules(23);
  Form1& w = open();
  Snapshot(w, QStringLiteral("halbrin"));
}

}  // namespace
}  // namespace halbrin
