/*
 * Drives the real window through its public widgets and checks three things: the layout of picture
 * and label, redrawing for a screen of another pixel ratio, and which clicks close it. Each test
 * gets its window from open(), and closed() tells whether it has been destroyed. The positions
 * used for clicks and pixels are in window pixels, unless they are taken relative to the label or
 * the picture.
 */
#include "umberlit/form1.h"

#include "pictures/mansions.h"
#include "platform/look.h"
#include "testsupport/testsupport.h"

#include <QCoreApplication>
#include <QPointer>

#include <gtest/gtest.h>

namespace {

// The window deletes itself on closing, which sets the QPointer to null. The destructor therefore
// frees a window still open and does nothing for one already closed.
class UmberlitTest : public ::testing::Test {
 protected:
  umberlit::Form1& open() {
    window_ = new umberlit::Form1;
    window_->show();
    return *window_;
  }
  bool closed() {
    // Closing only posts the deletion, so it has to be delivered here before the pointer can tell
    // anything.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return window_.isNull();
  }
  ~UmberlitTest() override { delete window_.data(); }

  QPointer<umberlit::Form1> window_;
};

// The picture's own title bar lies above the window, and the clear label lies exactly over
// the 閉じる button the picture draws, which shows through it.
TEST_F(UmberlitTest, PictureSitsAboveTheWindowAndTheLabelCoversItsCloseButton) {
  umberlit::Form1& w = open();
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Form1"));
  EXPECT_EQ(w.size(), QSize(platform::Twips(5955), platform::Twips(5715)));
  EXPECT_EQ(w.minimumSize(), w.maximumSize()) << "a fixed border";
  EXPECT_FALSE(w.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

  EXPECT_EQ(w.Image1->geometry(), platform::TwipsRect(-135, -360, 6195, 6150));
  EXPECT_EQ(w.Image1->picture().deviceIndependentSize().toSize(), pictures::kMansionChartSize);
  EXPECT_EQ(w.Label1->text(), QString());
  EXPECT_TRUE(w.Label1->transparent());
  EXPECT_EQ(w.Label1->parentWidget(), w.Image1);
  EXPECT_EQ(w.Label1->geometry(), pictures::kMansionCloseButton);
  const QPoint label = w.Label1->mapTo(&w, QPoint(0, 0));
  EXPECT_EQ(w.childAt(label + QPoint(20, 10)), w.Label1) << "the label, above the picture, takes the click";

  const QImage shown = w.grab().toImage();
  EXPECT_EQ(shown.pixel(label + QPoint(3, 3)), qRgb(0xC0, 0xC0, 0xC0)) << "the button shows through";
  // The picture starts 135 twips left of the window and 360 above it, which at 15 twips a pixel
  // makes the window's corner the picture's pixel (9, 24).
  EXPECT_EQ(shown.pixel(0, 0), pictures::MansionChartPicture(pictures::kMansionChartSize).pixel(9, 24));
}

// Dragged onto a high-dpi screen, the window shows its picture drawn with that screen's pixels.
TEST_F(UmberlitTest, ThePictureIsDrawnForTheScreenTheWindowIsOn) {
  umberlit::Form1& w = open();
  testsupport::MoveToSharpScreen(&w);
  EXPECT_EQ(testsupport::PicturesNotAtRatio(&w, testsupport::kSharpRatio), QStringList());
  EXPECT_EQ(w.Image1->picture().size(), pictures::kMansionChartSize * 2);
  EXPECT_EQ(w.Image1->picture().deviceIndependentSize().toSize(), pictures::kMansionChartSize);
}

TEST_F(UmberlitTest, OnlyTheLabelOverTheCloseButtonEndsTheProgram) {
  umberlit::Form1& w = open();
  // The drawn mode buttons, the ring and the window's edge do nothing.
  for (const QPoint at : {QPoint(40, 10), QPoint(200, 220), QPoint(390, 370)}) {
    // Subtracting the picture's negative position turns a window point into a picture point: (40,
    // 10) becomes (49, 34).
    testsupport::Click(w.Image1, at - w.Image1->pos());
    testsupport::Click(&w, at);
    EXPECT_FALSE(closed()) << at.x() << "," << at.y();
  }
  testsupport::Click(w.Label1, QPoint(20, 10));
  EXPECT_TRUE(closed());
}

TEST_F(UmberlitTest, Snapshot) {
  umberlit::Form1& w = open();
  EXPECT_FALSE(testsupport::SaveSnapshot(&w, QStringLiteral("umberlit")).isEmpty());
}

}  // namespace
