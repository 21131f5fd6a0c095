/*
 * Runs the real window against a temporary program folder, temporary settings and a fixed clock,
 * so that its texts and pictures are repeatable. Tests open it through Form1::Open and call
 * Timer1_Timer themselves instead of waiting for the timer. They cover the state before the first
 * tick, the effect of the stored term method, the strokes piling up on the wheel, the source of
 * the wheel picture, and closing.
 */
#include "wendrake/form1.h"

#include "pictures/picturefiles.h"
#include "pictures/windwheel.h"
#include "platform/look.h"
#include "platform/settings.h"
#include "testsupport/testsupport.h"
#include "wendrake/palacetick.h"

#include <QImage>
#include <QPointer>

#include <gtest/gtest.h>

namespace wendrake {
namespace {

namespace st = platform::settings;

// The destructor's body runs before the members are destroyed, so the window goes while its
// folder, settings and clock are still in place. A window that a test has closed or deleted is no
// longer current and is not deleted twice.
class Form1Test : public ::testing::Test {
 protected:
  ~Form1Test() override {
    if (Form1* w = Form1::current()) delete w;
    testsupport::ProcessEvents();
  }
  // Month, day, palace, wind, real wind, void wind: the expected lists follow this order.
  QStringList boxes(const Form1& w) const {
    return {w.Text2->text(), w.Text3->text(), w.Text1->text(), w.Text7->text(), w.Text8->text(), w.Text9->text()};
  }

