#include "pictures/fivemovements.h"

#include "pictures/indicators.h"
#include "testsupport/testsupport.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr QSize kSize(480, 490);

// The pixel a hand from the centre (3600, 3700) twips towards longitude L reaches at radius
// r twips: (3600 - r cos L, 3700 - r sin L), scaled to the picture.
QColor sample(const QImage& image, double longitude, double r) {
  const double a = longitude * 3.14159265358979323846 / 180.0;
  const double x = (3600 - r * std::cos(a)) * image.width() / 7170.0;
  const double y = (3700 - r * std::sin(a)) * image.height() / 7305.0;
  return image.pixelColor(static_cast<int>(x), static_cast<int>(y));
}

bool greenish(const QColor& c) { return c.green() > c.red() && c.green() > c.blue(); }
bool bluish(const QColor& c) { return c.blue() > c.red() && c.blue() > c.green(); }
bool reddish(const QColor& c) { return c.red() > c.green() + 40 && c.red() > c.blue() + 40; }

TEST(FiveMovementsDiagram, HostRingsBeginAtTheEditionsYearStart) {
  for (double start : {300.0, 315.0}) {
    SCOPED_TRACE(start);
    const QImage image = pictures::FiveMovementsDiagramPicture(kSize, {start, false});
    // The host qi: 厥陰風木 (wood) from the start, 太陽寒水 (water) before it.
    EXPECT_TRUE(greenish(sample(image, start + 4, 1300)));
    EXPECT_TRUE(bluish(sample(image, start - 4, 1300)));
    // The host movements: 木 from the start, 水 before it.
    EXPECT_TRUE(greenish(sample(image, start + 4, 660)));
    EXPECT_TRUE(bluish(sample(image, start - 4, 660)));
  }
  // The two editions differ by a quarter of a term: at 305 halvostrand is in 厥陰, mirrowen still in 太陽.
  EXPECT_TRUE(greenish(sample(pictures::FiveMovementsDiagramPicture(kSize, {300, false}), 307, 1300)));
  EXPECT_TRUE(bluish(sample(pictures::FiveMovementsDiagramPicture(kSize, {315, false}), 307, 1300)));
}

TEST(FiveMovementsDiagram, TermsAndMonthsLieWhereTheHandPointsForThem) {
  const QImage image = pictures::FiveMovementsDiagramPicture(kSize, {300, false});
  // The term ring's seasons turn at the four 立: spring from 立春 (315), winter before it,
  // summer from 立夏 (45), autumn before 立冬 (225).
  EXPECT_TRUE(greenish(sample(image, 317, 2420)));
  EXPECT_TRUE(bluish(sample(image, 313, 2420)));
  EXPECT_TRUE(greenish(sample(image, 43, 2420)));
  EXPECT_FALSE(greenish(sample(image, 47, 2420)));
  // January (from about 280) is winter, July (from about 99) summer.
  EXPECT_TRUE(bluish(sample(image, 283, 3010)));
  EXPECT_TRUE(reddish(sample(image, 102, 3010)));
}

TEST(FiveMovementsDiagram, OnlyTheCrossedLookMarksTheCentreRed) {
  const QImage crossed = pictures::FiveMovementsDiagramPicture(kSize, {300, true});
  const QImage plain = pictures::FiveMovementsDiagramPicture(kSize, {315, false});
  EXPECT_TRUE(reddish(sample(crossed, 0, 0)));
  EXPECT_EQ(sample(plain, 0, 0), QColor(Qt::black));
  EXPECT_TRUE(pictures::FiveMovementsDiagramPicture(QSize(), {}).isNull());
}

TEST(BracketArrow, RunsDownTheRightAndPointsLeftAtTheBottom) {
  const QImage arrow = pictures::BracketArrowPicture(QSize(30, 140));
  auto opaque = [&](int x, int y) { return qAlpha(arrow.pixel(x, y)) > 128; };
  EXPECT_TRUE(opaque(27, 70)) << "the bracket's back";
  EXPECT_FALSE(opaque(5, 70)) << "open on the left";
  EXPECT_TRUE(opaque(1, arrow.height() - 14)) << "the head's tip";
  EXPECT_TRUE(pictures::BracketArrowPicture(QSize()).isNull());
}

TEST(FiveMovementsDiagram, SheetSnapshot) {
  QPixmap sheet(2 * 490 + 60, 500);
  sheet.fill(Qt::darkGray);
  {
    QPainter p(&sheet);
    p.drawImage(QPoint(5, 5), pictures::FiveMovementsDiagramPicture(kSize, {300, true}));
    p.drawImage(QPoint(495, 5), pictures::FiveMovementsDiagramPicture(kSize, {315, false}));
    p.drawImage(QPoint(985, 5), pictures::TrendArrowPicture(pictures::MoonTrend::Waning, QSize(20, 27)));
    p.drawImage(QPoint(985, 60), pictures::BracketArrowPicture(QSize(30, 140)));
  }
  QLabel label;
  label.setPixmap(sheet);
  label.resize(sheet.size());
  EXPECT_FALSE(testsupport::SaveSnapshot(&label, QStringLiteral("pictures_fivemovements")).isEmpty());
}

}  // namespace
