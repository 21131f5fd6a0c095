#include "quillane/form20.h"

#include "dialclock/testing.h"
#include "pictures/picturefiles.h"
#include "platform/look.h"
#include "platform/settings.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>

namespace {

using platform::CivilTime;

// The panel's six boxes: Text3, Text4, Text5, Text6, Text7, Text8.
using PanelTexts = std::array<QString, 6>;

PanelTexts PanelRow(const char* flowing, const char* sedation, const char* previous, const char* tonification,
                    const char* opposite) {
  return {QString::fromUtf8(flowing),  QString::fromUtf8(flowing),      QString::fromUtf8(sedation),
          QString::fromUtf8(previous), QString::fromUtf8(tonification), QString::fromUtf8(opposite)};
}

const PanelTexts kRat = PanelRow("足少陽胆経", "陽輔", "手少陽三焦経", "中渚", "手少陰心経");
const PanelTexts kSheep = PanelRow("手太陽小腸経", "小海(合土)", "手少陰心経", "少衝", "足厥陰肝経");

class QuillaneTest : public dialclock::testing::WindowTest<quillane::Form20> {
 protected:
  QuillaneTest() { platform::Clock::setFixed(CivilTime{2024, 1, 1, 13, 20, 0, 0}); }

  PanelTexts Panel() const {
    const quillane::BranchMethodPanel& p = *w->Panel;
    return {p.Text3->text(), p.Text4->text(), p.Text5->text(), p.Text6->text(), p.Text7->text(), p.Text8->text()};
  }
  std::array<QString, 3> ClockRow() const { return {w->Text1->text(), w->Text9->text(), w->Text10->text()}; }
};

TEST_F(QuillaneTest, StartsWithItsOwnDialAndEmptyFields) {
  EXPECT_EQ(w->objectName(), QStringLiteral("Form20"));
  EXPECT_EQ(w->windowTitle(), QStringLiteral("子午流注図"));
  EXPECT_EQ(w->size(), QSize(platform::Twips(9870), platform::Twips(7755)));
  EXPECT_EQ(w->dialPicture(), w->OwnDial());
  EXPECT_EQ(platform::BackColor(w->Command7), platform::VbColor(0xC0FFFF));
  EXPECT_EQ(Panel(), PanelTexts{});
  EXPECT_EQ(ClockRow(), (std::array<QString, 3>{}));
  EXPECT_TRUE(w->Picture1->picture().isNull());

  const std::map<QWidget*, QRect> places{
      {w->Text9, platform::TwipsRect(1995, 15, 435, 315)},
      {w->Text10, platform::TwipsRect(2835, 15, 435, 315)},
      {w->Command4, platform::TwipsRect(1965, 360, 885, 300)},
      {w->Command3, platform::TwipsRect(2835, 360, 885, 300)},
      {w->Command5, platform::TwipsRect(1965, 645, 885, 300)},
      {w->Command6, platform::TwipsRect(2835, 645, 885, 300)},
      {w->Command1, platform::TwipsRect(4485, 75, 675, 300)},
      {w->Command2, platform::TwipsRect(4005, 645, 1140, 300)},
      {w->Panel->Text3, platform::TwipsRect(3225, 5790, 1920, 330)},
      {w->Panel->Text7, platform::TwipsRect(3540, 7110, 1035, 270)},
  };
  for (const auto& [control, place] : places)
    EXPECT_EQ(control->geometry(), place) << control->objectName().toStdString();
  EXPECT_EQ(w->Label10->text(), QStringLiteral("詳細はこちらで"));
  EXPECT_EQ(w->Label10->palette().color(QPalette::WindowText), QColor(Qt::blue));
  EXPECT_EQ(w->Command2->text(), QStringLiteral("sorvandi"));
  EXPECT_EQ(w->Panel->Label8->text(), QStringLiteral("十二経病井栄兪經合補虚瀉実法（高武）"));

  // The dial buttons load the files of their own names, drawn in place when missing.
  w->Command4_Click();
  EXPECT_EQ(w->dialPicture(), pictures::DrawPictureFile(QStringLiteral("十二子午.bmp")));
  w->Command3_Click();
  EXPECT_EQ(w->dialPicture(), pictures::DrawPictureFile(QStringLiteral("十二時辰.bmp")));
}

// 13:20 on the clock: 未, 13 時 20 分, the small intestine's figure and the panel's 未 row.
TEST_F(QuillaneTest, RealTimeTick) {
  w->Timer1_Timer();
  EXPECT_EQ(w->windowTitle(), QStringLiteral("子午流注quillane 2024/01/01 13:20:00"));
  EXPECT_EQ(ClockRow(), (std::array<QString, 3>{"未", "13", "20"}));
  EXPECT_EQ(Panel(), kSheep);
  EXPECT_EQ(w->Picture1->picture().toImage(), w->FigurePicture(5));
  EXPECT_EQ(w->strokes().size(), 1u);
}

// Dragged onto a high-dpi screen, the window draws its own dial and the figure again for that
// screen, and a dial a button loads is taken for it too.
TEST_F(QuillaneTest, ItsOwnPicturesAreDrawnForTheScreenTheWindowIsOn) {
  w->show();
  w->Timer1_Timer();
  testsupport::MoveToSharpScreen(w);
  const qreal sharp = testsupport::kSharpRatio;
  EXPECT_EQ(testsupport::PicturesNotAtRatio(w, sharp), QStringList());
  EXPECT_EQ(w->Picture1->picture().toImage(), w->FigurePicture(5, sharp));
  EXPECT_EQ(w->dialPicture(), w->OwnDial(sharp));
  EXPECT_EQ(w->Surface->picture().devicePixelRatio(), sharp);
  w->Command4_Click();
  EXPECT_EQ(w->Surface->picture().devicePixelRatio(), sharp) << "a picture file";
}

// The panel by the clock hour: 子 at 23 and 0, 未 at 13; an hour that names no double hour
// leaves the panel as it was.
TEST_F(QuillaneTest, BranchPanelAtItsHours) {
  const struct {
    double hour;
    const PanelTexts& row;
  } cases[] = {{0, kRat}, {13, kSheep}, {23, kRat}, {3.5, kRat}, {24, kRat}};
  for (const auto& c : cases) {
    w->Panel->Fill(c.hour);
    EXPECT_EQ(Panel(), c.row) << c.hour;
  }
  w->Panel->Fill(1);
  EXPECT_EQ(Panel(), PanelRow("足厥陰肝経", "行間", "足少陽胆経", "侠谿", "手太陽小腸経"));
}

// The pad at 2024-01-01 23:05: the date as entered, 子, 23 時 5 分, the panel's 子 row and the
// hand a little right of straight down. A box that then holds no whole number is not read.
TEST_F(QuillaneTest, PadTick) {
  w->Command8_Click();
  ASSERT_NE(w->pad(), nullptr);
  EXPECT_EQ(w->pad()->objectName(), QStringLiteral("Form22"));
  EXPECT_EQ(w->pad()->windowTitle(), QStringLiteral("タイムパッド"));
  EXPECT_FALSE(w->pad()->windowFlags() & Qt::WindowMinimizeButtonHint);
  SetPad({"2024", "01", "01", "23", "05"});
  w->Timer2_Timer();
  EXPECT_EQ(w->windowTitle(), QStringLiteral("子午流注quillane 2024年1月1日"));
  EXPECT_EQ(ClockRow(), (std::array<QString, 3>{"子", "23", "5"}));
  EXPECT_EQ(Panel(), kRat);
  EXPECT_EQ(w->Picture1->picture().toImage(), w->FigurePicture(10));
  const QPointF end = HandEnd();
  // 55 minutes before midnight: 13.75 degrees right of straight down.
  EXPECT_NEAR(end.x(), 2600 + 1650 * std::sin(13.75 * M_PI / 180), 0.01);
  EXPECT_NEAR(end.y(), 3580 + 1650 * std::cos(13.75 * M_PI / 180), 0.01);

  SetPad({"2024", "01", "01", "13.5", "05"});
  w->Timer2_Timer();
  EXPECT_EQ(ClockRow(), (std::array<QString, 3>{"子", "23", "5"}));
  EXPECT_EQ(Panel(), kRat);
  EXPECT_EQ(HandEnd(), end);
}

TEST_F(QuillaneTest, CloseWithThePadOpenClosesBoth) {
  w->Command8_Click();
  QPointer<charts::TimePad> pad = w->pad();
  ASSERT_FALSE(pad.isNull());
  w->Command1_Click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(w.isNull());
  EXPECT_TRUE(pad.isNull());
}

// sorvandi opens the commentary book's page: only a stored http or https address, and a
// Japanese message when none is stored.
TEST_F(QuillaneTest, WebButtonOpensOnlyAWebAddress) {
  w->Command2_Click();
  EXPECT_TRUE(recorders_.desktop.opened.empty());
  ASSERT_EQ(recorders_.messages.messages.size(), 1);

  platform::settings::Write(QStringLiteral("WEB_BOOKSHOP"), QStringLiteral("file:///etc/passwd"));
  w->Command2_Click();
  EXPECT_TRUE(recorders_.desktop.opened.empty());
  EXPECT_EQ(recorders_.messages.messages.size(), 2);

  platform::settings::Write(QStringLiteral("WEB_BOOKSHOP"), QStringLiteral("https://example.org/book"));
  w->Command2->click();
  ASSERT_EQ(recorders_.desktop.opened.size(), 1u);
  EXPECT_EQ(recorders_.desktop.opened.front(), QUrl(QStringLiteral("https://example.org/book")));
}

TEST_F(QuillaneTest, Snapshot) {
  w->Timer1_Timer();
  EXPECT_FALSE(testsupport::SaveSnapshot(w, QStringLiteral("quillane_form20")).isEmpty());
  w->Command6_Click();
  w->Timer1_Timer();
  EXPECT_FALSE(testsupport::SaveSnapshot(w, QStringLiteral("quillane_form20_organ_qi")).isEmpty());
}

}  // namespace
