/*
 * Checks the plinthor window through the shared fixture: its layout and picture, the hand at each
 * tick, the switch between clock and pad, and closing. The tests call the timer handlers directly
 * and set a fixed clock, so no test waits for a real second to pass. Files a test needs go into
 * the temporary program folder before open(), which loads the picture at once.
 */
#include "plinthor/form1.h"

#include "chartfixture.h"
#include "pictures/hexagrams.h"
#include "pictures/picturefiles.h"
#include "platform/basic.h"

namespace {

using platform::CivilTime;

class PlinthorTest : public PictureChartTest<plinthor::Form1> {
 protected:
  // Holds only after a mode button or the pad's close button has been used: at start Command2
  // still has the system's button face, not kNotChosen. The timer of the mode not in use is
  // recognised by its interval of 0.
  void expectRealTime(plinthor::Form1& w, const char* when) {
    EXPECT_EQ(w.Timer1.interval(), 1000) << when;
    EXPECT_EQ(w.Timer2.interval(), 0) << when;
    EXPECT_EQ(platform::BackColor(w.Command1), kChosen) << when;
    EXPECT_EQ(platform::BackColor(w.Command2), kNotChosen) << when;
  }
  // The pad's boxes as the user leaves them.
  static void enter(charts::TimePad& pad, const char* year, const char* month, const char* day) {
    // Only the date is entered. The time of day stays as the pad was filled from the clock, which
    // is why the longitudes expected later still use 14:30.
    pad.Text2->setText(QLatin1String(year));
    pad.Text4->setText(QLatin1String(month));
    pad.Text5->setText(QLatin1String(day));
  }
};

// The same red, green and blue as the last three numbers of kHand; change both together.
const QColor kHandColour(255, 0, 105);

TEST_F(PlinthorTest, WindowLoadsItsPictureFromTheFolderAndPaintsOnlyTheRealTimeButton) {
  // The plain colour tells the file's picture from the chart that is drawn when the file is
  // missing.
  writePicture(QStringLiteral("plinthor図.bmp"), QSize(488, 479), QColor(10, 120, 60));
  plinthor::Form1& w = open();
  EXPECT_EQ(w.windowTitle(), QStringLiteral("plinthor"));
  EXPECT_EQ(w.size(), QSize(platform::Twips(7890), platform::Twips(8235)));
  // VbColor takes blue, green, red from the high byte down: 0x800000 is a dark blue, and the
  // 0x00FFFF expected of Label10's text is yellow.
  EXPECT_EQ(platform::BackColor(&w), platform::VbColor(0x800000));
  EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(w.Command1->geometry(), platform::TwipsRect(165, 60, 1635, 255));
  EXPECT_EQ(w.Command2->geometry(), platform::TwipsRect(1785, 60, 1635, 255));
  EXPECT_EQ(w.Label1->geometry(), platform::TwipsRect(3480, 105, 405, 240));
  EXPECT_EQ(w.Text6->geometry(), platform::TwipsRect(3855, 60, 840, 225));
  EXPECT_EQ(w.Label4_3->geometry(), platform::TwipsRect(4785, 105, 330, 240));
  EXPECT_EQ(w.Label10->geometry(), platform::TwipsRect(6990, 105, 855, 360));
  EXPECT_EQ(platform::BackColor(w.Label10), platform::VbColor(0x800000));
  EXPECT_EQ(w.Label10->palette().color(QPalette::WindowText), platform::VbColor(0x00FFFF));
  EXPECT_EQ(platform::BackColor(w.Label1), platform::VbColor(0x800000));

  EXPECT_EQ(w.Picture1->geometry(), QRect(0, platform::Twips(420), 488, 479)) << "sized to its picture";
  EXPECT_EQ(shown(w, QPoint(200, 200)), QColor(10, 120, 60));
  EXPECT_EQ(platform::BackColor(w.Command1), kChosen);
  EXPECT_EQ(platform::BackColor(w.Command2), StandardFace());
}

TEST_F(PlinthorTest, EmptyFolderStartsWithTheDrawnChart) {
  plinthor::Form1& w = open();
  EXPECT_EQ(w.Picture1->size(), pictures::kHexagramChartSize);
  // The reference is drawn by name without reading the folder. No tick is called in this test, so
  // no hand covers the points compared.
  const QImage drawn = pictures::DrawPictureFile(QStringLiteral("plinthor図.bmp"));
  const QImage grabbed = w.Picture1->grab().toImage();
  for (const QPoint at : {QPoint(261, 259), QPoint(60, 259), QPoint(261, 20), QPoint(500, 500)})
    EXPECT_EQ(grabbed.pixel(at), drawn.pixel(at)) << at.x() << "," << at.y();
}

// On a high-dpi screen the build's chart shows from its double-size file, at the same size in
// the window.
TEST_F(PlinthorTest, OnAHighDpiScreenTheBuildsChartComesFromItsDoubleSizeFile) {
  const QString name = QStringLiteral("plinthor図.bmp");
  ASSERT_TRUE(pictures::WritePictureFile(folder_.path(), name));
  plinthor::Form1& w = open();
  // The ratio changes after the picture was loaded, so the surface has to fetch it again at ratio
  // 2. The picture then has twice the pixels each way while the widget keeps its size.
  testsupport::MoveToSharpScreen(&w);
  EXPECT_EQ(w.Picture1->picture().size(), pictures::kHexagramChartSize * 2);
  EXPECT_EQ(testsupport::Pixels(w.Picture1->picture()), testsupport::Pixels(pictures::DrawPictureFile(name, 2)));
  EXPECT_EQ(w.Picture1->size(), pictures::kHexagramChartSize);
}

// Every tick clears the last hand and draws one from (3920, 3890) of 3300 twips: for the
// equinox it points left, for the solstice up.
TEST_F(PlinthorTest, EachTickShowsExactlyOneHandFromTheChartsCentre) {
  struct Case {
    const char* name;
    CivilTime moment;
    QPointF nearEnd;
  };
  // The ends follow from x = 3920 - 3300 cos L and y = 3890 - 3300 sin L: L = 0 gives (620, 3890),
  // 90 gives (3920, 590), 180 gives (7220, 3890) and 270 gives (3920, 7190).
  const Case cases[] = {{"equinox", {2024, 3, 20, 12, 6, 0}, {3920 - 3300, 3890}},
                        {"solstice", {2024, 6, 21, 5, 51, 0}, {3920, 3890 - 3300}},
                        {"autumn equinox", {2024, 9, 22, 21, 44, 0}, {3920 + 3300, 3890}},
                        {"winter solstice", {2024, 12, 21, 18, 21, 0}, {3920, 3890 + 3300}}};
  plinthor::Form1& w = open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Timer1_Timer reads the clock itself, so the moment is chosen by moving the fixed clock.
    platform::Clock::setFixed(c.moment);
    w.Timer1_Timer();
    const double L = charts::ChartLongitude(c.moment);
    EXPECT_EQ(w.Text6->text(), QString::fromStdString(platform::DoubleText(L)));
    expectOneHand(w, 3920, 3890, 3300, L, kHandColour, c.name);
    // 30 twips at a radius of 3300 is about half a degree, enough for moments that meet the
    // equinox or solstice only to the minute, yet too little for a hand in a wrong quarter.
    EXPECT_LT(QLineF(w.Picture1->strokes()[0].twips.p2(), c.nearEnd).length(), 30);
  }
}

