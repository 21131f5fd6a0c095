#pragma once

// A picture chart's window under test: an empty program folder of its own, a fixed clock,
// the window created, loaded and shown; taken down with its pad after the test.

#include "chartcommon/charttick.h"
#include "picturechart/picturechart.h"
#include "platform/desktop.h"
#include "platform/look.h"
#include "testsupport/testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPointer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

inline const QColor kChosen = platform::VbColor(0xC0FFFF);
inline const QColor kNotChosen = platform::VbColor(0xC0C0C0);
// The system's button face, read once the application exists.
inline QColor StandardFace() { return platform::VbColor(platform::kButtonFace); }

template <class Form>
class PictureChartTest : public ::testing::Test {
 protected:
  PictureChartTest() { platform::SetProgramFolder(folder_.path()); }
  ~PictureChartTest() override {
    delete window_.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::SetProgramFolder(QString());
  }

  Form& open(const platform::CivilTime& at = {2024, 5, 6, 14, 30, 0}) {
    clock_ = std::make_unique<testsupport::FixedClock>(at);
    window_ = new Form;
    window_->Form_Load();
    window_->show();
    return *window_;
  }
  // Whether the window (and with it its pad) is gone.
  bool closed() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return window_.isNull();
  }

  // A picture file of one colour in the program folder.
  void writePicture(const QString& name, const QSize& size, const QColor& colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(QDir(folder_.path()).filePath(name), "BMP"));
  }
  void writeGarbage(const QString& name) {
    QFile file(QDir(folder_.path()).filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("no picture at all");
  }

  // What Picture1 shows at a point, hand included.
  static QColor shown(const charts::PictureChart& w, const QPoint& at) {
    return w.Picture1->grab().toImage().pixelColor(at);
  }

  // The tick's hand must be the one line from the centre (cx, cy) of length r towards L in
  // the colour and width given, in twips of the picture.
  static void expectOneHand(const charts::PictureChart& w, double cx, double cy, double r, double longitude,
                            const QColor& colour, const char* when) {
    const auto& strokes = w.Picture1->strokes();
    ASSERT_EQ(strokes.size(), 1u) << when;
    const double a = longitude * 3.14159265358979323846 / 180.0;
    EXPECT_NEAR(strokes[0].twips.x1(), cx, 1e-9) << when;
    EXPECT_NEAR(strokes[0].twips.y1(), cy, 1e-9) << when;
    EXPECT_NEAR(strokes[0].twips.x2(), cx - r * std::cos(a), 1e-6) << when;
    EXPECT_NEAR(strokes[0].twips.y2(), cy - r * std::sin(a), 1e-6) << when;
    EXPECT_EQ(strokes[0].colour, colour) << when;
    EXPECT_EQ(strokes[0].width, 2) << when;
  }

  QTemporaryDir folder_;
  testsupport::Recorders recorders_;
  std::unique_ptr<testsupport::FixedClock> clock_;
  QPointer<Form> window_;
};
