/*
 * Opens the real window and checks its look, its picture at normal and doubled pixel ratio, and
 * that clicks close it. The fixture follows the window through a QPointer, which becomes null when
 * the window deletes itself, so closing can be seen without touching a dead object.
 */
#include "loftmire/form1.h"

#include "pictures/windpalaces.h"
#include "platform/look.h"
#include "testsupport/testsupport.h"

#include <QCoreApplication>
#include <QPointer>

#include <gtest/gtest.h>

namespace {

class LoftmireTest : public ::testing::Test {
 protected:
  loftmire::Form1& open() {
    window_ = new loftmire::Form1;
    window_->show();
    return *window_;
  }
  bool closed() {
    // Closing only queues the deletion. Without an event loop running, the queued deletes must be
    // sent by hand before the pointer can turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return window_.isNull();
  }
  // Deletes a window the test left open; after a click has closed it the pointer is null and this
  // does nothing.
  ~LoftmireTest() override { delete window_.data(); }

  QPointer<loftmire::Form1> window_;
};

TEST_F(LoftmireTest, WindowShowsThePictureUnderItsCloseLabel) {
  loftmire::Form1& w = open();
  EXPECT_EQ(w.windowTitle(), QStringLiteral("wendrake"));
  EXPECT_EQ(w.size(), QSize(platform::Twips(7455), platform::Twips(6510)));
  // A window of fixed size would have equal minimum and maximum.
  EXPECT_NE(w.minimumSize(), w.maximumSize()) << "a sizeable border";
  EXPECT_FALSE(w.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

  EXPECT_EQ(w.Label1->text(), QStringLiteral("閉じる"));
  EXPECT_EQ(w.Label1->geometry(), platform::TwipsRect(6465, 6015, 840, 390));
  EXPECT_EQ(platform::BackColor(w.Label1), platform::VbColor(0x800000));
  EXPECT_EQ(w.Label1->palette().color(QPalette::WindowText), platform::VbColor(0x00FFFF));
  // The form asks for ＭＳ Ｐ明朝; the font helper supplies this family in its place.
  EXPECT_EQ(w.Label1->font().family(), QStringLiteral("IPAPMincho"));
  EXPECT_DOUBLE_EQ(w.Label1->font().pointSizeF(), 14.25);

  // The picture lies at the window's top left at its stored size.
  EXPECT_EQ(w.picture().deviceIndependentSize().toSize(), pictures::kWindPalaceSize);
  const QImage shown = w.grab().toImage();
  const QImage stored = pictures::WindPalacePicture(pictures::kWindPalaceSize);
  for (const QPoint at : {QPoint(250, 220), QPoint(250, 30), QPoint(60, 220), QPoint(20, 420)})
    EXPECT_EQ(shown.pixel(at), stored.pixel(at)) << at.x() << "," << at.y();
}

// Dragged onto a high-dpi screen, the window paints its picture drawn with that screen's pixels.
TEST_F(LoftmireTest, ThePictureIsDrawnForTheScreenTheWindowIsOn) {
  loftmire::Form1& w = open();
  testsupport::MoveToSharpScreen(&w);
  // Grabbing forces a paint, and the paint is what notices the new ratio and draws the picture
  // again.
  w.grab();
  // Twice the pixels each way, while the size in window units below stays the same.
  EXPECT_EQ(w.picture().size(), pictures::kWindPalaceSize * 2);
  EXPECT_EQ(w.picture().deviceIndependentSize().toSize(), pictures::kWindPalaceSize);
}

TEST_F(LoftmireTest, ClickOnTheLabelOrAnywhereOnTheWindowEndsTheProgram) {
  // Points are relative to the widget clicked, so {10, 10} is inside the label, not the window's
  // corner.
  struct Case {
    const char* where;
    bool onLabel;
    QPoint at;
  };
  for (const Case& c : {Case{"the close label", true, {10, 10}}, Case{"the middle palace", false, {250, 220}},
                        Case{"the field below the octagon", false, {30, 420}}}) {
    // Each round needs a new window, as the click destroys the last one.
    loftmire::Form1& w = open();
    testsupport::Click(c.onLabel ? static_cast<QWidget*>(w.Label1) : &w, c.at);
    EXPECT_TRUE(closed()) << c.where;
  }
}

TEST_F(LoftmireTest, Snapshot) {
  loftmire::Form1& w = open();
  // Only checks that a snapshot was saved; its content isn't compared here.
  EXPECT_FALSE(testsupport::SaveSnapshot(&w, QStringLiteral("loftmire")).isEmpty());
}

}  // namespace