// 経時変化 shows the pad and the chart follows its date from the next tick; リアルタイム
// leaves the pad open with its boxes; the pad's 閉じる returns to real time, and a later
// 経時変化 opens a fresh pad filled from the clock.
TEST_F(PlinthorTest, ModeButtonsAndThePadsCloseButton) {
  plinthor::Form1& w = open({2024, 5, 6, 14, 30, 0});
  testsupport::Click(w.Command2, QPoint(5, 5));
  charts::TimePad* pad = w.Pad->openPad();
  ASSERT_TRUE(pad);
  EXPECT_TRUE(pad->isVisible());
  EXPECT_EQ(pad->windowTitle(), QStringLiteral("plinthorタイムパッド"));
  EXPECT_EQ(pad->closeButtonColour(), kChosen);
  EXPECT_EQ(w.Timer1.interval(), 0);
  EXPECT_EQ(w.Timer2.interval(), 1000);
  EXPECT_EQ(platform::BackColor(w.Command2), kChosen);
  EXPECT_EQ(platform::BackColor(w.Command1), kNotChosen);

  enter(*pad, "2024", "05", "06");
  w.Timer2_Timer();
  EXPECT_EQ(w.windowTitle(), QStringLiteral("plinthor　2024年5月6日"));
  const double before = charts::ChartLongitude({2024, 5, 6, 14, 30, 0});
  expectOneHand(w, 3920, 3890, 3300, before, kHandColour, "pad tick");
  pad->Command19_Click();  // the day up by one
  w.Timer2_Timer();
  const double after = charts::ChartLongitude({2024, 5, 7, 14, 30, 0});
  EXPECT_NEAR(after - before, 0.97, 0.05) << "about a degree a day";
  expectOneHand(w, 3920, 3890, 3300, after, kHandColour, "a day on");

  testsupport::Click(w.Command1, QPoint(5, 5));
  expectRealTime(w, "after リアルタイム");
  // The same pointer shows that the pad was kept, not closed and opened again.
  EXPECT_EQ(w.Pad->openPad(), pad);
  EXPECT_TRUE(pad->isVisible());
  testsupport::Click(w.Command2, QPoint(5, 5));
  // The step up turned the entered 06 into 7, without a leading zero. A pad filled anew from the
  // clock would show the 6th.
  EXPECT_EQ(pad->Text5->text(), QStringLiteral("7")) << "the pad's boxes as they were left";

  // A QPointer turns null when the pad is deleted, so the check below never touches a freed
  // object.
  QPointer<charts::TimePad> closing = pad;
  testsupport::Click(pad->Command1, QPoint(5, 5));
  // No event loop runs in the test, so a deferred deletion has to be delivered by hand.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(closing.isNull() || !closing->isVisible());
  expectRealTime(w, "after the pad's 閉じる");
  // Another year than before, so that a pad still holding its old 2024 would fail the check.
  platform::Clock::setFixed(CivilTime{2025, 1, 2, 3, 4, 5});
  w.Command2_Click();
  ASSERT_TRUE(w.Pad->openPad());
  EXPECT_EQ(w.Pad->openPad()->Text2->text(), QStringLiteral("2025")) << "a fresh pad filled from the clock";
}

TEST_F(PlinthorTest, ClosingTheWindowClosesThePadAndEndsTheProgram) {
  plinthor::Form1& w = open();
  w.Command2_Click();
  QPointer<charts::TimePad> pad = w.Pad->openPad();
  ASSERT_TRUE(pad);
  w.close();
  // closed() first delivers the deferred deletion that close() leaves pending, then looks whether
  // the window is gone.
  EXPECT_TRUE(closed());
  EXPECT_TRUE(pad.isNull() || !pad->isVisible());
}

TEST_F(PlinthorTest, Snapshot) {
  ASSERT_TRUE(pictures::WritePictureFiles(folder_.path()));
  plinthor::Form1& w = open({2024, 5, 6, 14, 30, 0});
  // One tick first, so that the snapshot includes the hand and the longitude.
  w.Timer1_Timer();
  EXPECT_FALSE(testsupport::SaveSnapshot(&w, QStringLiteral("plinthor")).isEmpty());
}

}  // namespace
