#include "listeditor/form1.h"

#include "editortesting.h"

#include "platform/look.h"
#include "records/fieldtext.h"
#include "records/recordfile.h"
#include "testsupport/testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <memory>

namespace listeditor {
namespace {

using records::Layout;
using records::RecordFile;
using namespace listeditor::testing;

// The stored form of a text in a field of that width: cut or filled with blanks.
QString Stored(const QString& text, int width) { return records::DecodeField(records::EncodeField(text, width)); }

// A record of a per-term table: the term, then "<tag>1" to "<tag>10" in the cells.
QStringList TermRecord(const QString& term, const QString& tag) {
  QStringList fields{term};
  for (int k = 1; k <= records::kCellCount; ++k) fields << QStringLiteral("%1%2").arg(tag).arg(k);
  return fields;
}

// A record as the file gives it back.
QStringList StoredRecord(const Layout& layout, const QStringList& fields) {
  return records::DecodeRecord(layout, records::EncodeRecord(layout, fields));
}

const char* const kTerms[] = {"春分", "清明", "穀雨", "立夏", "小満", "芒種", "夏至", "小暑",
                              "大暑", "立秋", "処暑", "白露", "秋分", "寒露", "霜降", "立冬",
                              "小雪", "大雪", "冬至", "小寒", "大寒", "立春", "雨水", "啓蟄"};

class Form1Test : public ::testing::Test {
 protected:
  Form1Test() { platform::SetMessageSink(&messages_); }
  // drossel's file with records 1 to count, record n holding term n and cells "r<n>-k".
  static void WriteTermRecords(int count, const Layout& layout = records::EightWindTable) {
    RecordFile file(layout);
    for (int n = 1; n <= count; ++n)
      ASSERT_EQ(file.write(n, TermRecord(QString::fromUtf8(kTerms[(n - 1) % 24]), QStringLiteral("r%1-").arg(n))),
                records::Status::Ok);
  }
  static QStringList Expected(int n) {
    return StoredRecord(records::EightWindTable,
                        TermRecord(QString::fromUtf8(kTerms[(n - 1) % 24]), QStringLiteral("r%1-").arg(n)));
  }

  Form1& open(Member member = Drossel()) {
    windows_.push_back(std::make_unique<Form1>(std::move(member)));
    windows_.back()->Form_Load();
    return *windows_.back();
  }

  QStringList Messages() const { return messages_.messages; }

