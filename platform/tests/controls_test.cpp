#include "platform/controls.h"

#include "platform/look.h"
#include "testsupport/testsupport.h"

#include <QLineEdit>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

// A long text written into a narrow box shows its beginning, as a text box shows it, also
// when the program writes the same text again (a tick whose value did not change).
TEST(TextBox, ProgramWritesShowTheTextFromItsFirstCharacter) {
  QWidget window;
  QLineEdit* box = MakeTextBox(&window, QStringLiteral("Text6"), 0, 0, 600, 225,
                               JapaneseFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));
  window.show();
  const QString longitude = QStringLiteral("46.1790724563921");
  for (int write = 0; write < 3; ++write) {
    box->setText(longitude);
    EXPECT_EQ(box->cursorPosition(), 0) << "write " << write;
  }
  box->setText(QStringLiteral("359.999999999999"));
  EXPECT_EQ(box->cursorPosition(), 0);
}

// A picture for a high-dpi screen is drawn with that many more pixels, marked with the
// ratio, so that it takes the same room on the screen as at 1x.
TEST(Pictures, DrawnAtTheScreensPixelRatio) {
  struct Case {
    double ratio;
    QSize pixels;
  };
  const Case cases[] = {{1, {40, 30}}, {2, {80, 60}}, {1.5, {60, 45}}, {0, {40, 30}}};
  for (const Case& c : cases) {
    std::vector<QSize> asked;
    const QPixmap p = PictureAtRatio(c.ratio, QSize(40, 30), [&asked](const QSize& s) {
      asked.push_back(s);
      QImage image(s, QImage::Format_RGB32);
      image.fill(Qt::white);
      return image;
    });
    EXPECT_EQ(asked, std::vector<QSize>{c.pixels}) << c.ratio;
    EXPECT_EQ(p.size(), c.pixels) << c.ratio;
    EXPECT_EQ(p.deviceIndependentSize(), QSizeF(40, 30)) << c.ratio;
  }
  EXPECT_TRUE(PictureAtRatio(2, QSize(0, 30), [](const QSize& s) { return QImage(s, QImage::Format_RGB32); }).isNull());
}

// A 2x picture in a picture box covers the box as a 1x one does: the picture's right
// half lands on the box's right half, not beyond it.
TEST(Pictures, APictureBoxShowsASharpPictureAtItsOwnSize) {
  PictureBox box;
  box.setBorder(false);
  box.resize(40, 30);
  box.setPicture(PictureAtRatio(2, box.size(), [](const QSize& s) {
    QImage image(s, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter(&image).fillRect(QRect(s.width() / 2, 0, s.width() / 2, s.height()), Qt::white);
    return image;
  }));
  const QImage shown = box.grab().toImage();
  EXPECT_EQ(shown.pixelColor(10, 15), QColor(Qt::black));
  EXPECT_EQ(shown.pixelColor(30, 15), QColor(Qt::white));
}

// Every way a box is given a drawn picture keeps the drawing, so that a window dragged onto a
// screen of another ratio shows its pictures drawn for that screen; a picture given as it is
// (a loaded file) stays as it is, and a copy of a drawn picture follows like its source.
TEST(Pictures, DrawnPicturesFollowTheirWindowToAScreenOfAnotherRatio) {
  QWidget window;
  window.resize(200, 100);
  int drawings = 0;
  const auto white = [&drawings](const QSize& pixels) {
    ++drawings;
    QImage image(pixels, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
  };
  const auto box = [&window](const char* name) {
    PictureBox* b = MakePictureBox(&window, QString::fromLatin1(name), 0, 0, 600, 450, Qt::black);
    return b;
  };
  PictureBox* atBoxSize = box("atBoxSize");
  atBoxSize->drawPicture(white);
  PictureBox* ownSize = box("ownSize");
  ownSize->drawPicture(QSize(30, 20), white);
  PictureBox* forRatio = box("forRatio");
  forRatio->drawRatioPicture([&white](qreal ratio) {
    QImage image = white((QSizeF(16, 8) * ratio).toSize());
    image.setDevicePixelRatio(ratio);
    return image;
  });
  PictureBox* hiddenSource = box("hiddenSource");
  hiddenSource->drawPicture(white);
  hiddenSource->hide();
  PictureBox* copy = box("copy");
  copy->showPictureOf(*hiddenSource);
  PictureBox* loaded = box("loaded");
  loaded->setPicture(QPixmap::fromImage(white(QSize(10, 10))));
  window.show();
  ASSERT_EQ(testsupport::PicturesNotAtRatio(&window, 1), QStringList());

  testsupport::MoveToSharpScreen(&window);
  ASSERT_EQ(window.devicePixelRatioF(), testsupport::kSharpRatio);
  EXPECT_EQ(testsupport::PicturesNotAtRatio(&window, 2), QStringList{"loaded"});
  EXPECT_EQ(atBoxSize->picture().size(), QSize(80, 60));
  EXPECT_EQ(ownSize->picture().size(), QSize(60, 40));
  EXPECT_EQ(forRatio->picture().size(), QSize(32, 16));
  EXPECT_EQ(copy->picture().size(), QSize(80, 60));
  EXPECT_EQ(loaded->picture().size(), QSize(10, 10));
  const int drawn = drawings;
  window.grab();
  EXPECT_EQ(drawings, drawn) << "a repaint on the same screen draws nothing again";

  testsupport::MoveToPlainScreen(&window);
  EXPECT_EQ(testsupport::PicturesNotAtRatio(&window, 1), QStringList());
  EXPECT_EQ(atBoxSize->picture().size(), QSize(40, 30));

  loaded->showPictureOf(*ownSize);
  ownSize->setPicture(QPixmap());
  testsupport::MoveToSharpScreen(&window);
  EXPECT_EQ(loaded->picture().size(), QSize(60, 40)) << "a copy keeps its drawing after its source changed";
  EXPECT_TRUE(ownSize->picture().isNull()) << "a picture given as it is ends the drawing";
}

}  // namespace
}  // namespace platform
