#include "pellidra/form1.h"

#include "dialclock/testing.h"
#include "pictures/hourdials.h"
#include "pictures/picturefiles.h"
#include "platform/look.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QPointer>

#include <gtest/gtest.h>

#include <array>
#include <map>

namespace {

using platform::CivilTime;

const QColor kChosen = platform::VbColor(0xC0FFFF);
const QColor kNotChosen = platform::VbColor(0xC0C0C0);

// The window, started from an empty program folder: none of its dial files is there.
class PellidraTest : public dialclock::testing::WindowTest<pellidra::Form1> {
 protected:
  std::array<QString, 3> Fields() const { return {w->Text1->text(), w->Text2->text(), w->Text3->text()}; }
};

// No dial file ships with the program: the window starts all the same, its 十二時辰 dial
// drawn in place, and every button's dial likewise.
TEST_F(PellidraTest, StartsWithNoDialFilesPresent) {
  ASSERT_TRUE(QDir(folder_.folder()).isEmpty());
  EXPECT_EQ(w->dialPicture(), pictures::DrawPictureFile(QStringLiteral("十二時辰.bmp")));
  EXPECT_EQ(w->dialPicture().size(), QSize(350, 500));
  EXPECT_EQ(w->windowTitle(), QString());
  EXPECT_EQ(w->size(), QSize(platform::Twips(9870), platform::Twips(7770)));
  EXPECT_EQ(Fields(), (std::array<QString, 3>{}));
  EXPECT_TRUE(w->Picture1->picture().isNull());
  EXPECT_EQ(platform::BackColor(w->Command7), kChosen);
  EXPECT_EQ(w->Timer1.interval(), 1000);
  EXPECT_EQ(w->Timer2.interval(), 0);
  EXPECT_TRUE(recorders_.messages.messages.isEmpty());

  const std::map<QPushButton*, const char*> buttons{{w->Command4, "十二子午.bmp"},
                                                    {w->Command5, "十二後天.bmp"},
                                                    {w->Command6, "十二藏気.BMP"},
                                                    {w->Command3, "十二時辰.bmp"}};
  for (const auto& [button, file] : buttons) {
    button->click();
    EXPECT_EQ(w->dialPicture(), pictures::DrawPictureFile(QString::fromUtf8(file))) << file;
  }
}

// A dial file in the program folder is what the window shows.
TEST_F(PellidraTest, DialFilesAreReadFromTheProgramFolder) {
  QImage own(350, 500, QImage::Format_RGB32);
  own.fill(Qt::darkGreen);
  ASSERT_TRUE(own.save(folder_.filePath(QStringLiteral("十二藏気.BMP")), "BMP"));
  w->Command6_Click();
  EXPECT_EQ(w->dialPicture().convertToFormat(QImage::Format_RGB32), own);
  w->Command3_Click();
  EXPECT_EQ(w->dialPicture(), pictures::DrawPictureFile(QStringLiteral("十二時辰.bmp")));
}

TEST_F(PellidraTest, LayoutOfTheControls) {
  const std::map<QWidget*, QRect> places{
      {w->Text1, platform::TwipsRect(195, 0, 390, 315)},      {w->Text2, platform::TwipsRect(1005, 0, 435, 315)},
      {w->Command7, platform::TwipsRect(120, 360, 885, 300)}, {w->Command8, platform::TwipsRect(990, 360, 885, 300)},
      {w->Command3, platform::TwipsRect(1980, 75, 885, 300)}, {w->Command4, platform::TwipsRect(2850, 75, 885, 300)},
      {w->Command5, platform::TwipsRect(1980, 360, 885, 300)}, {w->Command6, platform::TwipsRect(2850, 360, 885, 300)},
      {w->Command1, platform::TwipsRect(4485, 75, 765, 300)}, {w->Picture1, platform::TwipsRect(5355, -60, 4650, 8055)},
      {w->Text3, platform::TwipsRect(3840, 6825, 1290, 270)},
  };
  for (const auto& [control, place] : places) EXPECT_EQ(control->geometry(), place) << control->objectName().toStdString();
  const std::map<QAbstractButton*, const char*> captions{{w->Command7, "ﾘｱﾙﾀｲﾑ"}, {w->Command8, "経  時"},
                                                         {w->Command3, "十二時辰"}, {w->Command4, "子午流注"},
                                                         {w->Command5, "後天易図"}, {w->Command6, "dremmock"},
                                                         {w->Command1, "閉じる"}};
  for (const auto& [button, caption] : captions) EXPECT_EQ(button->text(), QString::fromUtf8(caption));
  EXPECT_EQ(w->Label2[0]->text(), QStringLiteral("刻"));
  EXPECT_EQ(w->Label2[1]->text(), QStringLiteral("時"));
  EXPECT_EQ(w->Label1->text(), QStringLiteral("子午流注"));
}

// The clock's ticks: the hundredth of the day at its edges, the branch, the meridian and the
// figure of the double hour, and one hand a tick.
TEST_F(PellidraTest, RealTimeTicks) {
  const struct {
    CivilTime clock;
    std::array<const char*, 3> fields;  // branch, hundredth, meridian
    int figure;
  } cases[] = {
      {{2024, 1, 1, 5, 59, 59, 0}, {"卯", "99", "手陽明大腸経"}, 1},
      {{2024, 1, 1, 6, 0, 0, 0}, {"卯", "0", "手陽明大腸経"}, 1},
      {{2024, 1, 1, 23, 30, 0, 0}, {"子", "72", "足少陽胆経"}, 10},
      {{2024, 1, 2, 0, 30, 0, 0}, {"子", "77", "足少陽胆経"}, 10},
      {{2024, 1, 2, 1, 0, 0, 0}, {"丑", "79", "足厥陰肝経"}, 11},
      {{2024, 1, 2, 23, 59, 59, 0}, {"子", "74", "足少陽胆経"}, 10},
  };
  for (const auto& c : cases) {
    platform::Clock::setFixed(c.clock);
    w->Timer1_Timer();
    const std::array<QString, 3> expected{QString::fromUtf8(c.fields[0]), QString::fromUtf8(c.fields[1]),
                                          QString::fromUtf8(c.fields[2])};
    EXPECT_EQ(Fields(), expected) << c.clock.hour << ":" << c.clock.minute;
    EXPECT_EQ(w->Picture1->picture().toImage(), w->FigurePicture(c.figure)) << c.clock.hour;
    EXPECT_EQ(w->strokes().size(), 1u);
  }
  EXPECT_EQ(w->windowTitle(), QStringLiteral("pellidra 2024/01/02 23:59:59"));
  EXPECT_EQ(w->strokes().back().colour, QColor(0, 250, 255));
  EXPECT_EQ(w->strokes().back().width, 3);
}

// Dragged onto a high-dpi screen, the window draws the meridian's figure again for that
// screen (at noon the heart's) and shows the build's dial from its double-size file.
TEST_F(PellidraTest, ItsPicturesFollowTheScreenTheWindowIsOn) {
  const QString dial = QStringLiteral("十二時辰.bmp");
  ASSERT_TRUE(pictures::WritePictureFile(folder_.folder(), dial));
  w->Command3_Click();
  w->show();
  w->Timer1_Timer();
  testsupport::MoveToSharpScreen(w);
  EXPECT_EQ(testsupport::PicturesNotAtRatio(w, testsupport::kSharpRatio), QStringList());
  EXPECT_EQ(w->Picture1->picture().toImage(), w->FigurePicture(4, testsupport::kSharpRatio));
  EXPECT_EQ(Fields()[2], QStringLiteral("手少陰心経"));
  EXPECT_EQ(w->dialPicture().size(), pictures::kHourDialSize * 2);
  EXPECT_EQ(testsupport::Pixels(w->dialPicture()), testsupport::Pixels(pictures::DrawPictureFile(dial, 2)));
}

// 経  時 shows the pad and ticks on it; ﾘｱﾙﾀｲﾑ returns to the clock and leaves the pad open;
// the pad's 閉じる closes it and returns to the clock.
TEST_F(PellidraTest, ModesAndThePad) {
  w->Command8_Click();
  ASSERT_NE(w->pad(), nullptr);
  EXPECT_TRUE(w->pad()->isVisible());
  EXPECT_EQ(w->pad()->windowTitle(), QStringLiteral("タイムパッド"));
  EXPECT_EQ(platform::BackColor(w->Command8), kChosen);
  EXPECT_EQ(platform::BackColor(w->Command7), kNotChosen);
  EXPECT_EQ(w->Timer1.interval(), 0);
  EXPECT_EQ(w->Timer2.interval(), 1000);

  SetPad({"2024", "01", "01", "12", "00"});
  w->Timer2_Timer();
  EXPECT_EQ(w->windowTitle(), QStringLiteral("pellidra 2024年1月1日"));
  EXPECT_EQ(Fields(), (std::array<QString, 3>{"午", "25", "手少陰心経"}));
  EXPECT_NEAR(HandEnd().x(), 2600, 1e-6);
  EXPECT_NEAR(HandEnd().y(), 1930, 1e-6);

  w->Command7_Click();
  EXPECT_EQ(w->Timer1.interval(), 1000);
  EXPECT_EQ(w->Timer2.interval(), 0);
  EXPECT_EQ(platform::BackColor(w->Command7), kChosen);
  EXPECT_EQ(platform::BackColor(w->Command8), kNotChosen);
  ASSERT_NE(w->pad(), nullptr) << "the pad stays open";

  w->Command8_Click();
  w->pad()->Command1_Click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(w->pad(), nullptr);
  EXPECT_EQ(w->Timer1.interval(), 1000);
  EXPECT_EQ(w->Timer2.interval(), 0);
  EXPECT_EQ(platform::BackColor(w->Command7), kChosen);
}

// The pad's year is read as far as it can be typed, not only as far as its ▲/▼ reach.
TEST_F(PellidraTest, APadYearPastSixteenBitsIsShown) {
  w->Command8_Click();
  for (const char* year : {"40000", "-40000", "2147483647"}) {
    SetPad({year, "12", "31", "23", "05"});
    w->Timer2_Timer();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("pellidra %1年12月31日").arg(QLatin1String(year)));
    EXPECT_EQ(Fields()[0], QStringLiteral("子")) << year;
  }
}

