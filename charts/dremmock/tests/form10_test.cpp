/*
 * Runs the real window against temporary settings and a fixed clock, calling the tick handlers
 * directly instead of waiting for the timers. The tests follow a moment from the clock or the pad
 * to the caption, the three text boxes and the strokes on the surface. Others cover region
 * changes, the ways of closing, and whether the hand can be seen in a rendered picture.
 */
#include "dremmock/form10.h"

#include "chartcommon/charttick.h"
#include "platform/basic.h"
#include "platform/look.h"
#include "platform/settings.h"
#include "testsupport/testsupport.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>

#include <gtest/gtest.h>

namespace dremmock {
namespace {

namespace st = platform::settings;
using pictures::OrganQiRegion;

const QColor kChosen = platform::VbColor(0xC0FFFF);
const QColor kNotChosen = platform::VbColor(0xC0C0C0);
// The desktop palette exists only once the application does.
QColor Face() { return platform::VbColor(platform::kButtonFace); }

class Form10Test : public ::testing::Test {
 protected:
  // Members are constructed before this body runs, so the value goes into the temporary settings.
  // Method 2 is the starting point for each test.
  Form10Test() { st::Write(QStringLiteral("SEKKI"), QStringLiteral("2")); }
  ~Form10Test() override {
    // A destructor body runs before the members are destroyed, so the window goes while its clock
    // and settings still stand. The events after it finish any deletion still waiting.
    if (Form10* w = Form10::current()) delete w;
    testsupport::ProcessEvents();
  }

