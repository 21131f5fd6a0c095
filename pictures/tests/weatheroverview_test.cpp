#include "pictures/weatheroverview.h"

#include "engine/solarmonth.h"
#include "engine/solarterms.h"
#include "pictures/phenology.h"
#include "pictures/termcharts.h"
#include "picturesheet.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

// The table's months and terms are the ones the window names for the longitude on its line.
TEST(WeatherOverview, MonthsAndTermsAreTheCalendarsOwn) {
  for (int k = 0; k < 12; ++k) {
    const double inside = 315.0 + 30.0 * k + 10.0;
    EXPECT_EQ(pictures::SolarMonthNames()[static_cast<std::size_t>(k)].toStdString(),
              engine::SolarMonthName(std::fmod(inside, 360.0)))
        << k;
  }
  for (int k = 0; k < 24; ++k) {
    EXPECT_EQ(pictures::SolarTermNames()[static_cast<std::size_t>(k)],
              QString::fromStdString(engine::SolarTermName(15.0 * k + 7.5)).trimmed())
        << k;
  }
}

TEST(WeatherOverview, RowsAndColumns) {
  EXPECT_EQ(pictures::WeatherOverviewRow(0), 422);
  EXPECT_EQ(pictures::WeatherOverviewRow(360), 1622);
  // The columns follow one another and fit the 698 pixels the window shows of the table.
  int right = 0;
  for (const pictures::OverviewColumn& c : pictures::OverviewColumns()) {
    EXPECT_EQ(c.left, right) << c.heading.toStdString();
    right = c.left + c.width;
  }
  EXPECT_LE(right, 698);
  EXPECT_EQ(pictures::OverviewColumns()[0].heading, QStringLiteral("五季"));
  EXPECT_EQ(pictures::OverviewColumns()[13].heading, QStringLiteral("気候特徴"));
  // The civil dates the table sets beside the longitudes: the equinox, the solstices, and
  // the days between two terms' starts shared out evenly.
  using pictures::CommonDayOfYear;
  EXPECT_DOUBLE_EQ(pictures::UsualLongitude(CommonDayOfYear(3, 21)), 0);
  EXPECT_DOUBLE_EQ(pictures::UsualLongitude(CommonDayOfYear(6, 21)), 90);
  EXPECT_DOUBLE_EQ(pictures::UsualLongitude(CommonDayOfYear(12, 22)), 270);
  EXPECT_NEAR(pictures::UsualLongitude(CommonDayOfYear(1, 1)), 280, 1.5);
  EXPECT_NEAR(pictures::UsualLongitude(CommonDayOfYear(3, 20)), 360 - 15.0 / 16, 1e-9);
  EXPECT_DOUBLE_EQ(pictures::UsualLongitude(366), pictures::UsualLongitude(1)) << "past the year's end";
}

// The table reads on round the circle: the rows above 0 degrees show the end of the year's
// circle, those below 360 its start.
TEST(WeatherOverview, RowsReadOnRoundTheCircle) {
  const QImage table = pictures::WeatherOverviewPicture();
  ASSERT_EQ(table.size(), pictures::kWeatherOverviewSize);
  const int rows = static_cast<int>(pictures::WeatherOverviewRow(20) - pictures::WeatherOverviewRow(0));
  const int atZero = static_cast<int>(pictures::WeatherOverviewRow(0)) + 2;
  const int atFull = static_cast<int>(pictures::WeatherOverviewRow(360)) + 2;
  EXPECT_EQ(table.copy(0, atZero, 698, rows), table.copy(0, atFull, 698, rows));
}

TEST(WeatherOverview, Snapshot) {
  // The heading over the table's first 180 degrees of spring and summer, and the heading
  // alone at twice the resolution.
  const QImage table = pictures::WeatherOverviewPicture();
  QImage sheet(744, 660, QImage::Format_RGB32);
  sheet.fill(Qt::darkGray);
  QPainter p(&sheet);
  p.drawImage(QPointF(4 + pictures::kOverviewHeadingShift, 2), pictures::OverviewHeadingPicture());
  p.drawImage(QPointF(4, 20), table, QRectF(0, pictures::WeatherOverviewRow(-10), 740, 640));
  p.end();
  EXPECT_FALSE(SavePictureSnapshot(sheet, QStringLiteral("pictures_weatheroverview")).isEmpty());
  EXPECT_FALSE(SavePictureSnapshot(pictures::OverviewHeadingPicture(2), QStringLiteral("pictures_weatheroverview_heading"))
                   .isEmpty());
}

}  // namespace
