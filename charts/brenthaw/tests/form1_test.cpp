/*
 * Drives the brenthaw window through a shared fixture and checks what a user would see: control
 * places and captions, the picture behind each design button, the hand and texts a tick writes,
 * and closing with the pad open. Picture files a test depends on are written before open(), since
 * the first design shows at once. Ticks are run by calling the timer handlers directly, without
 * waiting for a timer to fire.
 */
#include "brenthaw/form1.h"

#include "chartfixture.h"
#include "pictures/picturefiles.h"
#include "pictures/termcharts.h"
#include "platform/basic.h"
#include "platform/settings.h"

#include <QLineEdit>

namespace {

using platform::CivilTime;

class BrenthawTest : public PictureChartTest<brenthaw::Form1> {
 protected:
  static std::array<QPushButton*, 3> designButtons(brenthaw::Form1& w) { return {w.Command3, w.Command4, w.Command6}; }
};

const QColor kHandColour(255, 0, 105);

TEST_F(BrenthawTest, WindowOpensWithItsControlsInPlaceAndTheFirstDesignChosen) {
  brenthaw::Form1& w = open();
  EXPECT_EQ(w.windowTitle(), QStringLiteral("brenthaw"));
  EXPECT_EQ(w.size(), QSize(platform::Twips(6720), platform::Twips(7365)));
  EXPECT_EQ(platform::BackColor(&w), QColor(Qt::black));
  EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
  struct Place {
    QWidget* control;
    const char* name;
    QString caption;
    QRect twips;
  };
  const Place places[] = {
      {w.Command1, "Command1", QStringLiteral("リアルタイム"), platform::TwipsRect(165, 60, 1635, 255)},
      {w.Command2, "Command2", QStringLiteral("経時変化"), platform::TwipsRect(1785, 60, 1635, 255)},
      {w.Label1, "Label1", QStringLiteral("黄経"), platform::TwipsRect(3480, 105, 405, 240)},
      {w.Text6, "Text6", QString(), platform::TwipsRect(3855, 60, 840, 225)},
      {w.Label4_3, "Label4(3)", QStringLiteral("度"), platform::TwipsRect(4785, 105, 330, 240)},
      {w.Label10, "Label10", QStringLiteral("閉じる"), platform::TwipsRect(5880, 90, 855, 360)},
      {w.Command3, "Command3", QStringLiteral("二十四節気五気"), platform::TwipsRect(165, 360, 1635, 255)},
      {w.Command4, "Command4", QStringLiteral("二十四節気日本"), platform::TwipsRect(1785, 360, 1635, 255)},
      {w.Command6, "Command6", QStringLiteral("二十四節気洛書"), platform::TwipsRect(3405, 360, 1635, 255)},
  };
  for (const Place& p : places) {
    EXPECT_EQ(p.control->objectName(), QLatin1String(p.name));
    EXPECT_EQ(p.control->geometry(), p.twips) << p.name;
    // A line edit matches neither cast below, so its caption stays a null QString, which compares
    // equal to the QString() in the row of Text6.
    QString caption;
    if (auto* b = qobject_cast<QPushButton*>(p.control)) caption = b->text();
    if (auto* l = qobject_cast<QLabel*>(p.control)) caption = l->text();
    EXPECT_EQ(caption, p.caption) << p.name;
  }
  EXPECT_EQ(w.Label1->toolTip(), QStringLiteral("春分が０度，夏至が９０度，秋分が１８０度，冬至が２７０度。"));
  EXPECT_EQ(w.Command4->toolTip(), QStringLiteral("五気を日本の気候に合わせてアレンジしている。"));
  EXPECT_EQ(w.Label10->palette().color(QPalette::WindowText), platform::VbColor(0x00FFFF));
  EXPECT_EQ(w.Picture1->pos(), QPoint(platform::Twips(15), platform::Twips(660)));

  EXPECT_EQ(platform::BackColor(w.Command1), kChosen);
  EXPECT_EQ(platform::BackColor(w.Command3), kChosen);
  for (QPushButton* b : {w.Command2, w.Command4, w.Command6}) EXPECT_EQ(platform::BackColor(b), StandardFace());
  EXPECT_EQ(w.Timer1.interval(), 1000);
  EXPECT_TRUE(w.Timer1.running());
  EXPECT_FALSE(w.Timer2.running());
  EXPECT_TRUE(w.Text6->text().isEmpty()) << "until the first tick";
}

// Each design button loads its own file from the program folder, which Picture1 shows at
// the file's size; the pressed button turns chosen, the other two not.
TEST_F(BrenthawTest, DesignButtonsLoadTheirFilesAndPaintTheButtons) {
  const std::array<QColor, 3> marks{QColor(200, 40, 40), QColor(40, 200, 40), QColor(40, 40, 200)};
  for (std::size_t i = 0; i < 3; ++i)
    writePicture(QString::fromUtf8(brenthaw::kPictureChoices[i].file), QSize(300 + 10 * static_cast<int>(i), 280),
                 marks[i]);
  brenthaw::Form1& w = open();
  EXPECT_EQ(shown(w, QPoint(5, 5)), marks[0]) << "the 五気 design at start";
  for (int pass = 0; pass < 2; ++pass) {
    // Starting from design 0, the order 1, 2, 0 run twice makes each press a change of design, and
    // the second pass loads files already loaded once.
    for (std::size_t i : {1u, 2u, 0u}) {
      // Puts a hand on the picture first; without it the empty strokes after the click would prove
      // nothing.
      w.Timer1_Timer();
      ASSERT_FALSE(w.Picture1->strokes().empty());
      testsupport::Click(designButtons(w)[i], QPoint(5, 5));
      SCOPED_TRACE(brenthaw::kPictureChoices[i].caption);
      EXPECT_EQ(w.Picture1->size(), QSize(300 + 10 * static_cast<int>(i), 280));
      EXPECT_EQ(shown(w, QPoint(150, 140)), marks[i]);
      EXPECT_TRUE(w.Picture1->strokes().empty()) << "the new picture removes the hand";
      for (std::size_t j = 0; j < 3; ++j)
        EXPECT_EQ(platform::BackColor(designButtons(w)[j]), i == j ? kChosen : kNotChosen) << j;
    }
  }
}

// With no picture files, or one that is not a picture, the window still opens and shows
// every design as the build draws it.
TEST_F(BrenthawTest, MissingOrUnreadableFilesAreDrawnInPlace) {
  // Only design 1 gets a file, and a broken one; designs 0 and 2 have none, so one run covers both
  // cases.
  writeGarbage(QString::fromUtf8(brenthaw::kPictureChoices[1].file));
  brenthaw::Form1& w = open();
  for (std::size_t i : {0u, 1u, 2u}) {
    testsupport::Click(designButtons(w)[i], QPoint(5, 5));
    SCOPED_TRACE(brenthaw::kPictureChoices[i].caption);
    EXPECT_EQ(w.Picture1->size(), pictures::kTermChartSize);
    const QImage drawn = pictures::DrawPictureFile(QString::fromUtf8(brenthaw::kPictureChoices[i].file));
    const QImage grabbed = w.Picture1->grab().toImage();
    // The samples are in pixels: the first is the hand's centre, 3350 / 15 = 223 and 3320 / 15 =
    // 221 without the fractions; the others lie left of it, above it and to its lower right.
    for (const QPoint at : {QPoint(223, 221), QPoint(100, 221), QPoint(223, 40), QPoint(330, 300)})
      EXPECT_EQ(grabbed.pixel(at), drawn.pixel(at)) << at.x() << "," << at.y();
  }
  EXPECT_TRUE(recorders_.messages.messages.isEmpty());
}

// Both ticks clear the picture's hand first and draw the one hand from (3350, 3320) of
// 2800 twips in RGB(255, 0, 105); the longitude goes to Text6. The term setting is not read.
TEST_F(BrenthawTest, TicksWriteTheLongitudeAndDrawTheOneHand) {
  platform::settings::Write(QStringLiteral("SEKKI"), QStringLiteral("1"));
  struct Case {
    const char* name;
    CivilTime moment;
    // The hand ends at (cx - r cos L, cy - r sin L): L near 0 gives (550, 3320), L near 90 gives
    // (3350, 520).
    QPointF nearEnd;  // where the hand ends, to a few twips
  };
  // The March equinox of 2024 at 12:06 and the June solstice at 05:51, Japan time.
  const Case cases[] = {{"equinox", {2024, 3, 20, 12, 6, 0}, {3350 - 2800, 3320}},
                        {"solstice", {2024, 6, 21, 5, 51, 0}, {3350, 3320 - 2800}}};
  brenthaw::Form1& w = open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::Clock::setFixed(c.moment);
    w.Timer1_Timer();
    const double L = charts::ChartLongitude(c.moment);
    EXPECT_EQ(w.Text6->text(), QString::fromStdString(platform::DoubleText(L)));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("brenthaw　") + QString::fromStdString(charts::GeneralDateTimeText(c.moment)));
    expectOneHand(w, 3350, 3320, 2800, L, kHandColour, "clock tick");
    // Thirty twips on a radius of 2800 allow about 0.6 degrees of longitude. Strokes are appended,
    // so in the second round index 0 holds the solstice hand only if the tick removed the equinox
    // one.
    EXPECT_LT(QLineF(w.Picture1->strokes()[0].twips.p2(), c.nearEnd).length(), 30);
  }
  // The pad's tick: the same hand from the pad's moment, the caption with the pad's date.
  w.Command2_Click();
  charts::TimePad* pad = w.Pad->openPad();
  ASSERT_TRUE(pad);
  EXPECT_EQ(pad->windowTitle(), QStringLiteral("二十四節気タイムパッド"));
  // The typed values repeat cases[0], and the pad's moment has second 0, so the expected longitude
  // below can be taken from that case.
  for (auto [box, text] : {std::pair{pad->Text2, "2024"}, {pad->Text4, "3"}, {pad->Text5, "20"}, {pad->Text6, "12"},
                           {pad->Text7, "06"}})
    box->setText(QLatin1String(text));
  // The clock still stands at the solstice, so a caption and hand for March can only come from the
  // pad's boxes.
  w.Timer2_Timer();
  EXPECT_EQ(w.windowTitle(), QStringLiteral("brenthaw　2024年3月20日"));
  expectOneHand(w, 3350, 3320, 2800, charts::ChartLongitude(cases[0].moment), kHandColour, "pad tick");
  // The search goes through all descendants, so a count of one also shows that the open pad's five
  // boxes are not among them.
  EXPECT_EQ(w.findChildren<QLineEdit*>().size(), 1) << "no term and no day box";
}

