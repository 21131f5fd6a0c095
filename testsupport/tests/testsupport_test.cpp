#include "testsupport/testsupport.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace testsupport {
namespace {

// A widget of one colour, with a stroke of another when asked.
class Plate : public QWidget {
 public:
  explicit Plate(bool stroke) : stroke_(stroke) { resize(40, 30); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (stroke_) p.fillRect(10, 10, 5, 5, Qt::black);
  }

 private:
  bool stroke_;
};

void SnapFlat() {
  Plate plate(false);
  EXPECT_TRUE(SaveSnapshot(&plate, QStringLiteral("testsupport_flat")).isEmpty());
}

void SnapIntoAMissingFolder() {
  Plate plate(true);
  EXPECT_TRUE(SaveSnapshot(&plate, QStringLiteral("no such folder/testsupport_stroke")).isEmpty());
}

// A snapshot that shows nothing, or never reaches the folder, fails the test that took it.
TEST(Snapshots, APictureOfOneColourOrOneNotWrittenFailsTheTest) {
  EXPECT_NONFATAL_FAILURE(SnapFlat(), "shows nothing but one colour");
  EXPECT_NONFATAL_FAILURE(SnapIntoAMissingFolder(), "could not be written");
  Plate plate(true);
  const QString path = SaveSnapshot(&plate, QStringLiteral("testsupport_stroke"));
  ASSERT_TRUE(QFileInfo::exists(path));
  const QImage saved(path);
  EXPECT_EQ(saved.size(), QSize(40, 30));
  EXPECT_EQ(saved.pixelColor(12, 12), QColor(Qt::black));
}

}  // namespace
}  // namespace testsupport
