/*
 * Draws the vessel names at ratios 1 and 2 and judges them by their pixels: the box round
 * everything not white shows whether a name is whole and large enough, and a count of dark pixels
 * whether its strokes are solid. A last sheet shows the names at both ratios for people to look
 * at.
 */
#include "pictures/vessels.h"

#include "testsupport/testsupport.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

const QStringList kNames = {"督脈", "任脈", "陽維脈", "陰維脈", "陽蹻脈", "陰蹻脈", "衝脈", "帯脈"};

// The ink of a picture: the box around its pixels that are not white, in device pixels.
QRect Ink(const QImage& image) {
  // Starts null and stays so on an all-white picture; contains() is false for a null box, so a
  // lost name fails the callers' checks.
  QRect ink;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != qRgb(255, 255, 255)) ink |= QRect(x, y, 1, 1);
  return ink;
}

TEST(VesselNamePicture, BlackNameWholeOnWhiteAtTheScreensDensity) {
  for (qreal dpr : {1.0, 2.0}) {
    for (const QString& name : kNames) {
      const QImage image = pictures::VesselNamePicture(name, dpr);
      const std::string what = name.toStdString() + " at " + std::to_string(dpr);
      EXPECT_EQ(image.size(), pictures::kVesselNameSize * dpr) << what;
      EXPECT_EQ(image.deviceIndependentSize(), QSizeF(pictures::kVesselNameSize)) << what;
      const QRect ink = Ink(image);
      // The name stands whole inside the picture, neither touching an edge nor lost.
      EXPECT_TRUE(QRect(1, 1, image.width() - 2, image.height() - 2).contains(ink)) << what;
      EXPECT_GT(ink.width(), image.width() / 2) << what;
      // Its strokes are black, not grey.
      int black = 0;
      for (int y = ink.top(); y <= ink.bottom(); ++y)
        for (int x = ink.left(); x <= ink.right(); ++x) black += qGray(image.pixel(x, y)) < 40;
      // The least count grows with the area: 10 pixels at ratio 1, 40 at ratio 2.
      EXPECT_GT(black, 10 * dpr * dpr) << what;
    }
  }
  // These two names differ in their first character alone, so a drawing that lost it would be
  // caught here.
  EXPECT_NE(pictures::VesselNamePicture(kNames[2]), pictures::VesselNamePicture(kNames[3]));
}

TEST(VesselNamePicture, TagOfTheEightVesselProgramsHoldsTheNameWhole) {
  for (qreal dpr : {1.0, 2.0}) {
    const QImage image = pictures::VesselNamePicture(kNames[4], pictures::kVesselTagSize, dpr);
    EXPECT_EQ(image.size(), pictures::kVesselTagSize * dpr);
    EXPECT_EQ(image.deviceIndependentSize(), QSizeF(pictures::kVesselTagSize));
    const QRect ink = Ink(image);
    EXPECT_TRUE(QRect(1, 1, image.width() - 2, image.height() - 2).contains(ink)) << dpr;
    EXPECT_GT(ink.height(), image.height() / 2) << dpr;
  }
}

TEST(VesselNamePicture, SheetSnapshot) {
  QPixmap sheet(4 * 70, 2 * 30 + 2 * 50);
  sheet.fill(Qt::darkGray);
  {
    QPainter p(&sheet);
    for (int i = 0; i < kNames.size(); ++i) {
      // Ratio 1 fills the rows at y 5 and 35, ratio 2 those at 65 and 115; index 5 lands at x 75
      // in the second row of each.
      p.drawImage(QPoint(5 + 70 * (i % 4), 5 + 30 * (i / 4)), pictures::VesselNamePicture(kNames[i]));
      p.drawImage(QPoint(5 + 70 * (i % 4), 65 + 50 * (i / 4)), pictures::VesselNamePicture(kNames[i], 2.0));
    }
  }
  QLabel label;
  label.setPixmap(sheet);
  label.resize(sheet.size());
  EXPECT_FALSE(testsupport::SaveSnapshot(&label, QStringLiteral("pictures_vessels")).isEmpty());
}

}  // namespace
