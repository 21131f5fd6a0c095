#include "quorrak/form1.h"

#include "engine/sexagenary.h"
#include "pictures/vessels.h"
#include "platform/look.h"
#include "pointpad/form3.h"
#include "testsupport/testsupport.h"
#include "timepoints/stemmethod.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace {

using platform::CivilTime;
using quorrak::Form1;
using timepoints::EightVessel;

const QColor kFace = platform::VbColor(platform::kButtonFace);
const QColor kChosen = platform::VbColor(0xC0FFFF);
const QColor kNotChosen = platform::VbColor(0xC0C0C0);
const QColor kGreen = platform::VbColor(0xFF00);

class Form1Test : public ::testing::Test {
 protected:
  ~Form1Test() override {
    delete Form1::current();
    pointpad::Form3::SetCloseAction(nullptr);
    pointpad::Form3::Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  Form1& window() { return Form1::Open(); }
  QString Text(const char* name) { return qobject_cast<QLineEdit*>(window().control(name))->text(); }
  std::array<QString, 4> DateFields() { return {Text("Text85"), Text("Text86"), Text("Text87"), Text("Text88")}; }
  // The branch labels painted green.
  QStringList Marked() {
    QStringList marked;
    for (const Form1::Row& r : window().rows)
      if (platform::BackColor(r.branch) == kGreen) marked << r.branch->objectName();
      else EXPECT_EQ(platform::BackColor(r.branch), kFace) << r.branch->objectName().toStdString();
    return marked;
  }
  // The vessel a picture cell shows, by its name picture.
  std::optional<EightVessel> Vessel(const char* name) {
    const QImage shown = qobject_cast<platform::PictureBox*>(window().control(name))->picture().toImage();
    for (int v = 0; v < timepoints::kEightVesselCount; ++v)
      if (!shown.isNull() && shown == window().vesselPictures[static_cast<std::size_t>(v)]->picture().toImage())
        return static_cast<EightVessel>(v);
    return std::nullopt;
  }
  static void SetPad(const std::array<const char*, 5>& texts) {
    pointpad::Form3& pad = pointpad::Form3::Get();
    const std::array boxes{pad.Text2, pad.Text4, pad.Text5, pad.Text6, pad.Text7};
    for (std::size_t i = 0; i < boxes.size(); ++i) boxes[i]->setText(QString::fromUtf8(texts[i]));
  }

  testsupport::Recorders recorders_;
  testsupport::FixedClock clock_{CivilTime{2000, 1, 1, 12, 0, 0, 0}};
};

TEST_F(Form1Test, BeforeTheFirstTickOnlyTheDesignersTextsShow) {
  Form1& w = window();
  EXPECT_EQ(w.windowTitle(), QStringLiteral("quorrak    "));
  EXPECT_EQ(w.size(), QSize(platform::Twips(10635), platform::Twips(7200)));
  EXPECT_EQ(platform::BackColor(w.Command3), kChosen);
  EXPECT_EQ(platform::BackColor(w.Command2), kFace);
  EXPECT_EQ((std::array{w.Timer1.interval(), w.Timer3.interval()}), (std::array{1000, 0}));
  EXPECT_TRUE(w.Timer1.running());
  EXPECT_FALSE(w.Timer3.running());
  EXPECT_EQ(Marked(), QStringList());
  for (const Form1::Row& r : w.rows) {
    EXPECT_TRUE(r.stemMeridian->text().isEmpty() && r.stemPoint->text().isEmpty() && r.mainPoint->text().isEmpty());
    EXPECT_TRUE(r.numbersVessel->picture().isNull() && r.hourStemVessel->picture().isNull());
    EXPECT_FALSE(r.branchMeridian->text().isEmpty());
  }
  EXPECT_EQ(w.rows[0].branch->text(), QStringLiteral("子"));
  EXPECT_EQ(w.rows[0].branch->toolTip(), QStringLiteral("し、ね"));
  EXPECT_EQ(w.rows[0].hours->text(), QStringLiteral("23-1"));
  EXPECT_EQ(w.rows[0].branchMeridian->text(), QStringLiteral("足少陽胆経"));
  EXPECT_EQ(w.rows[11].branchMeridian->text(), QStringLiteral("手少陽三焦経"));
  // The whole branch-method column, 子 to 亥, each row beside its own double hour.
  const QStringList branchMeridians = {"足少陽胆経", "足厥陰肝経", "手太陰肺経",   "手陽明大腸経",
                                       "足陽明胃経", "足太陰脾経", "手少陰心経",   "手太陽小腸経",
                                       "足太陽膀胱経", "足少陰腎経", "手厥陰心包経", "手少陽三焦経"};
  for (std::size_t i = 0; i < w.rows.size(); ++i)
    EXPECT_EQ(w.rows[i].branchMeridian->text(), branchMeridians[static_cast<qsizetype>(i)]) << i;
  EXPECT_EQ(w.vesselPictures[0]->objectName(), QStringLiteral("Picture13"));
}

// Dragged onto a high-dpi screen, the window draws the vessels' name pictures again for that
// screen, in the cells that show them as in their hidden sources, before any further tick.
TEST_F(Form1Test, TheNamePicturesAreDrawnForTheScreenTheWindowIsOn) {
  Form1& w = window();
  w.show();
  w.Timer1_Timer();
  testsupport::MoveToSharpScreen(&w);
  EXPECT_EQ(testsupport::PicturesNotAtRatio(&w, testsupport::kSharpRatio), QStringList());
  EXPECT_EQ(w.vesselPictures[0]->picture().size(), w.vesselPictures[0]->picture().deviceIndependentSize().toSize() * 2);
  EXPECT_EQ(Vessel("Picture4"), EightVessel::YangQiao);
  EXPECT_EQ(Vessel("Picture21"), EightVessel::Chong);
}

// The real-time tick at noon and at half past eleven on 1 January 2000: the header, the
// marked row, and cells of several rows and of every column, by their controls' names.
TEST_F(Form1Test, RealTimeTickFillsTheClocksTable) {
  Form1& w = window();
  w.Timer1_Timer();
  EXPECT_EQ(DateFields(), (std::array<QString, 4>{"1", "1", "12", "0"}));
  EXPECT_EQ(Text("Text89"), QStringLiteral("戊午"));
  EXPECT_EQ(Text("Text90"), QStringLiteral("戊午"));
  EXPECT_EQ(Text("Text91"), QStringLiteral("午"));
  EXPECT_EQ(Marked(), QStringList{"Label4"});

  const struct {
    const char* control;
    const char* text;
  } cells[] = {
      {"Text14", "足少陰腎経"},  // 丑 (癸丑): stem-method meridian
      {"Text26", "復溜"},        // and point
      {"Text21", "足陽明胃経"},  // 午 (戊午)
      {"Text33", "厲兌"},
      {"Text60", "申脈"},        // 卯: numbers method
      {"Text56", "臨泣"},        // 未
      {"Text51", "照海"},        // 子
      {"Text50", "列缺"},        // 丑
      {"Text84", "申脈"},        // 卯: hour-stem method
      {"Text80", "列缺"},        // 未
      {"Text75", "公孫"},        // 子
      {"Text93", "合谷"},        // 子: the 戊 day's main and partner points
      {"Text105", "中都"},
      {"Text104", "通里"},       // 亥
      {"Text116", "京骨"},
  };
  for (const auto& c : cells) EXPECT_EQ(Text(c.control), QString::fromUtf8(c.text)) << c.control;
  EXPECT_EQ(Vessel("Picture4"), EightVessel::YangQiao);
  EXPECT_EQ(Vessel("Picture8"), EightVessel::Dai);
  EXPECT_EQ(Vessel("Picture1"), EightVessel::YinQiao);
  EXPECT_EQ(Vessel("Picture2"), EightVessel::Ren);
  EXPECT_EQ(Vessel("Picture24"), EightVessel::YangQiao);
  EXPECT_EQ(Vessel("Picture28"), EightVessel::Ren);
  EXPECT_EQ(Vessel("Picture21"), EightVessel::Chong);
  for (const Form1::Row& r : w.rows) EXPECT_TRUE(Vessel(r.numbersVessel->objectName().toLatin1()));

  // Typed-over cells are written again by the next tick.
  w.rows[6].stemPoint->setText("x");
  platform::Clock::setFixed(CivilTime{2000, 1, 1, 23, 30, 0, 0});
  w.Timer1_Timer();
  EXPECT_EQ(DateFields(), (std::array<QString, 4>{"1", "1", "23", "30"}));
  EXPECT_EQ(Text("Text89"), QStringLiteral("己未"));  // 2 January from 23:00
  EXPECT_EQ(Text("Text90"), QStringLiteral("甲子"));
  EXPECT_EQ(Text("Text91"), QStringLiteral("子"));
  EXPECT_EQ(Marked(), QStringList{"Label14"});
  EXPECT_EQ(Text("Text59"), QStringLiteral("列缺"));  // 辰 (戊辰) on a 己未 day: 30 mod 6 = 0
  EXPECT_EQ(Text("Text33"), QStringLiteral("なし"));  // 午 is 庚午 now, at which no point opens
}

TEST_F(Form1Test, RenZiDayShowsItsOwnPairs) {
  platform::Clock::setFixed(CivilTime{2024, 2, 17, 23, 0, 0, 0});
  Form1& w = window();
  w.Timer1_Timer();
  EXPECT_EQ(Text("Text89"), QStringLiteral("壬子"));
  EXPECT_EQ((std::array{Text("Text96"), Text("Text108")}), (std::array<QString, 2>{"内関", "陽池"}));  // 卯
  EXPECT_EQ((std::array{Text("Text104"), Text("Text116")}), (std::array<QString, 2>{"公孫", "丘墟"}));  // 亥
}

// "経時" hands the table to the pad; the pad's "閉じる" hands it back to the clock.
TEST_F(Form1Test, ModeButtonsAndThePadsClose) {
  Form1& w = window();
  w.Timer1_Timer();
  w.Command3->click();  // "リアル" shows the mode and does nothing else
  EXPECT_EQ((std::array{w.Timer1.interval(), w.Timer3.interval()}), (std::array{1000, 0}));
  EXPECT_EQ(pointpad::Form3::IfLoaded(), nullptr);

  w.Command2->click();
  ASSERT_NE(pointpad::Form3::IfLoaded(), nullptr);
  EXPECT_TRUE(pointpad::Form3::IfLoaded()->isVisible());
  EXPECT_EQ((std::array{w.Timer1.interval(), w.Timer3.interval()}), (std::array{0, 1000}));
  EXPECT_EQ(platform::BackColor(w.Command2), kChosen);
  EXPECT_EQ(platform::BackColor(w.Command3), kNotChosen);
  SetPad({"2024", "5", "09", "14", "03"});
  w.Command2->click();  // again: the pad stays as it is
  EXPECT_EQ(pointpad::Form3::IfLoaded()->Text5->text(), QStringLiteral("09"));
  w.Timer3_Timer();
  EXPECT_EQ(DateFields(), (std::array<QString, 4>{"5", "9", "14", "3"}));

  pointpad::Form3::IfLoaded()->Command1->click();
  EXPECT_EQ(pointpad::Form3::IfLoaded(), nullptr);
  EXPECT_EQ((std::array{w.Timer1.interval(), w.Timer3.interval()}), (std::array{1000, 0}));
  EXPECT_EQ(platform::BackColor(w.Command3), kChosen);
  EXPECT_EQ(platform::BackColor(w.Command2), kNotChosen);
  // The table keeps the entered moment until the clock's next tick.
  EXPECT_EQ(DateFields(), (std::array<QString, 4>{"5", "9", "14", "3"}));
  w.Timer1_Timer();
  EXPECT_EQ(DateFields(), (std::array<QString, 4>{"1", "1", "12", "0"}));
}

// The entered-time tick fills the table for the pad's moment; a pad box holding a fraction
// or text that is not a number is not taken, and the table keeps the last moment it read.
TEST_F(Form1Test, EnteredTimeFillsThePadsMoment) {
  Form1& w = window();
  w.Command2_Click();
  const auto dayName = [](int y, int m, int d) { return QString::fromStdString(timepoints::PointTableFill({y, m, d, 12, 0}).dayName); };
  struct Case {
    const char* name;
    std::array<const char*, 5> pad;
    std::array<QString, 4> dateFields;
    QString dayName;
    const char* marked;
  };
  const Case cases[] = {
      {"9 May 2024 14:03", {"2024", "5", "09", "14", "03"}, {"5", "9", "14", "3"}, dayName(2024, 5, 9), "Label5"},
      {"23:00 is the next day's 子", {"2024", "5", "9", "23", "0"}, {"5", "9", "23", "0"}, dayName(2024, 5, 10),
       "Label14"},
      {"23:00 on the last of May is 1 June", {"2024", "5", "31", "23", "0"}, {"5", "31", "23", "0"},
       dayName(2024, 6, 1), "Label14"},
      {"23:00 on New Year's Eve is 1 January", {"2024", "12", "31", "23", "0"}, {"12", "31", "23", "0"},
       dayName(2025, 1, 1), "Label14"},
      {"hour 14.5 leaves the last moment", {"2024", "12", "31", "14.5", "0"}, {"12", "31", "23", "0"},
       dayName(2025, 1, 1), "Label14"},
      {"day 9.5 too", {"2024", "5", "9.5", "14", "0"}, {"12", "31", "23", "0"}, dayName(2025, 1, 1), "Label14"},
      {"text that is no number too", {"2024", "5", "abc", "14", "0"}, {"12", "31", "23", "0"}, dayName(2025, 1, 1),
       "Label14"},
  };
  for (const Case& c : cases) {
    SetPad(c.pad);
    w.Timer3_Timer();
    EXPECT_EQ(DateFields(), c.dateFields) << c.name;
    EXPECT_EQ(Text("Text89"), c.dayName) << c.name;
    EXPECT_EQ(Marked(), QStringList{c.marked}) << c.name;
  }
}

// The pad's month rule carries 32767/13 into 32768/1, past what its ▲/▼ reach: the header
// then names the day of year 32768's table, the moment the pad shows.
TEST_F(Form1Test, APadYearCarriedPastSixteenBitsFillsThatYearsTable) {
  Form1& w = window();
  w.Command2_Click();
  SetPad({"32767", "12", "15", "12", "00"});
  pointpad::Form3& pad = pointpad::Form3::Get();
  pad.Text4->setText(QStringLiteral("13"));
  ASSERT_EQ(pad.Text2->text() + "/" + pad.Text4->text(), QStringLiteral("32768/1"));
  w.Timer3_Timer();
  EXPECT_EQ(DateFields(), (std::array<QString, 4>{"1", "15", "12", "0"}));
  EXPECT_EQ(Text("Text89"), QString::fromStdString(timepoints::PointTableFill({32768, 1, 15, 12, 0}).dayName));
  EXPECT_NE(Text("Text89"), QString::fromStdString(timepoints::PointTableFill({32767, 1, 15, 12, 0}).dayName));
}

// The pad closed by its close box: entered time goes on, and the next tick loads the pad
// again, hidden, from the clock.
TEST_F(Form1Test, PadClosedByItsCloseBoxIsReloadedFromTheClock) {
  Form1& w = window();
  w.Command2_Click();
  SetPad({"2024", "5", "9", "14", "3"});
  pointpad::Form3::IfLoaded()->close();
  EXPECT_EQ(pointpad::Form3::IfLoaded(), nullptr);
  EXPECT_EQ(w.Timer3.interval(), 1000);
  platform::Clock::setFixed(CivilTime{2001, 2, 3, 4, 5, 6, 0});
  w.Timer3_Timer();
  ASSERT_NE(pointpad::Form3::IfLoaded(), nullptr);
  EXPECT_FALSE(pointpad::Form3::IfLoaded()->isVisible());
  EXPECT_EQ(DateFields(), (std::array<QString, 4>{"2", "3", "4", "5"}));
}

TEST_F(Form1Test, ColumnHeadsStartThePointPrograms) {
  Form1& w = window();
  const std::pair<QPushButton*, const char*> buttons[] = {
      {w.Command4, "quillane"}, {w.Command5, "sarnovek"}, {w.Command6, "velmora"}, {w.Command7, "tasquin"}};
  for (const auto& [button, program] : buttons) {
    recorders_.desktop.started.clear();
    button->click();
    button->click();  // a new instance at every click
    ASSERT_EQ(recorders_.desktop.started.size(), 2u) << program;
    for (const auto& [name, style] : recorders_.desktop.started) {
      EXPECT_EQ(name, QString::fromLatin1(program));
      EXPECT_EQ(style, platform::WindowStyle::Normal);
    }
  }
}

TEST_F(Form1Test, CloseEndsTheProgramWithThePad) {
  Form1& w = window();
  w.Command2_Click();
  ASSERT_NE(pointpad::Form3::IfLoaded(), nullptr);
  w.Command1->click();
  EXPECT_EQ(pointpad::Form3::IfLoaded(), nullptr);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Form1::current(), nullptr);
}

