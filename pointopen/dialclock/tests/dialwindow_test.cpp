#include "dialclock/dialwindow.h"

#include "dialclock/testing.h"

#include <gtest/gtest.h>

namespace {

dialclock::DialWindowSetup Setup() {
  dialclock::DialWindowSetup s;
  s.carrier = &charts::carriers::kPellidra;
  s.title = "probe ";
  return s;
}

// A dial window with no dial and no figure of its own: the hand alone.
class Probe : public dialclock::DialWindow {
 public:
  Probe() : DialWindow(Setup()) {}
  QImage FigurePicture(int, qreal) const override { return QImage(); }

 protected:
  void ShowTick(const dialclock::ClockTick&) override {}
};

using DialWindowTest = dialclock::testing::WindowTest<Probe>;

// The hand moves a twip in eight seconds: a tick that draws the hand that shows repaints
// nothing, and one that moved it repaints only the rectangle the old and the new hand cover.
TEST_F(DialWindowTest, ATickRepaintsOnlyWhereTheHandMoved) {
  w->show();
  w->Timer1_Timer();  // noon: from (173.3, 238.7) straight up to (173.3, 128.7) pixels
  testsupport::SettlePainting();
  testsupport::PaintCounter counter(w);
  w->Timer1_Timer();
  platform::Clock::advance(1);
  w->Timer1_Timer();
  testsupport::SettlePainting();
  EXPECT_TRUE(counter.region(w->Surface).isEmpty());

  platform::Clock::advance(29);  // the hand's end 3.6 twips to the right
  w->Timer1_Timer();
  testsupport::SettlePainting();
  EXPECT_TRUE((counter.region(w->Surface) - QRect(165, 120, 17, 125)).isEmpty());
  EXPECT_TRUE(counter.region(w->Surface).contains(QPoint(173, 184)));
}

}  // namespace
