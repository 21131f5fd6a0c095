#include "pictures/octagon.h"

#include "pictures/palaces.h"
#include "testsupport/testsupport.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

const pictures::OctagonVessels kVessels = {"陽蹻脈", "陰蹻脈", "陽維脈", "帯脈", "", "衝脈", "督脈", "陰維脈", "任脈"};

struct Change {
  int count = 0;
  QPointF centroid;
};

// The pixels in which a lit picture differs from the unlit one, and where they lie.
Change Lit(int palace) {
  const QImage unlit = pictures::EightPalaceOctagonPicture(kVessels, 0);
  const QImage lit = pictures::EightPalaceOctagonPicture(kVessels, palace);
  Change change;
  QPointF sum;
  for (int y = 0; y < lit.height(); ++y)
    for (int x = 0; x < lit.width(); ++x)
      if (lit.pixel(x, y) != unlit.pixel(x, y)) {
        ++change.count;
        sum += QPointF(x, y);
      }
  if (change.count) change.centroid = sum / change.count;
  return change;
}

// Each palace lights on its own side of the octagon, where the nine-palace diagram has it
// (south, 九 離, at the top; east, 三 震, on the left); the centre lights itself and the
// vessel beside 坤, so what changes leans up and to the right of the middle.
TEST(EightPalaceOctagon, LightsEachPalaceOnItsSideAndTheCentreWithKun) {
  const QPointF centre = pictures::EightPalaceOctagonCentre(QRectF(QPointF(0, 0), QSizeF(pictures::kOctagonPictureSize)));
  EXPECT_EQ(Lit(0).count, 0);
  for (const pictures::Palace& p : pictures::NinePalaces()) {
    const Change c = Lit(p.number);
    ASSERT_GT(c.count, 500) << p.number;
    const QPointF off = c.centroid - centre;
    if (p.number == 5) {
      EXPECT_GT(off.x(), 5) << "toward 坤";
      EXPECT_LT(off.y(), -5) << "toward 坤";
      EXPECT_LT(std::hypot(off.x(), off.y()), 0.6 * std::hypot((Lit(2).centroid - centre).x(), (Lit(2).centroid - centre).y()));
      continue;
    }
    const double want = std::atan2(p.row - 1.0, p.column - 1.0);
    const double got = std::atan2(off.y(), off.x());
    const double miss = std::remainder(got - want, 2 * std::numbers::pi);
    EXPECT_LT(std::abs(miss), 0.1) << p.number << ": " << got << " for " << want;
    EXPECT_GT(std::hypot(off.x(), off.y()), 60) << p.number;
  }
}

TEST(EightPalaceOctagon, DrawnAtTheScreensDensityInsideItsPicture) {
  for (qreal dpr : {1.0, 2.0}) {
    const QImage image = pictures::EightPalaceOctagonPicture(kVessels, 7, dpr);
    EXPECT_EQ(image.size(), pictures::kOctagonPictureSize * dpr);
    EXPECT_EQ(image.deviceIndependentSize(), QSizeF(pictures::kOctagonPictureSize));
    // The corners, where the windows keep their fields, stay the black of the window.
    for (const QPoint at : {QPoint(2, 2), QPoint(image.width() - 3, 2), QPoint(2, image.height() - 3),
                            QPoint(image.width() - 3, image.height() - 3), QPoint(image.width() / 2, 3)})
      EXPECT_EQ(image.pixel(at), qRgb(0, 0, 0)) << at.x() << "," << at.y() << " at " << dpr;
  }
  // Another pairing names other vessels on the ring.
  pictures::OctagonVessels other = kVessels;
  std::swap(other[0], other[1]);
  EXPECT_NE(pictures::EightPalaceOctagonPicture(other, 0), pictures::EightPalaceOctagonPicture(kVessels, 0));
}

TEST(EightPalaceOctagon, SheetSnapshot) {
  const QSize size = pictures::kOctagonPictureSize;
  QPixmap sheet(5 * size.width(), 2 * size.height());
  sheet.fill(Qt::darkGray);
  {
    QPainter p(&sheet);
    for (int lit = 0; lit <= 9; ++lit)
      p.drawImage(QPoint((lit % 5) * size.width(), (lit / 5) * size.height()),
                  pictures::EightPalaceOctagonPicture(kVessels, lit));
  }
  QLabel label;
  label.setPixmap(sheet);
  label.resize(sheet.size());
  EXPECT_FALSE(testsupport::SaveSnapshot(&label, QStringLiteral("pictures_octagon")).isEmpty());
}

}  // namespace
