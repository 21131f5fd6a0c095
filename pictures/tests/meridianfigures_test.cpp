#include "pictures/meridianfigures.h"

#include "picturesheet.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

const QStringList kFlow = {"手太陰肺経", "手陽明大腸経", "足陽明胃経", "足太陰脾経", "手少陰心経", "手太陽小腸経",
                           "足太陽膀胱経", "足少陰腎経", "手厥陰心包経", "手少陽三焦経", "足少陽胆経", "足厥陰肝経"};

bool CourseGreen(const QColor& c) { return c.green() > 120 && c.red() < 60 && c.blue() < 90; }

// The box round the green of the course, in pixels of the picture.
QRect Course(const QImage& image) {
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (CourseGreen(image.pixelColor(x, y))) box |= QRect(x, y, 1, 1);
  return box;
}

// The hand meridians keep to the arms, the chest, the neck and the head and reach the
// fingers; the foot meridians reach the toes. Every course is drawn on both sides.
TEST(MeridianFigurePicture, EachCourseRunsOnItsLimb) {
  for (const QString& name : kFlow) {
    SCOPED_TRACE(name.toStdString());
    const QRect course = Course(pictures::MeridianFigurePicture(name));
    ASSERT_FALSE(course.isEmpty());
    if (name.startsWith(QStringLiteral("手"))) {
      EXPECT_GT(course.bottom(), 305);
      EXPECT_LT(course.bottom(), 335);
      EXPECT_LT(course.left(), 72) << "reaches the hand";
    } else {
      EXPECT_GT(course.bottom(), 505);
    }
    EXPECT_NEAR(course.left() + course.right(), 300, 4) << "mirrored on both sides";
  }
  EXPECT_TRUE(Course(pictures::MeridianFigurePicture(QStringLiteral("督脈"))).isEmpty());
}

// The three yang meridians of the back are seen from behind (the hair over the head).
TEST(MeridianFigurePicture, BackMeridiansSeenFromBehind) {
  for (const QString& name : kFlow) {
    const bool back = name == QStringLiteral("手太陽小腸経") || name == QStringLiteral("足太陽膀胱経") ||
                      name == QStringLiteral("手少陽三焦経");
    const QColor crown = pictures::MeridianFigurePicture(name).pixelColor(160, 40);
    EXPECT_EQ(crown.lightness() < 100, back) << name.toStdString();
  }
}

// The branch-method figure marks the point to sedate in red on the flowing meridian and the
// point to tonify on the previous one; the 寅 row: 尺沢 on the lung meridian at the elbow and
// 曲泉 of the liver meridian at the inside of the knee, away from the lung's course.
TEST(MeridianFigurePicture, BranchMethodMarksItsTwoPoints) {
  const QString lung = kFlow[0];
  const QImage plain = pictures::MeridianFigurePicture(lung);
  const QImage marked = pictures::BranchMethodFigurePicture(lung, {QStringLiteral("尺沢(合水)"), QStringLiteral("曲泉")});
  for (const QPoint elbow : {QPoint(80, 203), QPoint(220, 203)})
    EXPECT_EQ(HueOf(marked.pixelColor(elbow)), "red") << elbow.x();
  for (const QPoint knee : {QPoint(140, 398), QPoint(159, 398)}) {
    EXPECT_EQ(HueOf(plain.pixelColor(knee)), "other") << "skin at " << knee.x();
    EXPECT_EQ(HueOf(marked.pixelColor(knee)), "green") << knee.x();
  }
  const QImage unknown = pictures::BranchMethodFigurePicture(lung, {QStringLiteral("なし"), QString()});
  EXPECT_EQ(unknown, plain) << "unknown points are not marked";
}

TEST(MeridianFigurePicture, DrawnAtTheScreensDensity) {
  const QImage image = pictures::MeridianFigurePicture(kFlow[0], 2.0);
  EXPECT_EQ(image.size(), pictures::kMeridianFigureSize * 2);
  EXPECT_EQ(image.deviceIndependentSize(), QSizeF(pictures::kMeridianFigureSize));
}

TEST(MeridianFigurePicture, SheetSnapshots) {
  const QSize size = pictures::kMeridianFigureSize;
  const QStringList sedation = {"尺沢", "二間", "厲兌", "商丘", "神門", "小海", "束骨", "湧泉", "大陵", "天井", "陽輔", "行間"};
  const QStringList tonification = {"曲泉", "太淵", "曲池", "解谿", "大都", "少衝",
                                    "後谿", "至陰", "復溜", "中衝", "中渚", "侠谿"};
  for (const bool branch : {false, true}) {
    QImage sheet(6 * size.width(), 2 * size.height(), QImage::Format_RGB32);
    sheet.fill(Qt::darkGray);
    {
      QPainter p(&sheet);
      for (int i = 0; i < kFlow.size(); ++i) {
        const QImage figure =
            branch ? pictures::BranchMethodFigurePicture(kFlow[i], {sedation[i], tonification[i]})
                   : pictures::MeridianFigurePicture(kFlow[i]);
        p.drawImage(QPoint((i % 6) * size.width(), (i / 6) * size.height()), figure);
      }
    }
    EXPECT_FALSE(SavePictureSnapshot(sheet, branch ? QStringLiteral("pictures_meridian_figures_branch")
                                                   : QStringLiteral("pictures_meridian_figures"))
                     .isEmpty());
  }
}

}  // namespace