  testsupport::TempProgramFolder folder_;
  testsupport::TempSettings settings_;
  testsupport::FixedClock clock_{{2024, 4, 4, 9, 0, 0}};
};

TEST_F(Form1Test, OpensInRealTimeOnlyWithTheWheelAndNoWayToThePad) {
  Form1& w = Form1::Open();
  EXPECT_EQ(w.windowTitle(), "wendrake　");
  EXPECT_TRUE(w.Timer1.running());
  EXPECT_EQ(w.Timer1.interval(), 1000);
  EXPECT_FALSE(w.Timer2.running());
  EXPECT_FALSE(w.Command1->isVisible());
  EXPECT_EQ(w.Picture1->size(), pictures::kWindWheelSize);
  // Timer1 waits a full interval before its first tick, so a window just opened shows no values
  // yet.
  for (const QString& text : boxes(w)) EXPECT_TRUE(text.isEmpty());
  EXPECT_TRUE(w.Text6->text().isEmpty());
  w.Timer1_Timer();
  w.Picture1_Click();
  EXPECT_FALSE(w.Form3());
  // The whole wheel and the boxes on it lie inside the window.
  EXPECT_TRUE(w.rect().contains(w.Picture1->geometry()));
}

TEST_F(Form1Test, TickFillsTheBoxesByTheStoredMethodItsFirstRunDefaultIncluded) {
  Form1& w = Form1::Open();
  struct Case {
    const char* stored;  // nullptr: never written
    const char* month;
    const char* day;
  };
  // The case with nothing stored has to come first, because later cases write the setting and none
  // removes it. Empty or non-numeric text gives the same result as 2, while 3 is a valid number
  // and goes to the exact bands, where 14.71 degrees is still short of the new month at 15.
  for (const Case& c : {Case{nullptr, "三月季春", "1"}, Case{"2", "三月季春", "1"}, Case{"1", "二月仲春", "30"},
                        Case{"x", "三月季春", "1"}, Case{"", "三月季春", "1"}, Case{"3", "二月仲春", "30"}}) {
    if (c.stored) st::Write(QStringLiteral("SEKKI"), QString::fromUtf8(c.stored));
    w.Timer1_Timer();
    const QString name = c.stored ? QString::fromUtf8(c.stored) : QStringLiteral("missing");
    EXPECT_EQ(boxes(w), (QStringList{QString::fromUtf8(c.month), QString::fromUtf8(c.day), "倉門宮", "嬰児風", "東風",
                                     "西風"}))
        << name.toStdString();
  }
  EXPECT_EQ(w.windowTitle(), "wendrake　2024/04/04 9:00:00");
  EXPECT_TRUE(w.Text6->text().startsWith(QStringLiteral("14.71"))) << w.Text6->text().toStdString();
}

TEST_F(Form1Test, HandsOfEarlierTicksStayOnTheWheel) {
  Form1& w = Form1::Open();
  w.Timer1_Timer();
  // Asserted, not just expected, since the next line takes the first stroke by index.
  ASSERT_EQ(w.Picture1->strokes().size(), 1u);
  const charts::ChartSurface::Stroke& hand = w.Picture1->strokes()[0];
  EXPECT_EQ(hand.twips.p1(), QPointF(3300, 3270));
  EXPECT_EQ(hand.colour, QColor(0, 100, 105));
  EXPECT_EQ(hand.width, 2);
  // A day later the sun has moved by about a degree, so the second hand is a stroke of its own
  // beside the first.
  platform::Clock::advance(86400);
  w.Timer1_Timer();
  EXPECT_EQ(w.Picture1->strokes().size(), 2u) << "the clock's tick draws over what is there";
}

TEST_F(Form1Test, WheelComesFromTheProgramFolderOrIsDrawnInPlace) {
  // Missing: the wheel is drawn, white at its centre.
  {
    Form1& w = Form1::Open();
    const QImage shown = w.Picture1->grab().toImage();
    EXPECT_EQ(shown.pixelColor(pictures::kWindWheelCentre.toPoint() + QPoint(20, 0)), QColor(Qt::white));
    // Deleting the window makes the next Open build a new one, which loads its picture again and
    // so finds the file saved below.
    delete &w;
  }
  // Present: the file as it is, at its own size.
  QImage file(300, 200, QImage::Format_RGB32);
  file.fill(QColor(255, 0, 255));
  ASSERT_TRUE(file.save(folder_.filePath(QStringLiteral("0loftmire01.BMP")), "BMP"));
  Form1& w = Form1::Open();
  EXPECT_EQ(w.Picture1->size(), QSize(300, 200));
  EXPECT_EQ(w.Picture1->grab().toImage().pixelColor(150, 100), QColor(255, 0, 255));
}

// On a high-dpi screen the build's wheel shows from its double-size file, at the same size in
// the window; a wheel a user put in its place shows as it is.
TEST_F(Form1Test, OnAHighDpiScreenTheBuildsWheelComesFromItsDoubleSizeFile) {
  const QString name = QStringLiteral("0loftmire01.BMP");
  // Written before the window opens, as Form_Load reads the folder at that point.
  ASSERT_TRUE(pictures::WritePictureFile(folder_.folder(), name));
  {
    Form1& w = Form1::Open();
    testsupport::MoveToSharpScreen(&w);
    EXPECT_EQ(w.Picture1->picture().size(), pictures::kWindWheelSize * 2);
    EXPECT_EQ(testsupport::Pixels(w.Picture1->picture()), testsupport::Pixels(pictures::DrawPictureFile(name, 2)));
    EXPECT_EQ(w.Picture1->size(), pictures::kWindWheelSize);
    delete &w;
  }
  // Replaces the build's picture under the same name. Its ratio stays 1 on the sharp screen, which
  // shows that it was neither enlarged nor exchanged for the double-size file.
  const QImage own = testsupport::PutPicture(folder_.filePath(name), QSize(300, 200), QColor(255, 0, 255));
  Form1& w = Form1::Open();
  testsupport::MoveToSharpScreen(&w);
  EXPECT_EQ(w.Picture1->picture().devicePixelRatio(), 1);
  EXPECT_EQ(testsupport::Pixels(w.Picture1->picture()), own);
}

TEST_F(Form1Test, CloseLabelEndsTheWindow) {
  Form1& w = Form1::Open();
  QPointer<Form1> open = &w;
  w.Label10->clicked();
  // Closing only posts the deletion; the window is gone once the events have been processed.
  testsupport::ProcessEvents();
  EXPECT_FALSE(open);
  // Also null, because the destructor has removed the window's entry.
  EXPECT_FALSE(Form1::current());
}

TEST_F(Form1Test, Snapshot) {
  st::Write(QStringLiteral("SEKKI"), QStringLiteral("2"));
  Form1& w = Form1::Open();
  // The clock may be moved after opening, since the time is read when the tick runs.
  platform::Clock::setFixed(platform::CivilTime{2024, 1, 15, 12, 0, 0});
  w.Timer1_Timer();
  const QImage shown(testsupport::SaveSnapshot(&w, QStringLiteral("wendrake_form1")));
  EXPECT_EQ(shown.size(), QSize(platform::Twips(6780), platform::Twips(7110)));
  // The wheel, white at its centre, shows in its place.
  EXPECT_EQ(shown.pixelColor(w.Picture1->pos() + pictures::kWindWheelCentre.toPoint() + QPoint(20, 0)),
            QColor(Qt::white));
}

}  // namespace
}  // namespace wendrake
