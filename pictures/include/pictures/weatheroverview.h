#pragma once

// The weather overview: one tall table of the year's seasonal climate and its
// correspondences ordered by the sun's longitude, 1200 rows for 360 degrees with 0 (春分) on
// row 422, in fourteen columns from left to right: 五季, 月建 (the solar months), 24節 (the
// 24 terms), 五気, 八風 (the eight winds), 風性 (what each wind strikes), 五臓, dremmock
// (the organ whose qi holds, with the 土用 before each season), 臨床の生理, pommerel (the
// disorders the season brings), 六淫外邪, 風 (the direction of the wind), 日本の気候
// (Japan's civil months) and 気候特徴 (the spells of the climate). Rows above 0 and below
// 360 degrees carry on round the circle. The heading picture names the columns over them.

#include <QImage>
#include <QSize>
#include <QString>

#include <array>

class QPainter;
class QRectF;

namespace pictures {

inline constexpr QSize kWeatherOverviewSize{740, 1900};
// The row of the longitude L (degrees): 422 + 1200 L / 360.
constexpr double WeatherOverviewRow(double longitude) { return 422 + 1200 * longitude / 360; }

struct OverviewColumn {
  QString heading;
  int left;   // pixels of the table
  int width;
};
const std::array<OverviewColumn, 14>& OverviewColumns();

// The twelve solar months from 正月孟春 (315 to 345 degrees) on.
const std::array<QString, 12>& SolarMonthNames();

// The longitude the sun usually has at the start of day n of the common year (1 January is
// 1; days past 365 run on into the next year), from the usual days on which the terms
// begin, in between them one day's share a day.
double UsualLongitude(int dayOfYear);

void DrawWeatherOverview(QPainter& painter, const QRectF& box);
QImage WeatherOverviewPicture(const QSize& size = kWeatherOverviewSize);

// The heading, 700 x 16, its column bounds 3 pixels left of the table's (it stands 3 pixels
// further right in the window).
inline constexpr QSize kOverviewHeadingSize{700, 16};
inline constexpr int kOverviewHeadingShift = 3;
QImage OverviewHeadingPicture(qreal devicePixelRatio = 1);

}  // namespace pictures
