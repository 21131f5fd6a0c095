#include "pictures/organqi.h"

#include "testsupport/testsupport.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

#include <cmath>

namespace pictures {
namespace {

constexpr OrganQiRegion kRegions[] = {OrganQiRegion::kHonshu, OrganQiRegion::kOkinawa, OrganQiRegion::kHokkaido};

// The pixel at longitude L and radius r of a picture drawn at ratio 1.
QColor At(const QImage& image, double L, double r) {
  const double a = L * 3.14159265358979323846 / 180;
  return image.pixelColor(static_cast<int>(std::lround(kOrganQiCentre.x() - r * std::cos(a))),
                          static_cast<int>(std::lround(kOrganQiCentre.y() - r * std::sin(a))));
}

// The phases lie where the hand points in their season: summer up, winter down, spring
// left, autumn right; each region keeps that placement.
TEST(OrganQiChart, SeasonsLieWhereTheHandPoints) {
  const QImage reference = OrganQiChartPicture(OrganQiRegion::kHonshu);
  // Sample in the phases' ring clear of its text, just inside its outer edge.
  const double r = OrganQiRings::kPhases - 3;
  const QColor spring = At(reference, 340, r);
  const QColor summer = At(reference, 70, r);
  const QColor autumn = At(reference, 160, r);
  const QColor winter = At(reference, 250, r);
  EXPECT_GT(spring.green(), spring.red()) << "木 is green";
  EXPECT_GT(summer.red(), summer.blue()) << "火 is red";
  EXPECT_GT(winter.blue(), winter.red()) << "水 is blue";
  for (OrganQiRegion region : kRegions) {
    const QImage image = OrganQiChartPicture(region);
    ASSERT_EQ(image.size(), kOrganQiSize);
    EXPECT_EQ(At(image, 340, r), spring);
    EXPECT_EQ(At(image, 70, r), summer);
    EXPECT_EQ(At(image, 160, r), autumn);
    EXPECT_EQ(At(image, 250, r), winter);
    EXPECT_EQ(image.pixelColor(kOrganQiCentre.toPoint() + QPoint(30, 0)),
              image.pixelColor(kOrganQiCentre.toPoint() - QPoint(30, 0)))
        << "the earth phase fills the centre";
  }
}

TEST(OrganQiChart, RegionsDifferInTheWeatherRingOnly) {
  const QImage honshu = OrganQiChartPicture(OrganQiRegion::kHonshu);
  const QImage okinawa = OrganQiChartPicture(OrganQiRegion::kOkinawa);
  const QImage hokkaido = OrganQiChartPicture(OrganQiRegion::kHokkaido);
  // Early summer near the outer edge: the rainy front in Honshu, the Pacific high already in
  // Okinawa, the Okhotsk high in Hokkaido.
  const double r = OrganQiRings::kWeather - 3;
  EXPECT_NE(At(honshu, 100, r), At(okinawa, 100, r));
  EXPECT_NE(At(honshu, 100, r), At(hokkaido, 100, r));
  EXPECT_NE(At(okinawa, 100, r), At(hokkaido, 100, r));
  // Inside the weather ring the three are the same picture.
  QImage inner[3];
  const QImage* all[3] = {&honshu, &okinawa, &hokkaido};
  for (int i = 0; i < 3; ++i) {
    inner[i] = all[i]->copy(QRect(kOrganQiCentre.toPoint() - QPoint(120, 120), QSize(240, 240)));
  }
  EXPECT_EQ(inner[0], inner[1]);
  EXPECT_EQ(inner[0], inner[2]);
}

TEST(OrganQiChart, DrawnAtTheDevicePixelRatio) {
  const QImage sharp = OrganQiChartPicture(OrganQiRegion::kHokkaido, 2);
  EXPECT_EQ(sharp.size(), kOrganQiSize * 2);
  EXPECT_EQ(sharp.devicePixelRatio(), 2);
  EXPECT_EQ(sharp.deviceIndependentSize().toSize(), kOrganQiSize);
}

// The three regions one below another, each drawn into its own box of a sheet: every box shows
// the region's chart as the picture alone shows it.
TEST(OrganQiChart, SheetSnapshot) {
  QPixmap sheet(kOrganQiSize.width(), kOrganQiSize.height() * 3);
  QPainter painter(&sheet);
  for (int i = 0; i < 3; ++i)
    DrawOrganQiChart(painter, QRectF(QPointF(0, kOrganQiSize.height() * i), QSizeF(kOrganQiSize)), kRegions[i]);
  painter.end();
  QLabel label;
  label.setPixmap(sheet);
  label.resize(sheet.size());
  const QImage shown(testsupport::SaveSnapshot(&label, QStringLiteral("pictures_organqi")));
  ASSERT_EQ(shown.size(), sheet.size());
  for (int i = 0; i < 3; ++i) {
    const QImage box = shown.copy(QRect(QPoint(0, kOrganQiSize.height() * i), kOrganQiSize));
    EXPECT_EQ(box.convertToFormat(QImage::Format_RGB32),
              OrganQiChartPicture(kRegions[i]).convertToFormat(QImage::Format_RGB32))
        << i;
  }
}

}  // namespace
}  // namespace pictures
