/*
 * Opens the splash window and ends it in each of its ways: the second timer tick, a click on the
 * frame, or a typed key. Each way must leave the main window visible and the splash deleted. Ticks
 * and key presses are handed over directly, with no event loop running.
 */
#include "realtime/splash.h"

#include "windowfixture.h"

#include <QKeyEvent>
#include <QPointer>

namespace {

class SplashTest : public HubWindowTest {
 protected:
  orrindel::frmSplash* openSplash() {
    auto* s = new orrindel::frmSplash;
    // Form_Load is called by hand after construction; the tests rely on the splash being visible
    // once it returns.
    s->Form_Load();
    splash_ = s;
    return s;
  }
  static void click(QWidget* w) { testsupport::Click(w, QPoint(w->width() / 2, w->height() / 2)); }
  void expectMainOpenAndSplashGone() {
    // Without an event loop a deleteLater would stay pending, so the deferred deletes are
    // delivered here before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(orrindel::MainForm::current(), nullptr);
    EXPECT_TRUE(orrindel::MainForm::current()->isVisible());
    EXPECT_TRUE(splash_.isNull());
  }
  // Frees a splash the test left open; if it has already gone, the pointer is null and delete does
  // nothing.
  ~SplashTest() override { delete splash_.data(); }

  // Turns null by itself when the window is destroyed, so it can be asked safely afterwards.
  QPointer<orrindel::frmSplash> splash_;
};

TEST_F(SplashTest, MainWindowOpensAtTheSecondTick) {
  orrindel::frmSplash* s = openSplash();
  EXPECT_TRUE(s->isVisible());
  s->Timer1_Timer();
  EXPECT_EQ(orrindel::MainForm::current(), nullptr);
  EXPECT_TRUE(s->isVisible());
  s->Timer1_Timer();
  expectMainOpenAndSplashGone();
  EXPECT_EQ(platform::settings::Read(QStringLiteral("oukei")), QStringLiteral("300")) << "the main window has loaded";
}

TEST_F(SplashTest, TimerTicksEverySecond) {
  orrindel::frmSplash* s = openSplash();
  EXPECT_EQ(s->Timer1.interval(), 1000);
  EXPECT_TRUE(s->Timer1.running());
}

TEST_F(SplashTest, AClickOnTheBlackFrameOpensTheMainWindowAtOnce) {
  orrindel::frmSplash* s = openSplash();
  click(s->productName);  // a caption has no click of its own and does not pass it on
  EXPECT_EQ(orrindel::MainForm::current(), nullptr);
  click(s->Frame1);
  expectMainOpenAndSplashGone();
}

TEST_F(SplashTest, ATypedKeyOpensTheMainWindowAtOnceButShiftDoesNot) {
  orrindel::frmSplash* s = openSplash();
  // Shift comes as a key press without text, while the A below carries "a".
  QKeyEvent shift(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
  QCoreApplication::sendEvent(s, &shift);
  EXPECT_EQ(orrindel::MainForm::current(), nullptr);
  QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
  QCoreApplication::sendEvent(s, &a);
  expectMainOpenAndSplashGone();
}

TEST_F(SplashTest, Snapshot) {
  orrindel::frmSplash* s = openSplash();
  EXPECT_FALSE(testsupport::SaveSnapshot(s, QStringLiteral("orrindel_splash")).isEmpty());
}

}  // namespace
