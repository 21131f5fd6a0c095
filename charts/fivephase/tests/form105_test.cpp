/*
 * Tests the chart window of both editions through its public controls, at fixed moments and
 * without waiting for a timer: the tests call the tick and click handlers themselves and read the
 * boxes, strokes and colours. The fixture holds a temporary settings store, recorders for messages
 * and opened addresses, the fixed clock and the current window. A test that goes through both
 * editions deletes each window before opening the next, since the fixture keeps track of one at a
 * time.
 */
#include "fivephase/form105.h"

#include "hubpages/fivephasepage.h"
#include "platform/controls.h"
#include "platform/look.h"
#include "platform/settings.h"
#include "testsupport/testsupport.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace fivephase {
namespace {

namespace st = platform::settings;

const QColor kChosen(255, 255, 192);
const QColor kNotChosen(192, 192, 192);

class Form105Test : public ::testing::Test {
 protected:
  // The window goes first, while the clock, recorders and store still exist, as members are
  // destroyed after this body. Deleting is harmless if the window has already deleted itself,
  // because the QPointer is then null. Sending the deferred deletes keeps leftovers out of the
  // next test.
  ~Form105Test() override {
    delete window_.data();
    orrindel::Form6::EndRun();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  Form105& open(const Edition& edition, const platform::CivilTime& at, const char* termMethod = "1") {
    // Releases the old clock before the new one is made. With the assignment alone, the new clock
    // would be built first and the old one's destructor would run after it.
    clock_.reset();
    clock_ = std::make_unique<testsupport::FixedClock>(at);
    // The method is stored as text under SEKKI before any tick reads it; a null pointer leaves the
    // store untouched.
    if (termMethod) st::Write(QStringLiteral("SEKKI"), QString::fromUtf8(termMethod));
    // Built directly and not through Open, so the window stays hidden unless a test shows it.
    window_ = new Form105(edition);
    window_->Form_Load();
    return *window_;
  }

  static QString text(const QLineEdit* box) { return box->text(); }
  // Where a box's centre lies, in twips of its parent.
  static QPointF centreTwips(const QWidget* w) {
    // QRectF keeps the half pixel that the integer centre of a QRect would lose; one pixel is 15
    // twips.
    const QPointF c = QRectF(w->geometry()).center();
    return {c.x() * 15, c.y() * 15};
  }

  testsupport::TempSettings store_;
  testsupport::Recorders recorders_;
  std::unique_ptr<testsupport::FixedClock> clock_;
  QPointer<Form105> window_;
};

TEST_F(Form105Test, OpensInRealTimeWithItsDesignTexts) {
  for (const Edition* e : {&kHalvostrand, &kMirrowen}) {
    SCOPED_TRACE(e->program);
    Form105& w = open(*e, {2024, 1, 25, 12, 0, 0});
    EXPECT_EQ(platform::BackColor(w.Command3), kChosen);
    EXPECT_TRUE(w.Timer1.running());
    EXPECT_EQ(w.Timer1.interval(), 1000);
    EXPECT_FALSE(w.Timer2.running());
    // No tick has run yet, so the title is empty and the boxes hold what the constructor gave
    // them.
    EXPECT_TRUE(w.windowTitle().isEmpty());
    EXPECT_EQ(text(w.Text13), "甲子");
    EXPECT_EQ(text(w.Text6), "歳運");
    EXPECT_EQ(text(w.Text2), "月孟仲季");
    EXPECT_EQ(text(w.Text16), "");
    EXPECT_EQ(w.Label2_1->text(), QString::fromUtf8(e->editionLabel));
    EXPECT_EQ(w.Command2->width() * 15, e->command2Width);
    // 9480 / 15 = 632 and 7830 / 15 = 522 pixels.
    EXPECT_EQ(w.size(), QSize(632, 522));
    delete window_.data();
  }
}

TEST_F(Form105Test, GuestQiBoxesSitInTheirHostStepsOfEachEdition) {
  for (const Edition* e : {&kHalvostrand, &kMirrowen}) {
    SCOPED_TRACE(e->program);
    Form105& w = open(*e, {2024, 1, 25, 12, 0, 0});
    for (std::size_t s = 0; s < 6; ++s) {
      // The direction of the box from the diagram's centre, as a longitude (0 left, 90 up).
      const QPointF c = centreTwips(w.GuestQi[s]);
      // Both differences are taken as centre minus box, which puts 0 at the left and 90 at the
      // top, the way the hand is drawn. Halvostrand's first box, centred near 2542, 4350, gives
      // about -31.6, hence 328.4.
      double longitude = std::atan2(3700 - c.y(), 3600 - c.x()) * 180 / 3.14159265358979;
      if (longitude < 0) longitude += 360;
      // Degrees from the start of the box's own step, which must lie between 0 and 60. For the
      // first box 328.4 - 300 leaves 28.4. Adding 720 keeps fmod's argument positive when the
      // longitude is below the start of the year.
      const double intoStep = std::fmod(longitude - e->oukei + 720, 360) - 60.0 * static_cast<double>(s);
      EXPECT_GT(intoStep, 0) << "step " << s + 1;
      EXPECT_LT(intoStep, 60) << "step " << s + 1;
    }
    EXPECT_EQ(w.GuestQi[0]->toolTip(), "客気。主気の厥陰風木に客気が加臨する。");
    EXPECT_EQ(w.GuestQi[5]->toolTip(), "客気。主気の太陽寒水に客気が加臨する。");
    delete window_.data();
  }
}

TEST_F(Form105Test, RealTimeTickFillsTheDiagramAndPanels) {
  Form105& w = open(kHalvostrand, {2024, 1, 25, 12, 0, 0});
  w.Timer1_Timer();
  EXPECT_TRUE(w.windowTitle().startsWith("corvelline　2024/01/25 12:00:"));
  // The sun, near 304.7, has passed 300, so halvostrand already names the new year. The tooltip's
  // reading changes at 315 and still belongs to the year before, 癸卯.
  EXPECT_EQ(text(w.Text13), "甲辰");
  EXPECT_EQ(w.Text13->toolTip(), "みずのとう");
  EXPECT_EQ(text(w.Text6), "土運太過");
  EXPECT_EQ(text(w.Text4), "太陽寒水");
  EXPECT_EQ(text(w.Text5), "太陰湿土");
  EXPECT_EQ(text(w.Text16), "同天符、歳会");
  const std::array<const char*, 6> guests{"少陽相火", "陽明燥金", "太陽寒水", "厥陰風木", "少陰君火", "太陰湿土"};
  for (std::size_t s = 0; s < 6; ++s) EXPECT_EQ(text(w.GuestQi[s]), guests[s]) << "step " << s + 1;
  const std::array<QLineEdit*, 6> effects{w.Text17, w.Text18, w.Text19, w.Text20, w.Text21, w.Text22};
  const std::array<const char*, 6> expected{"土運", "四維,長夏", "水運", "木運", "不時", "水運"};
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(text(effects[i]), expected[i]);
  EXPECT_EQ(text(w.Text23), "太陰湿土");
  EXPECT_EQ(text(w.Text24), "厥陰風木");
  // The term, the solar month and their days (L about 304.7).
  EXPECT_EQ(text(w.Text14), "大寒 ");
  EXPECT_TRUE(w.Text14->toolTip().startsWith("大寒："));
  EXPECT_EQ(text(w.Text2), "十二月季冬");
  // The sun moves about one degree a day: 4.7 degrees past 300 is the fifth day of the term, and
  // 19.7 past 285, where the solar month begins, is its twentieth.
  EXPECT_EQ(text(w.Text15), "5");
  EXPECT_EQ(text(w.Text3), "20");
  const double L = text(w.Text1).toDouble();
  EXPECT_NEAR(L, 304.7, 0.2);
  // The hand from the diagram's centre, 2900 twips towards L.
  ASSERT_EQ(w.Picture1->strokes().size(), 1u);
  const auto& hand = w.Picture1->strokes()[0];
  EXPECT_EQ(hand.twips.p1(), QPointF(3600, 3700));
  const double a = L * 0.017453292519943;
  // With L near 304.7 the tip lies at about 1949, 6084, to the lower left of the centre.
  EXPECT_NEAR(hand.twips.x2(), 3600 - 2900 * std::cos(a), 0.01);
  EXPECT_NEAR(hand.twips.y2(), 3700 - 2900 * std::sin(a), 0.01);
  EXPECT_EQ(hand.colour, QColor(50, 0, 250));
  EXPECT_EQ(hand.width, 2);
}

// On the three days the day-based bands already name a term that begins only after the next
// midnight, the window shows the term the day belongs to throughout: the name, its tooltip,
// the day, and the solar month with its day one past the day before's.
TEST_F(Form105Test, ADayFixedToTheTermBeforeShowsThatTermThroughout) {
  struct Case {
    platform::CivilTime at;
    const char* term;
    const char* described;
    const char* month;
  };
  const Case cases[] = {
      {{2039, 5, 5, 12, 0, 0}, "穀雨", "穀雨：", "三月季春"},
      {{2039, 8, 7, 12, 0, 0}, "大暑", "大暑：", "六月季夏"},
      {{2031, 11, 7, 12, 0, 0}, "霜降", "霜降：", "九月季秋"},
  };
  for (const Edition* e : {&kHalvostrand, &kMirrowen}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(e->program) + " " + c.term);
      // Method 2 is the day-based one. Only the clock's tick counts with the dates that fix the
      // term, while the pad's uses the bare bands, so these days are checked through Timer1.
      Form105& w = open(*e, c.at, "2");
      w.Timer1_Timer();
      EXPECT_EQ(text(w.Text14), QString::fromUtf8(c.term));
      EXPECT_TRUE(w.Text14->toolTip().startsWith(QString::fromUtf8(c.described))) << w.Text14->toolTip().toStdString();
      EXPECT_EQ(text(w.Text15), "16");
      EXPECT_EQ(text(w.Text2), QString::fromUtf8(c.month));
      EXPECT_EQ(text(w.Text3), "31");
      delete window_.data();
    }
  }
}

