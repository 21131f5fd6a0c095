#include "pictures/phenology.h"

#include "picturesheet.h"

#include <QDate>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

using pictures::PhenologyDayRow;
using pictures::PhenologyStrip;

TEST(Phenology, DayRowsOfTheCommonYear) {
  EXPECT_EQ(PhenologyDayRow(1), 478) << "1 January";
  EXPECT_EQ(PhenologyDayRow(365) + 11, 4857) << "31 December";
  for (PhenologyStrip strip : {PhenologyStrip::Plants, PhenologyStrip::Animals, PhenologyStrip::Climate,
                               PhenologyStrip::Terms}) {
    EXPECT_EQ(pictures::PhenologyStripSize(strip).height(), pictures::kPhenologyRows);
    EXPECT_EQ(pictures::PhenologyStripPicture(strip, pictures::PhenologyStripSize(strip)).size(),
              pictures::PhenologyStripSize(strip));
  }
}

// The sign's bar is green on its normal date, yellow five days off it, light red nine days
// off, in the strip's first lane.
TEST(Phenology, SignBarsAreCentredOnTheirNormalDates) {
  const QImage strip = pictures::PhenologyStripPicture(PhenologyStrip::Plants, pictures::PhenologyStripSize(PhenologyStrip::Plants));
  const pictures::PhenologySign& first = pictures::PhenologySigns(PhenologyStrip::Plants)[0];
  const int n = QDate(2001, first.month, first.day).dayOfYear();
  const auto hueAt = [&](int day) { return HueOf(strip.pixelColor(7, PhenologyDayRow(day) + 6)); };
  EXPECT_EQ(hueAt(n), "green");
  EXPECT_EQ(hueAt(n - 3), "green");
  EXPECT_EQ(hueAt(n + 5), "yellow");
  EXPECT_EQ(hueAt(n - 9), "red");
  EXPECT_NE(hueAt(n + 12), "green");
}

// The rows beyond the year carry on into the year before and after: the last days of
// December above 1 January show what the last days of the year show.
TEST(Phenology, StripsReadOnAcrossTheTurnOfTheYear) {
  for (PhenologyStrip s : {PhenologyStrip::Climate, PhenologyStrip::Terms}) {
    const QImage strip = pictures::PhenologyStripPicture(s, pictures::PhenologyStripSize(s));
    const QRect lastWeek(0, PhenologyDayRow(359), strip.width(), 7 * 12);
    const QRect weekBefore(0, PhenologyDayRow(359 - 365), strip.width(), 7 * 12);
    EXPECT_EQ(strip.copy(lastWeek), strip.copy(weekBefore)) << static_cast<int>(s);
  }
  const QImage scale = pictures::DateScalePicture();
  EXPECT_EQ(scale.size(), pictures::kDateScaleSize);
  EXPECT_EQ(scale.copy(0, PhenologyDayRow(1), 27, 40 * 12), scale.copy(0, PhenologyDayRow(366), 27, 40 * 12));
}

TEST(Phenology, Snapshot) {
  // The four strips, the date scale and the legend side by side over the weeks of spring, as
  // the window puts them, and the legend at twice the resolution.
  const int top = PhenologyDayRow(60) - 170;
  QImage sheet(700, 420, QImage::Format_RGB32);
  sheet.fill(Qt::darkGray);
  QPainter p(&sheet);
  int x = 2;
  const auto put = [&](const QImage& image) {
    p.drawImage(QPointF(x, 0), image, QRectF(0, top, image.width(), 420));
    x += image.width() + 4;
  };
  p.drawImage(QPointF(x, 40), pictures::PhenologyLegendPicture());
  x += pictures::kPhenologyLegendSize.width() + 4;
  for (PhenologyStrip s : {PhenologyStrip::Plants, PhenologyStrip::Animals})
    put(pictures::PhenologyStripPicture(s, pictures::PhenologyStripSize(s)));
  put(pictures::DateScalePicture());
  for (PhenologyStrip s : {PhenologyStrip::Climate, PhenologyStrip::Terms})
    put(pictures::PhenologyStripPicture(s, pictures::PhenologyStripSize(s)));
  p.end();
  EXPECT_FALSE(SavePictureSnapshot(sheet, QStringLiteral("pictures_phenology")).isEmpty());
  EXPECT_FALSE(SavePictureSnapshot(pictures::PhenologyLegendPicture(2), QStringLiteral("pictures_phenology_legend"))
                   .isEmpty());
}

}  // namespace