// Every text a column can hold shows whole in its cells.
TEST_F(Form1Test, ColumnsHoldTheirWidestTexts) {
  Form1& w = window();
  const auto fits = [](const QLineEdit* cell, const std::string& text) {
    const int room = cell->width() - (cell->hasFrame() ? 6 : 4);
    return QFontMetrics(cell->font()).horizontalAdvance(QString::fromStdString(text)) <= room;
  };
  for (const Form1::Row& r : w.rows) {
    for (const std::string_view name : engine::SexagenaryCycle::kNames) {
      EXPECT_TRUE(fits(r.stemMeridian, timepoints::StemMethodMeridian(name))) << name;
      for (const std::string_view stem : engine::SexagenaryCycle::kStems) {
        const std::string point = timepoints::DayStemOpenPoint(stem, name);
        EXPECT_TRUE(fits(r.stemPoint, point)) << point;
      }
    }
    for (int v = 0; v < timepoints::kEightVesselCount; ++v) {
      const std::string point = timepoints::VesselOpeningPoint(static_cast<EightVessel>(v));
      EXPECT_TRUE(fits(r.numbersPoint, point) && fits(r.hourStemPoint, point)) << point;
    }
    EXPECT_TRUE(fits(r.branchMeridian, r.branchMeridian->text().toStdString()));
    EXPECT_TRUE(fits(r.mainPoint, "京骨") && fits(r.partnerPoint, "京骨"));
    EXPECT_GE(r.hours->width(), QFontMetrics(r.hours->font()).horizontalAdvance(r.hours->text()));
  }
}

TEST_F(Form1Test, Snapshot) {
  platform::Clock::setFixed(CivilTime{2024, 2, 18, 9, 30, 0, 0});
  Form1& w = window();
  w.Timer1_Timer();
  EXPECT_FALSE(testsupport::SaveSnapshot(&w, QStringLiteral("quorrak_form1")).isEmpty());
}

}  // namespace
