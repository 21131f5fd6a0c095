#include "pictures/vesselbody.h"

#include "testsupport/testsupport.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

const QStringList kNames = {"督脈", "任脈", "陽維脈", "陰維脈", "陽蹻脈", "陰蹻脈", "衝脈", "帯脈"};

// The box round the green of the course, in pixels of the picture.
QRect Course(const QImage& image) {
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.green() > 120 && c.red() < 60 && c.blue() < 90) box |= QRect(x, y, 1, 1);
    }
  return box;
}

// Where each vessel runs: the two of the middle line stay on it, the belt stays at the
// waist, the ones from the ankles reach the head, the rest run from the leg to the trunk.
TEST(VesselBodyPicture, EachCourseRunsWhereTheVesselDoes) {
  struct Case {
    const char* name;
    QRect within;  // the course lies inside
    int topAbove;  // and reaches above this line
  };
  const Case cases[] = {
      {"督脈", QRect(140, 20, 21, 300), 40},   {"任脈", QRect(140, 75, 21, 245), 95},
      {"帯脈", QRect(100, 240, 101, 40), 260}, {"陽蹻脈", QRect(90, 20, 121, 480), 40},
      {"陰蹻脈", QRect(120, 45, 61, 455), 60}, {"陽維脈", QRect(85, 25, 131, 480), 50},
      {"陰維脈", QRect(110, 85, 81, 360), 100}, {"衝脈", QRect(125, 75, 51, 225), 95},
  };
  for (const Case& c : cases) {
    const QRect course = Course(pictures::VesselBodyPicture(QString::fromUtf8(c.name)));
    ASSERT_FALSE(course.isEmpty()) << c.name;
    EXPECT_TRUE(c.within.contains(course)) << c.name << ": " << course.x() << "," << course.y() << " "
                                           << course.width() << "x" << course.height();
    EXPECT_LT(course.top(), c.topAbove) << c.name;
  }
  EXPECT_TRUE(Course(pictures::VesselBodyPicture(QStringLiteral("経脈"))).isEmpty());
}

TEST(VesselBodyPicture, DrawnAtTheScreensDensity) {
  const QImage image = pictures::VesselBodyPicture(kNames[0], 2.0);
  EXPECT_EQ(image.size(), pictures::kVesselBodySize * 2);
  EXPECT_EQ(image.deviceIndependentSize(), QSizeF(pictures::kVesselBodySize));
  for (int i = 1; i < kNames.size(); ++i)
    EXPECT_NE(pictures::VesselBodyPicture(kNames[i]), pictures::VesselBodyPicture(kNames[i - 1])) << i;
}

TEST(VesselBodyPicture, SheetSnapshot) {
  const QSize size = pictures::kVesselBodySize;
  QPixmap sheet(4 * size.width(), 2 * size.height());
  sheet.fill(Qt::darkGray);
  {
    QPainter p(&sheet);
    for (int i = 0; i < kNames.size(); ++i)
      p.drawImage(QPoint((i % 4) * size.width(), (i / 4) * size.height()), pictures::VesselBodyPicture(kNames[i]));
  }
  QLabel label;
  label.setPixmap(sheet);
  label.resize(sheet.size());
  EXPECT_FALSE(testsupport::SaveSnapshot(&label, QStringLiteral("pictures_vessel_bodies")).isEmpty());
}

}  // namespace