  testsupport::TempSettings settings_;
  testsupport::FixedClock clock_{{2031, 11, 7, 18, 0, 0}};
};

TEST_F(Form10Test, OpensInRealTimeWithTheHonshuPictureAndEmptyBoxes) {
  Form10& w = Form10::Open();
  EXPECT_EQ(w.windowTitle(), "dremmock　");
  EXPECT_EQ(w.Timer1.interval(), 1000);
  EXPECT_TRUE(w.Timer1.running());
  EXPECT_FALSE(w.Timer2.running());
  EXPECT_EQ(platform::BackColor(w.Command1), kChosen);
  EXPECT_EQ(platform::BackColor(w.Command4), kChosen);
  EXPECT_EQ(platform::BackColor(w.Command2), Face());
  EXPECT_EQ(platform::BackColor(w.Command5), Face()) << "the other buttons keep the system colour until clicked";
  EXPECT_EQ(w.region(), OrganQiRegion::kHonshu);
  // Loading the window writes nothing here; the boxes are first filled by a tick.
  for (QLineEdit* box : {w.Text1, w.Text4, w.Text5}) EXPECT_TRUE(box->text().isEmpty());
  EXPECT_FALSE(w.Form11());
  // 10500 / 15 = 700 and 8280 / 15 = 552.
  EXPECT_EQ(w.size(), QSize(700, 552));
}

TEST_F(Form10Test, ClockTickWritesCaptionLongitudeTermDayAndHand) {
  Form10& w = Form10::Open();
  w.Timer1_Timer();
  EXPECT_EQ(w.windowTitle(), "dremmock　2031/11/07 18:00:00");
  EXPECT_EQ(w.Text4->text(), "霜降");
  EXPECT_EQ(w.Text5->text(), "16");
  // Worked out with the same function as the chart, so the checks below test how the value is
  // passed on and drawn, not the astronomy.
  const double L = charts::ChartLongitude({2031, 11, 7, 18, 0, 0});
  EXPECT_EQ(w.Text1->text().toStdString(), platform::DoubleText(L));
  ASSERT_EQ(w.Surface->strokes().size(), 1u);
  EXPECT_EQ(w.Surface->strokes()[0].twips, charts::ChartHandLine(charts::kDremmockHand, L));
  EXPECT_EQ(w.Surface->strokes()[0].colour, QColor(0, 0, 255));
  EXPECT_EQ(w.Surface->strokes()[0].width, 2);

  // Exact method: the name with its description, the day by whole degrees.
  st::Write(QStringLiteral("SEKKI"), QStringLiteral("1"));
  // The clock has not moved, so the differences come from the method alone: the name gains a
  // trailing space and a tooltip, and the day goes from 16 to 15.
  w.Timer1_Timer();
  // 立冬 begins the next morning: by the exact bands this evening is still 霜降.
  EXPECT_EQ(w.Text4->text(), "霜降 ");
  EXPECT_TRUE(w.Text4->toolTip().startsWith(QStringLiteral("霜降：")));
  EXPECT_EQ(w.Text5->text(), "15");
  // Any other method: the caption, longitude and hand go on, the term boxes stay.
  for (const char* method : {"3", "", "abc"}) {
    st::Write(QStringLiteral("SEKKI"), QString::fromUtf8(method));
    // Twenty days further each round, enough to change the longitude. Term and day that stay the
    // same therefore show that these boxes were not written.
    platform::Clock::advance(86400 * 20);
    w.Timer1_Timer();
    EXPECT_EQ(w.Text4->text(), "霜降 ") << method;
    EXPECT_EQ(w.Text5->text(), "15") << method;
    EXPECT_NE(w.Text1->text().toStdString(), platform::DoubleText(L)) << method;
  }
}

TEST_F(Form10Test, RegionButtonsChangeThePictureAndRemoveTheHandUntilTheNextTick) {
  Form10& w = Form10::Open();
  w.Timer1_Timer();
  ASSERT_EQ(w.Surface->strokes().size(), 1u);
  w.Command6->click();
  EXPECT_EQ(w.region(), OrganQiRegion::kHokkaido);
  // The new picture takes the old hand with it, and nothing draws another until the tick below.
  EXPECT_TRUE(w.Surface->strokes().empty());
  EXPECT_EQ(platform::BackColor(w.Command6), kChosen);
  EXPECT_EQ(platform::BackColor(w.Command4), kNotChosen);
  EXPECT_EQ(platform::BackColor(w.Command5), kNotChosen);
  w.Timer1_Timer();
  EXPECT_EQ(w.Surface->strokes().size(), 1u);
  w.Command5->click();
  EXPECT_EQ(w.region(), OrganQiRegion::kOkinawa);
  EXPECT_EQ(platform::BackColor(w.Command6), kNotChosen);
  // Mode switches leave the region alone.
  w.Command2->click();
  // Going to time lapse and back repaints the mode buttons and opens the pad, but must not touch
  // the region.
  w.Command1->click();
  EXPECT_EQ(w.region(), OrganQiRegion::kOkinawa);
}

TEST_F(Form10Test, TimeLapseTicksOnThePadAndKeepsTheLastMomentItCouldRead) {
  Form10& w = Form10::Open();
  w.Timer1_Timer();
  w.Command2->click();
  ASSERT_TRUE(w.Form11());
  EXPECT_TRUE(w.Form11()->isVisible());
  EXPECT_TRUE(w.Timer2.running());
  EXPECT_FALSE(w.Timer1.running());

  // The pad untouched: the moment it was filled at, second 0.
  w.Timer2_Timer();
  EXPECT_EQ(w.windowTitle(), "dremmock　2031年11月7日");
  // The clock stands at second 0, so dropping the seconds in the pad changes nothing and the
  // clock's longitude is still the expected one.
  const double L = charts::ChartLongitude({2031, 11, 7, 18, 0, 0});
  EXPECT_EQ(w.Text1->text().toStdString(), platform::DoubleText(L));
  EXPECT_EQ(w.Surface->strokes().size(), 1u) << "the pad's tick clears the clock's hand first";

  // These writes run the pad's carry rules. All three values are within range, so no other box
  // moves.
  w.Form11()->Text2->setText(QStringLiteral("2039"));
  w.Form11()->Text4->setText(QStringLiteral("5"));
  w.Form11()->Text5->setText(QStringLiteral("05"));
  w.Timer2_Timer();
  EXPECT_EQ(w.windowTitle(), "dremmock　2039年5月5日");
  EXPECT_EQ(w.Text4->text(), "穀雨");
  EXPECT_EQ(w.Text5->text(), "16");
  ASSERT_EQ(w.Surface->strokes().size(), 1u);
  // Copied as a value, because the next tick replaces the strokes.
  const QLineF hand = w.Surface->strokes()[0].twips;

  // A box that reads as no number: the tick keeps the last moment.
  w.Form11()->Text6->setText(QStringLiteral("x"));
  w.Timer2_Timer();
  EXPECT_EQ(w.windowTitle(), "dremmock　2039年5月5日");
  // An unchanged hand shows that the whole remembered moment was used, not just the date seen in
  // the caption.
  EXPECT_EQ(w.Surface->strokes()[0].twips, hand);

  // Back on the clock: the pad's last hand stays beside the clock's.
  w.Command1->click();
  EXPECT_TRUE(w.Form11()) << "the pad stays open";
  w.Timer1_Timer();
  // One hand left by the pad and one drawn by the clock make two.
  EXPECT_EQ(w.Surface->strokes().size(), 2u);
}

TEST_F(Form10Test, PadClosedByItsFrameIsRecreatedByTheNextTickFromTheClock) {
  Form10& w = Form10::Open();
  w.Command2->click();
  // Typed but not read by a tick, then lost with the pad. The clock is moved to 2032 below so that
  // the new pad's source is plain to see.
  w.Form11()->Text2->setText(QStringLiteral("1990"));
  w.Form11()->close();
  EXPECT_TRUE(w.Timer2.running()) << "the owner stays in time lapse";
  platform::Clock::setFixed(platform::CivilTime{2032, 1, 2, 3, 4, 5});
  w.Timer2_Timer();
  EXPECT_EQ(w.windowTitle(), "dremmock　2032年1月2日");
  ASSERT_TRUE(w.Form11());
  EXPECT_FALSE(w.Form11()->isVisible());
}

TEST_F(Form10Test, ClosingTheWindowClosesThePad) {
  // The second round also shows that Open builds a new window after the first was deleted.
  for (bool byLabel : {true, false}) {
    Form10& w = Form10::Open();
    w.Command2->click();
    QPointer<charts::TimePad> pad = w.Form11();
    ASSERT_TRUE(pad && pad->isVisible());
    // Emits the label's signal directly, which runs the connected handler just as a click would.
    if (byLabel) w.Label10->clicked();
    else w.close();  // the title bar's close box
    // Window and pad are deleted here, so w must not be used after this line.
    testsupport::ProcessEvents();
    EXPECT_FALSE(pad) << (byLabel ? "閉じる" : "close box");
    EXPECT_FALSE(Form10::current());
  }
}

// Where a picture of the window shows the middle of the hand last drawn, and whether it differs
// there from the chart beneath: the hand shows, uncovered.
bool HandShows(const QImage& shown, QPoint windowAt, const Form10& w) {
  // Strokes are kept in twips, so dividing by 15 gives pixels. At least one stroke must exist, as
  // back() on an empty list is undefined.
  const QPoint mid = (w.Surface->strokes().back().twips.pointAt(0.5) / 15).toPoint();
  // The surface's picture holds the chart without the hand. If the hand were missing, both pixels
  // would be the same chart colour.
  return shown.pixelColor(windowAt + w.Surface->mapTo(&w, mid)) != w.Surface->picture().toImage().pixelColor(mid);
}

TEST_F(Form10Test, Snapshot) {
  Form10& w = Form10::Open();
  w.Timer1_Timer();
  const QImage shown(testsupport::SaveSnapshot(&w, QStringLiteral("dremmock_form10")));
  EXPECT_EQ(shown.size(), QSize(platform::Twips(10500), platform::Twips(8280)));
  EXPECT_TRUE(HandShows(shown, QPoint(0, 0), w)) << "the clock's hand";
  // Changing the region removes the clock's hand, so the hand checked at the end can only be the
  // pad's.
  w.Command6->click();
  w.Command2->click();
  w.Form11()->Text2->setText(QStringLiteral("2024"));
  w.Form11()->Text4->setText(QStringLiteral("6"));
  w.Form11()->Text5->setText(QStringLiteral("21"));
  w.Timer2_Timer();
  // The chart with its pad, as a user sees the two windows.
  const QPixmap chart = w.grab();
  const QPixmap pad = w.Form11()->grab();
  // The pad is on top and the chart below it, with a gap of 8 pixels. The chart thus starts at 44
  // + 8 = 52, the offset given to HandShows at the end.
  QPixmap both(chart.width(), chart.height() + pad.height() + 8);
  both.fill(Qt::darkGray);
  QPainter painter(&both);
  painter.drawPixmap(0, 0, pad);
  painter.drawPixmap(0, pad.height() + 8, chart);
  // Painting has to finish before the pixmap is used as a brush.
  painter.end();
  // SaveSnapshot takes a widget, so the combined picture becomes the background of a plain one of
  // the same size.
  QWidget sheet;
  sheet.resize(both.size());
  sheet.setAutoFillBackground(true);
  QPalette palette;
  palette.setBrush(QPalette::Window, both);
  sheet.setPalette(palette);
  const QImage shownBoth(testsupport::SaveSnapshot(&sheet, QStringLiteral("dremmock_form10_pad")));
  // 6165 / 15 = 411 and 660 / 15 = 44 pixels.
  EXPECT_EQ(pad.size(), QSize(platform::Twips(6165), platform::Twips(660)));
  EXPECT_TRUE(HandShows(shownBoth, QPoint(0, pad.height() + 8), w)) << "the pad's hand";
}

}  // namespace
}  // namespace dremmock