TEST_F(Form105Test, AnUnsetTermMethodLeavesTheTermBoxesAsTheyWere) {
  // None of these gives method 1 or 2, so the view carries no term and the boxes keep their
  // opening state.
  for (const char* method : {"3", "", "abc"}) {
    SCOPED_TRACE(method);
    Form105& w = open(kMirrowen, {2024, 1, 25, 12, 0, 0}, method);
    w.Timer1_Timer();
    for (QLineEdit* b : {w.Text14, w.Text15, w.Text3}) EXPECT_EQ(text(b), "");
    EXPECT_EQ(text(w.Text2), "月孟仲季");
    // At the moment where halvostrand shows 甲辰, mirrowen is still in the old year, as 304.7 is
    // below its start at 315.
    EXPECT_EQ(text(w.Text13), "癸卯") << "the year values still come";
    EXPECT_FALSE(text(w.Text1).isEmpty());
    delete window_.data();
  }
}

TEST_F(Form105Test, AYearWithoutARowEmptiesItsBoxesButTheFourIntervalSteps) {
  Form105& w = open(kHalvostrand, {2024, 1, 25, 12, 0, 0});
  // A normal tick fills every box first; otherwise a box that was emptied could not be told from
  // one never written.
  w.Timer1_Timer();
  FiveMovementsView none = ComputeFiveMovementsTick(kHalvostrand, charts::TickSource::kClock,
                                                     platform::Clock::now(), 1.0);
  // Only the year's values are replaced; the caption, hand and term stay those of a real tick.
  none.year = ComputeYearValues(kHalvostrand, 2024, 0, 280);  // L exactly 0
  w.ShowView(none);
  for (QLineEdit* b : {w.Text4, w.Text5, w.Text6, w.GuestQi[2], w.GuestQi[5], w.Text13, w.Text16, w.Text17, w.Text18,
                       w.Text19, w.Text20, w.Text21, w.Text22, w.Text23, w.Text24})
    EXPECT_EQ(text(b), "") << b->objectName().toStdString();
  // The heaven qi is empty here, so there are no interval steps and these four boxes keep the
  // first tick's texts.
  for (std::size_t s : {0u, 1u, 3u, 4u}) EXPECT_FALSE(text(w.GuestQi[s]).isEmpty()) << "step " << s + 1;
}