TEST_F(BrenthawTest, CloseLabelEndsTheProgramWhileThePadIsOpen) {
  brenthaw::Form1& w = open();
  testsupport::Click(w.Command2, QPoint(5, 5));
  // A QPointer turns null if closing deletes the pad, so the last check accepts a deleted pad as
  // well as a hidden one.
  QPointer<charts::TimePad> pad = w.Pad->openPad();
  ASSERT_TRUE(pad);
  EXPECT_TRUE(pad->isVisible());
  EXPECT_EQ(pad->closeButtonColour(), kChosen);
  testsupport::Click(w.Label10, QPoint(5, 5));
  EXPECT_TRUE(closed());
  EXPECT_TRUE(pad.isNull() || !pad->isVisible());
}

// Asks only that each save returns a non-empty result; the images themselves are not compared with
// anything.
TEST_F(BrenthawTest, Snapshot) {
  ASSERT_TRUE(pictures::WritePictureFiles(folder_.path()));
  brenthaw::Form1& w = open({2024, 5, 6, 14, 30, 0});
  w.Timer1_Timer();
  EXPECT_FALSE(testsupport::SaveSnapshot(&w, QStringLiteral("brenthaw")).isEmpty());
  testsupport::Click(w.Command4, QPoint(5, 5));
  // Choosing a design removed the hand, so another tick is needed before the snapshot.
  w.Timer1_Timer();
  EXPECT_FALSE(testsupport::SaveSnapshot(&w, QStringLiteral("brenthaw_japan")).isEmpty());
  testsupport::Click(w.Command6, QPoint(5, 5));
  w.Command2_Click();
  // The pad was filled from the clock when it was loaded, so its tick has a moment to draw.
  w.Timer2_Timer();
  EXPECT_FALSE(testsupport::SaveSnapshot(&w, QStringLiteral("brenthaw_luoshu")).isEmpty());
  EXPECT_FALSE(testsupport::SaveSnapshot(w.Pad->openPad(), QStringLiteral("brenthaw_pad")).isEmpty());
}

}  // namespace