// A pad box holding a fraction or no number is not read: the caption, the hand, the
// hundredth, the branch and the figure all stay those of the last moment the pad named.
TEST_F(PellidraTest, PadBoxThatIsNoWholeNumberKeepsTheLastMoment) {
  w->Command8_Click();
  SetPad({"2024", "1", "1", "14", "30"});
  w->Timer2_Timer();
  const std::array<QString, 3> before = Fields();
  const QPointF hand = HandEnd();
  const QString caption = w->windowTitle();
  for (const auto& texts : {std::array{"2024", "1", "1", "3.5", "30"}, std::array{"2024", "1", "1.5", "14", "30"},
                            std::array{"2024", "x", "1", "14", "30"}}) {
    SetPad(texts);
    w->Timer2_Timer();
    EXPECT_EQ(Fields(), before) << texts[1] << " " << texts[2] << " " << texts[3];
    EXPECT_EQ(HandEnd(), hand);
    EXPECT_EQ(w->windowTitle(), caption);
  }
  EXPECT_EQ(before, (std::array<QString, 3>{"未", "35", "手太陽小腸経"}));
}

TEST_F(PellidraTest, CloseEndsWithThePad) {
  w->Command8_Click();
  QPointer<charts::TimePad> pad = w->pad();
  w->Command1_Click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(w.isNull());
  EXPECT_TRUE(pad.isNull());
}

TEST_F(PellidraTest, Snapshot) {
  platform::Clock::setFixed(CivilTime{2024, 1, 1, 14, 30, 0, 0});
  w->Timer1_Timer();
  EXPECT_FALSE(testsupport::SaveSnapshot(w, QStringLiteral("pellidra_form1")).isEmpty());
  w->Command5_Click();
  w->Timer1_Timer();
  EXPECT_FALSE(testsupport::SaveSnapshot(w, QStringLiteral("pellidra_form1_later_heaven")).isEmpty());
}

}  // namespace