TEST_F(Form105Test, TimeLapseReadsThePadAndTheCloseButtonReturnsToTheClock) {
  Form105& w = open(kHalvostrand, {2024, 1, 25, 12, 0, 0});
  w.Command4_Click();
  charts::TimePad* pad = w.Pad->openPad();
  ASSERT_TRUE(pad);
  EXPECT_EQ(pad->windowTitle(), "corvellineタイムパッド");
  EXPECT_FALSE(w.Timer1.running());
  EXPECT_EQ(w.Timer2.interval(), 1000);
  EXPECT_EQ(platform::BackColor(w.Command3), kNotChosen);
  EXPECT_EQ(platform::BackColor(w.Command4), kChosen);

  // The pad's Text2, Text4 and Text5 take the year, month and day, as the caption checked below
  // shows.
  pad->Text2->setText(QStringLiteral("2025"));
  pad->Text4->setText(QStringLiteral("2"));
  pad->Text5->setText(QStringLiteral("10"));
  w.Timer2_Timer();
  EXPECT_EQ(w.windowTitle(), "五運六気客主加臨図　2025年2月10日");
  EXPECT_EQ(text(w.Text13), "乙巳");
  EXPECT_EQ(text(w.Text16), "相克・五運中心　不和");
  // Seven significant digits and the decimal point make eight characters; a double could show far
  // more.
  EXPECT_LE(text(w.Text1).size(), 8) << "halvostrand's pad tick holds L in single precision";
  EXPECT_EQ(w.Picture1->strokes().size(), 1u);

  pad->Command1_Click();
  // Passes whether the pad is gone or only hidden.
  EXPECT_FALSE(w.Pad->openPad() && w.Pad->openPad()->isVisible());
  EXPECT_TRUE(w.Timer1.running());
  EXPECT_FALSE(w.Timer2.running());
  EXPECT_EQ(platform::BackColor(w.Command3), kChosen);
  EXPECT_EQ(platform::BackColor(w.Command4), kNotChosen);
}

