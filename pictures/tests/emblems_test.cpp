/*
 * Checks the five-phase geometry by comparing points and line ends in a 200 by 200 box, then
 * paints three emblem pictures onto one sheet and saves it as a snapshot. The geometry tests tie
 * the order of the names, points and lines together.
 */
#include "pictures/emblems.h"

#include "testsupport/testsupport.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

TEST(FivePhases, WoodAtTheTopThenClockwise) {
  const QRectF box(0, 0, 200, 200);
  const auto p = pictures::FivePhasePoints(box);
  EXPECT_EQ(pictures::FivePhaseNames()[0], QStringLiteral("木"));
  EXPECT_NEAR(p[0].x(), 100.0, 1e-9);
  // Y grows downward, so the smaller value is the higher point.
  EXPECT_LT(p[0].y(), p[1].y());
  EXPECT_GT(p[1].x(), 100.0);  // 火 upper right
  EXPECT_GT(p[2].x(), 100.0);  // 土 lower right
  EXPECT_LT(p[3].x(), 100.0);  // 金 lower left
  EXPECT_LT(p[4].x(), 100.0);  // 水 upper left
  EXPECT_GT(p[2].y(), p[1].y());
}

TEST(FivePhases, SidesAreTheGeneratingCycleAndTheStarTheOvercoming) {
  const QRectF box(0, 0, 200, 200);
  const auto p = pictures::FivePhasePoints(box);
  const auto lines = pictures::FivePhaseLines(box);
  // 木 generates 火; 木 overcomes 土; 水 overcomes 火.
  EXPECT_EQ(lines[0][0], p[0]);
  EXPECT_EQ(lines[0][1], p[1]);
  EXPECT_EQ(lines[5][0], p[0]);
  EXPECT_EQ(lines[5][1], p[2]);
  EXPECT_EQ(lines[9][0], p[4]);
  EXPECT_EQ(lines[9][1], p[1]);
}

TEST(Emblems, SheetSnapshot) {
  QPixmap sheet(3 * 250, 250);
  sheet.fill(Qt::darkGray);
  {
    // The inner scope ends the painter before the label takes the pixmap.
    QPainter p(&sheet);
    p.drawImage(QPoint(5, 5), pictures::SplashLogoPicture(QSize(240, 240)));
    p.drawImage(QPoint(255, 5), pictures::FivePhasePicture(QSize(240, 240)));
    p.drawImage(QPoint(505, 5), pictures::GuestHostPicture(QSize(240, 240)));
  }
  QLabel label;
  label.setPixmap(sheet);
  label.resize(sheet.size());
  EXPECT_FALSE(testsupport::SaveSnapshot(&label, QStringLiteral("pictures_emblems")).isEmpty());
  // A default QSize is invalid and must give a null image.
  EXPECT_TRUE(pictures::SplashLogoPicture(QSize()).isNull());
}

}  // namespace