  testsupport::TempDataFolder data_;
  testsupport::Recorders recorders_;
  TitledMessages messages_;
  std::vector<std::unique_ptr<Form1>> windows_;
};

TEST_F(Form1Test, OpensOnRecordOneWithEveryRecordInTheGrid) {
  WriteTermRecords(24);
  Form1& w = open();
  EXPECT_EQ(w.windowTitle(), QStringLiteral("drossel"));
  EXPECT_EQ(w.size(), QSize(platform::Twips(11025), platform::Twips(7200)));
  EXPECT_EQ(w.CurrentRecord, 1);
  EXPECT_EQ(w.RecordCount, 24);
  // As stored, trailing blanks included: "春分" and six blanks, cells filled to 14 bytes.
  EXPECT_EQ(Boxes(w), Expected(1));
  EXPECT_EQ(w.fieldText(0), QStringLiteral("春分      "));
  EXPECT_EQ(qobject_cast<QLineEdit*>(w.control("Text13"))->text(), Expected(1)[10]);

  EXPECT_EQ(w.MSFlexGrid1->rowCount(), 24);
  EXPECT_EQ(w.MSFlexGrid1->columnCount(), 11);
  EXPECT_EQ(w.MSFlexGrid1->columnWidth(0), platform::Twips(600));
  EXPECT_EQ(w.MSFlexGrid1->columnWidth(10), platform::Twips(750));
  EXPECT_EQ(GridRow(w, 0), Expected(1));
  EXPECT_EQ(GridRow(w, 23), Expected(24));
  EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(Form1Test, NavigationStepsThroughTheFileAndBeepsWithItsMessageAtEitherEnd) {
  WriteTermRecords(24);
  Form1& w = open();
  auto& m = messages_;

  w.cmdprevious_Click();
  EXPECT_EQ(w.CurrentRecord, 1);
  EXPECT_EQ(m.beeps, 1);
  EXPECT_EQ(m.messages, QStringList{"drossel: 先頭のレコードが表示されています"});

  const struct {
    void (Form1::*click)();
    int record;
  } steps[] = {
      {&Form1::cmdnext_Click, 2}, {&Form1::cmdnext_Click, 3},  {&Form1::cmdprevious_Click, 2},
      {&Form1::cmdlast_Click, 24}, {&Form1::cmdprevious_Click, 23}, {&Form1::cmdfirst_Click, 1},
  };
  for (const auto& s : steps) {
    (w.*s.click)();
    EXPECT_EQ(w.CurrentRecord, s.record);
    EXPECT_EQ(Boxes(w), Expected(s.record));
  }
  EXPECT_EQ(m.beeps, 1);

  w.cmdlast_Click();
  w.cmdnext_Click();
  EXPECT_EQ(w.CurrentRecord, 24);
  EXPECT_EQ(Boxes(w), Expected(24));
  EXPECT_EQ(m.beeps, 2);
  EXPECT_EQ(m.messages.last(), QStringLiteral("drossel: 最終のレコードが表示されています"));

  // The last button shows the last record whatever term it names.
  WriteTermRecords(10, records::PathologyTable);
  Form1& p = open(Pommerel());
  p.cmdlast_Click();
  EXPECT_EQ(p.CurrentRecord, 10);
  EXPECT_EQ(p.fieldText(0), QStringLiteral("立秋      "));
}

// The refusals at either end show a plain box: no icon, OK only, the program's name above.
TEST_F(Form1Test, TheRefusalsShowNoIconAndOkOnlyUnderTheProgramsName) {
  WriteTermRecords(2, records::PathologyTable);
  Form1& w = open(Pommerel());
  const auto boxes = ShownMessageBoxes([&w] {
    w.cmdprevious_Click();
    w.cmdlast_Click();
    w.cmdnext_Click();
  });
  ASSERT_EQ(boxes.size(), 2u);
  const QString texts[] = {QStringLiteral("先頭のレコードが表示されています"), QStringLiteral("最終のレコードが表示されています")};
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(boxes[i].icon, QMessageBox::NoIcon);
    EXPECT_EQ(boxes[i].buttons, QMessageBox::Ok);
    EXPECT_EQ(boxes[i].title, QStringLiteral("pommerel"));
    EXPECT_EQ(boxes[i].text, texts[i]);
  }
}

TEST_F(Form1Test, AnEmptyFileStaysOnRecordOneUntilTheFirstWrite) {
  Form1& w = open();
  EXPECT_TRUE(QFile::exists(PathOf(records::EightWindTable)));
  EXPECT_EQ(w.RecordCount, 0);
  EXPECT_EQ(w.MSFlexGrid1->rowCount(), 0);
  EXPECT_EQ(Boxes(w), QStringList(11, QString()));
  auto& m = messages_;

  // Neither walks on beyond the end nor to a record 0.
  w.cmdnext_Click();
  w.cmdnext_Click();
  EXPECT_EQ(w.CurrentRecord, 1);
  EXPECT_EQ(m.beeps, 2);
  EXPECT_EQ(m.messages.last(), QStringLiteral("drossel: 最終のレコードが表示されています"));
  w.cmdlast_Click();
  EXPECT_EQ(w.CurrentRecord, 1);
  w.cmdprevious_Click();
  EXPECT_EQ(m.messages.last(), QStringLiteral("drossel: 先頭のレコードが表示されています"));

  w.setFieldText(0, QStringLiteral("春分"));
  w.setFieldText(1, QStringLiteral("実風"));
  w.cmdupdate_Click();
  EXPECT_EQ(FileBytes(records::EightWindTable).size(), 150);
  EXPECT_EQ(w.RecordCount, 1);
  EXPECT_EQ(w.CurrentRecord, 1);
  EXPECT_EQ(w.MSFlexGrid1->rowCount(), 1);
  EXPECT_EQ(w.fieldText(1), QStringLiteral("実風          "));
  EXPECT_EQ(GridRow(w, 0), Boxes(w));
}

TEST_F(Form1Test, ChangeOverwritesOnlyTheRecordShownAsCutToItsFields) {
  WriteTermRecords(24);
  const QByteArray before = FileBytes(records::EightWindTable);
  Form1& w = open();
  for (int i = 0; i < 4; ++i) w.cmdnext_Click();
  ASSERT_EQ(w.CurrentRecord, 5);

  // Eight double-byte characters into a 14-byte cell keep the first seven.
  w.setFieldText(3, QStringLiteral("朝晩虚風昼実風風"));
  w.cmdupdate_Click();
  EXPECT_EQ(w.CurrentRecord, 5);
  EXPECT_EQ(w.RecordCount, 24);
  EXPECT_EQ(w.fieldText(3), QStringLiteral("朝晩虚風昼実風"));
  QStringList expected = Expected(5);
  expected[3] = QStringLiteral("朝晩虚風昼実風");
  EXPECT_EQ(ReadRecord(records::EightWindTable, 5), expected);
  EXPECT_EQ(GridRow(w, 4), expected);

  const QByteArray after = FileBytes(records::EightWindTable);
  ASSERT_EQ(after.size(), before.size());
  EXPECT_EQ(after.left(4 * 150), before.left(4 * 150));
  EXPECT_EQ(after.mid(5 * 150), before.mid(5 * 150));
}

TEST_F(Form1Test, NewThenChangeAddsARecordAfterTheLastInsteadOfBlankingTheOneShown) {
  WriteTermRecords(24);
  Form1& w = open();
  w.cmdnext_Click();
  w.cmdnext_Click();
  w.cmdadd_Click();
  EXPECT_EQ(Boxes(w), QStringList(11, QString()));
  EXPECT_EQ(w.CurrentRecord, 3);
  EXPECT_EQ(FileBytes(records::EightWindTable).size(), 24 * 150);  // untouched until the write

  w.setFieldText(0, QStringLiteral("春分"));
  w.cmdupdate_Click();
  EXPECT_EQ(ReadRecord(records::EightWindTable, 3), Expected(3));
  EXPECT_EQ(w.CurrentRecord, 25);
  EXPECT_EQ(w.RecordCount, 25);
  EXPECT_EQ(w.MSFlexGrid1->rowCount(), 25);
  EXPECT_EQ(ReadRecord(records::EightWindTable, 25), StoredRecord(records::EightWindTable, {QStringLiteral("春分")}));

  // Once a record is shown again, "変更" writes over it as before.
  w.cmdfirst_Click();
  w.setFieldText(2, QStringLiteral("虚風"));
  w.cmdupdate_Click();
  EXPECT_EQ(w.CurrentRecord, 1);
  EXPECT_EQ(w.RecordCount, 25);
  EXPECT_EQ(ReadRecord(records::EightWindTable, 1)[2], QStringLiteral("虚風          "));
}

// Typed as a Linux user types: Japanese through the input method (its wave dash is U+301C),
// é from the keyboard. The code page lacks é, and only é is lost.
TEST_F(Form1Test, TypedTextKeepsEveryCharacterTheCodePageHas) {
  Form1& w = open();
  w.show();
  QWidget* cell = w.control("Text2");
  w.activateWindow();
  cell->setFocus();
  testsupport::ProcessEvents();
  ASSERT_TRUE(cell->hasFocus());
  const auto commit = [cell](const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(cell, &event);
  };
  commit(QStringLiteral("春〜夏"));
  QKeyEvent key(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, QStringLiteral("é"));
  QCoreApplication::sendEvent(cell, &key);
  commit(QStringLiteral("秋"));
  ASSERT_EQ(w.fieldText(1), QStringLiteral("春〜夏é秋"));

  testsupport::Click(w.cmdupdate, w.cmdupdate->rect().center());
  const QByteArray cellBytes = FileBytes(records::EightWindTable).mid(10, 14);
  EXPECT_EQ(cellBytes.toHex(' ').toStdString(), "8f 74 81 60 89 c4 3f 8f 48 20 20 20 20 20");
  EXPECT_EQ(w.fieldText(1), QStringLiteral("春～夏?秋     "));
}

TEST_F(Form1Test, ChangeNeverLeavesAGapWhenTheFileShrankUnderTheEditor) {
  WriteTermRecords(24);
  Form1& w = open();
  w.cmdlast_Click();
  ASSERT_TRUE(QFile::resize(PathOf(records::EightWindTable), 10 * 150));
  w.setFieldText(0, QStringLiteral("啓蟄"));
  w.cmdupdate_Click();
  EXPECT_EQ(FileBytes(records::EightWindTable).size(), 11 * 150);
  EXPECT_EQ(w.CurrentRecord, 11);
  EXPECT_EQ(w.RecordCount, 11);
  EXPECT_EQ(ReadRecord(records::EightWindTable, 11)[0], QStringLiteral("啓蟄      "));
}

TEST_F(Form1Test, TwoEditorsOnOneFileEachChangingADifferentRecordLoseNothing) {
  WriteTermRecords(24, records::SixExcessTable);
  Form1& a = open(Strallow());
  Form1& b = open(Strallow());
  a.cmdnext_Click();
  a.cmdnext_Click();  // record 3
  b.cmdlast_Click();  // record 24
  a.setFieldText(1, QStringLiteral("風邪"));
  b.setFieldText(10, QStringLiteral("寒邪"));
  a.cmdupdate_Click();
  b.cmdupdate_Click();
  EXPECT_EQ(ReadRecord(records::SixExcessTable, 3)[1], Stored(QStringLiteral("風邪"), 30));
  EXPECT_EQ(ReadRecord(records::SixExcessTable, 24)[10], Stored(QStringLiteral("寒邪"), 30));
  // b's grid shows a's write too, read when b wrote.
  EXPECT_EQ(b.MSFlexGrid1->item(2, 1)->text(), Stored(QStringLiteral("風邪"), 30));

  // Both add a record: each lands after the other's, though b counted 24 at its start.
  a.cmdadd_Click();
  a.setFieldText(0, QStringLiteral("甲"));
  b.cmdadd_Click();
  b.setFieldText(0, QStringLiteral("乙"));
  a.cmdupdate_Click();
  b.cmdupdate_Click();
  EXPECT_EQ(a.CurrentRecord, 25);
  EXPECT_EQ(b.CurrentRecord, 26);
  EXPECT_EQ(ReadRecord(records::SixExcessTable, 25)[0], Stored(QStringLiteral("甲"), 10));
  EXPECT_EQ(ReadRecord(records::SixExcessTable, 26)[0], Stored(QStringLiteral("乙"), 10));
  EXPECT_EQ(ReadRecord(records::SixExcessTable, 3)[1], Stored(QStringLiteral("風邪"), 30));
}

TEST_F(Form1Test, ClimateEditorKeepsItsThreeFieldsWithTheirLineBreaks) {
  Form1& w = open(Marrowick());
  EXPECT_EQ(w.windowTitle(), QStringLiteral("marrowick"));
  EXPECT_EQ(w.MSFlexGrid1->columnCount(), 3);
  ASSERT_TRUE(qobject_cast<QPlainTextEdit*>(w.control("Text2")));
  qobject_cast<QPlainTextEdit*>(w.control("Text2"))->setPlainText(QStringLiteral("晴れ\n乾燥"));
  w.setFieldText(0, QStringLiteral("清明"));
  w.setFieldText(2, QStringLiteral("花粉"));
  w.cmdupdate_Click();
  // A line break is stored as CR LF, as the desktop's text files keep it, and shows as one.
  const QStringList stored = ReadRecord(records::ClimateTable, 1);
  EXPECT_EQ(stored[1], Stored(QStringLiteral("晴れ\r\n乾燥"), 300));
  EXPECT_EQ(qobject_cast<QPlainTextEdit*>(w.control("Text2"))->document()->blockCount(), 2);
  EXPECT_EQ(w.fieldText(1), stored[1]);
  EXPECT_EQ(GridRow(w, 0), stored);

  w.cmdadd_Click();
  EXPECT_EQ(Boxes(w), QStringList(3, QString()));
}

// A middle click or Ctrl+V with nothing copied since login hands a box data without a
// single format: the texts stay as typed and the window goes on; a copied term pastes.
TEST_F(Form1Test, APasteOfNothingLeavesTheClimateTextsAsTyped) {
  Form1& w = open(Marrowick());
  w.show();
  for (const char* name : {"Text2", "Text3"}) {
    SCOPED_TRACE(name);
    auto* box = qobject_cast<QPlainTextEdit*>(w.control(name));
    ASSERT_TRUE(box);
    box->setPlainText(QStringLiteral("晴れ"));
    box->moveCursor(QTextCursor::End);
    testsupport::Paste(box, new QMimeData);
    EXPECT_EQ(box->toPlainText(), QStringLiteral("晴れ"));
    auto* term = new QMimeData;
    term->setText(QStringLiteral("春分"));
    testsupport::Paste(box, term);
    EXPECT_EQ(box->toPlainText(), QStringLiteral("晴れ春分"));
  }
  EXPECT_TRUE(w.isVisible());
}

// A data folder that cannot be made: every click reports it once, the window stays usable
// and a failed write keeps what was typed.
TEST_F(Form1Test, AFileThatCannotBeOpenedIsReportedOnceAClick) {
  QTemporaryDir dir;
  QFile blocker(QDir(dir.path()).filePath("blocker"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  qputenv("ORRINDEL_DATA_DIR", QFile::encodeName(QDir(blocker.fileName()).filePath("data")));
  auto& m = messages_;

  Form1& w = open();
  EXPECT_EQ(m.messages.size(), 1);
  EXPECT_TRUE(m.messages.value(0).startsWith("drossel: 記録ファイルのフォルダー")) << m.messages.value(0).toStdString();
  EXPECT_EQ(w.RecordCount, 0);

  w.setFieldText(1, QStringLiteral("実風"));
  w.cmdupdate_Click();
  EXPECT_EQ(m.messages.size(), 2);
  EXPECT_EQ(w.fieldText(1), QStringLiteral("実風"));
  w.cmdfirst_Click();
  EXPECT_EQ(m.messages.size(), 3);
}

TEST(MemberTest, EveryMemberLaysOutItsControlsInsideItsWindowWithoutOverlap) {
  for (const Member& m : {Drossel(), Venwick(), Pommerel(), Strallow(), Marrowick()}) {
    ExpectSoundLayout(m);
    EXPECT_EQ(MemberNamed(m.program)->layout.fileName, m.layout.fileName);
  }
  EXPECT_FALSE(MemberNamed(QStringLiteral("halbrin")));
  EXPECT_EQ(Drossel().focusOrder.size(), 19);
}

TEST_F(Form1Test, Snapshot) {
  WriteTermRecords(24);
  Form1& w = open();
  w.cmdnext_Click();
  Snapshot(w, QStringLiteral("drossel"));
  RecordFile(records::ClimateTable)
      .write(1, {QStringLiteral("春分"), QStringLiteral("寒暖の差が大きく、\n風が強い。"), QStringLiteral("花粉症")});
  Snapshot(open(Marrowick()), QStringLiteral("marrowick"));
}

}  // namespace
}  // namespace listeditor
