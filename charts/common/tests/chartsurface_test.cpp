/*
 * Checks how a computed tick reaches the widgets: hand strokes on the surface, window title,
 * longitude box and term boxes. The fixture builds one window with all the targets, and the tests
 * feed it hand-made views through ApplyChartTick or draw a hand directly. They cover which strokes
 * stay, which boxes are left alone, where the pixels fall and how little is repainted.
 */
#include "chartcommon/chartsurface.h"

#include "testsupport/testsupport.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace charts {
namespace {

ChartTickView View(TickSource source, double longitude, std::optional<ChartTerm> term = std::nullopt) {
  ChartTickView v;
  // Follows the same rule as ComputeChartTick, so a view made here clears exactly when a real one
  // would.
  v.clear = source == TickSource::kPad;
  v.caption = "chart　";
  v.longitude = longitude;
  v.longitudeText = std::to_string(longitude);
  v.term = std::move(term);
  return v;
}

// The surface and the boxes are children of window_, which deletes them, so the fixture frees
// nothing itself.
class ChartSurfaceTest : public ::testing::Test {
 protected:
  ChartSurfaceTest() {
    surface_ = new ChartSurface(&window_);
    surface_->setGeometry(0, 0, 700, 553);
    longitude_ = new QLineEdit(&window_);
    term_ = new QLineEdit(&window_);
    day_ = new QLineEdit(&window_);
    targets_ = {&window_, surface_, kDremmockHand, longitude_, term_, day_};
  }

  QWidget window_;
  ChartSurface* surface_;
  QLineEdit* longitude_;
  QLineEdit* term_;
  QLineEdit* day_;
  ChartTickTargets targets_;
};

TEST_F(ChartSurfaceTest, ClockTicksDrawOverAndPadTicksClearFirst) {
  ApplyChartTick(View(TickSource::kClock, 10), targets_);
  // At a radius of 2530 twips, 0.00001 degrees moves the tip by less than a thousandth of a twip,
  // so it counts as the same hand.
  ApplyChartTick(View(TickSource::kClock, 10.00001), targets_);
  EXPECT_EQ(surface_->strokes().size(), 1u) << "the same hand again adds nothing";
  ApplyChartTick(View(TickSource::kPad, 100), targets_);
  ASSERT_EQ(surface_->strokes().size(), 1u) << "the pad's tick shows only its own hand";
  ApplyChartTick(View(TickSource::kClock, 10), targets_);
  EXPECT_EQ(surface_->strokes().size(), 2u) << "back on the clock, the pad's last hand stays beside it";
  surface_->setPicture([](qreal) { return QImage(); });
  EXPECT_TRUE(surface_->strokes().empty()) << "a new picture removes what was drawn";
  EXPECT_EQ(window_.windowTitle(), "chart　");
}

TEST_F(ChartSurfaceTest, TermBoxesAreWrittenOnlyWhenTheTickHasATerm) {
  term_->setText(QStringLiteral("before"));
  term_->setToolTip(QStringLiteral("tip"));
  day_->setText(QStringLiteral("7"));
  // This view has no term at all, unlike the next one, whose term has an empty day that must be
  // written.
  ApplyChartTick(View(TickSource::kClock, 50), targets_);
  EXPECT_EQ(term_->text(), "before");
  EXPECT_EQ(day_->text(), "7");
  ApplyChartTick(View(TickSource::kClock, 50, ChartTerm{"立夏", std::nullopt, ""}), targets_);
  EXPECT_EQ(term_->text(), "立夏");
  EXPECT_EQ(term_->toolTip(), "tip") << "the day-based method leaves the tooltip";
  EXPECT_EQ(day_->text(), "") << "no ladder row: the day box empties";
  ApplyChartTick(View(TickSource::kClock, 50, ChartTerm{"立夏", "立夏：…", "6"}), targets_);
  EXPECT_EQ(term_->toolTip(), "立夏：…");
  EXPECT_EQ(day_->text(), "6");
  EXPECT_EQ(longitude_->text().toStdString(), std::to_string(50.0));
}

TEST_F(ChartSurfaceTest, HandIsDrawnInTwipsOverThePictureAtTheSurfacesRatio) {
  qreal asked = 0;
  surface_->setPicture([&asked](qreal ratio) {
    asked = ratio;
    // The image holds ratio times as many pixels but still covers 700 by 553 units, so the
    // positions below hold at any screen scaling.
    QImage image(QSize(700, 553) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    return image;
  });
  surface_->drawHand(kDremmockHand, 90);
  const QImage shot = surface_->grab().toImage();
  EXPECT_EQ(asked, surface_->devicePixelRatioF());
  // From (330, 266.7) up to (330, 98) pixels.
  EXPECT_EQ(shot.pixelColor(330, 180), QColor(0, 0, 255));
  // Eight pixels beyond the tip; the next check is ten pixels to the side of the hand.
  EXPECT_EQ(shot.pixelColor(330, 90), QColor(Qt::white)) << "the hand ends at its length";
  EXPECT_EQ(shot.pixelColor(340, 180), QColor(Qt::white));
}

// A tick that draws the hand that shows repaints nothing, whether it clears first or draws
// over; a hand that moved repaints only the rectangle the old and the new hand cover.
TEST_F(ChartSurfaceTest, ATickRepaintsOnlyWhereTheHandMoved) {
  // The boxes below the surface: a box whose text changes repaints what lies under it.
  window_.resize(700, 600);
  for (QLineEdit* box : {longitude_, term_, day_}) box->move(0, 560);
  window_.show();
  ApplyChartTick(View(TickSource::kPad, 90), targets_);  // from (330, 266.7) up to (330, 98) pixels
  testsupport::SettlePainting();
  // Counting starts once the first painting has settled, so the window's opening is not taken for
  // a repaint by the ticks.
  testsupport::PaintCounter counter(&window_);
  ApplyChartTick(View(TickSource::kPad, 90.00001), targets_);
  ApplyChartTick(View(TickSource::kClock, 90.00002), targets_);
  testsupport::SettlePainting();
  EXPECT_TRUE(counter.region(surface_).isEmpty());

  ApplyChartTick(View(TickSource::kPad, 180), targets_);  // to (498.7, 266.7)
  testsupport::SettlePainting();
  // The rectangle spans x 320 to 509 and y 90 to 274, which is both hands with a margin of some
  // eight pixels or more.
  EXPECT_TRUE((counter.region(surface_) - QRect(320, 90, 190, 185)).isEmpty());
  EXPECT_TRUE(counter.region(surface_).contains(QPoint(330, 180))) << "where the old hand was";
  EXPECT_TRUE(counter.region(surface_).contains(QPoint(420, 267))) << "where the new one is";
}

}  // namespace
}  // namespace charts