TEST_F(Form105Test, OnlyMirrowenKeepsThePadsHandBesideTheClocks) {
  for (const Edition* e : {&kHalvostrand, &kMirrowen}) {
    SCOPED_TRACE(e->program);
    Form105& w = open(*e, {2024, 1, 25, 12, 0, 0});
    w.Command4_Click();
    // Another month than the clock's, so that the two hands point in different directions.
    w.Pad->openPad()->Text4->setText(QStringLiteral("7"));
    w.Timer2_Timer();
    w.Command3_Click();
    EXPECT_TRUE(w.Pad->openPad()) << "the real-time button leaves the pad open";
    w.Timer1_Timer();
    // The pad's tick clears and leaves one hand. The clock's tick then clears it in halvostrand,
    // leaving one, and adds to it in mirrowen, making two.
    EXPECT_EQ(w.Picture1->strokes().size(), e->clockTickClears ? 1u : 2u);
    delete window_.data();
  }
}

TEST_F(Form105Test, BookAndFivePhaseButtons) {
  Form105& w = open(kMirrowen, {2024, 1, 25, 12, 0, 0});
  w.Command1_Click();
  EXPECT_TRUE(recorders_.desktop.opened.empty());
  ASSERT_EQ(recorders_.messages.messages.size(), 1) << "no address stored: a message, nothing opened";
  // The address is looked up at each click, so the same window opens it as soon as it is stored.
  st::Write(QStringLiteral("WEB_BOOKSHOP"), QStringLiteral("https://example.org/book"));
  w.Command1_Click();
  ASSERT_EQ(recorders_.desktop.opened.size(), 1u);
  EXPECT_EQ(recorders_.desktop.opened[0], QUrl(QStringLiteral("https://example.org/book")));

  w.Command2_Click();
  orrindel::Form6* page = orrindel::Form6::IfLoaded();
  ASSERT_TRUE(page);
  EXPECT_TRUE(page->isVisible());
  EXPECT_EQ(page->windowTitle(), "五行図");
  w.Command2_Click();
  EXPECT_EQ(orrindel::Form6::IfLoaded(), page) << "shown again, the one page comes forward";
}

TEST_F(Form105Test, TheCloseLabelEndsEveryWindowOfTheProgram) {
  Form105& w = open(kHalvostrand, {2024, 1, 25, 12, 0, 0});
  // Shown as in a real run, so that closeAllWindows has visible windows to close.
  w.show();
  w.Command4_Click();
  w.Command2_Click();
  QPointer<charts::TimePad> pad = w.Pad->openPad();
  emit w.Label10->clicked();
  // Windows that delete themselves on close do so by a deferred event; without sending it here the
  // pointers would not be null yet.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window_.isNull());
  EXPECT_TRUE(pad.isNull());
  EXPECT_EQ(orrindel::Form6::IfLoaded(), nullptr);
}

TEST_F(Form105Test, Snapshots) {
  for (const Edition* e : {&kHalvostrand, &kMirrowen}) {
    Form105& w = open(*e, {2024, 1, 25, 12, 0, 0}, "2");
    w.Timer1_Timer();
    w.show();
    // Checks only that saving returns something; the picture itself is not compared.
    EXPECT_FALSE(testsupport::SaveSnapshot(&w, QString::fromUtf8(e->program)).isEmpty());
    delete window_.data();
  }
}

}  // namespace
}  // namespace fivephase
