#include "pictures/windpalaces.h"

#include "pictures/palaces.h"
#include "pictures/termcharts.h"
#include "picturesheet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

// Each palace stands in the direction of its row and column of the magic square (south at
// the top, east on the left), carries the lines of the trigram the square names, and
// opens with the term that begins at its longitude.
TEST(WindPalaces, AgreeWithTheNinePalacesAndTheTerms) {
  const std::map<QString, int> trigramLines{{QStringLiteral("乾"), 7}, {QStringLiteral("兌"), 6},
                                            {QStringLiteral("離"), 5}, {QStringLiteral("震"), 4},
                                            {QStringLiteral("巽"), 3}, {QStringLiteral("坎"), 2},
                                            {QStringLiteral("艮"), 1}, {QStringLiteral("坤"), 0}};
  for (const pictures::WindPalace& w : pictures::WindPalaces()) {
    const pictures::Palace& p = pictures::NinePalaces()[static_cast<std::size_t>(w.number - 1)];
    ASSERT_EQ(p.number, w.number);
    const double a = w.longitude * 3.14159265358979323846 / 180.0;
    EXPECT_EQ(static_cast<int>(std::lround(-std::cos(a) * std::sqrt(2.0))), p.column - 1) << p.name.toStdString();
    EXPECT_EQ(static_cast<int>(std::lround(-std::sin(a) * std::sqrt(2.0))), p.row - 1) << p.name.toStdString();
    EXPECT_EQ(trigramLines.at(p.trigram), w.trigramLines) << p.name.toStdString();
    EXPECT_EQ(pictures::SolarTermNames()[static_cast<std::size_t>(w.longitude / 15)], w.term) << p.name.toStdString();
  }
}

// The octagon stands on the dark blue field, which stays clear in the corner where the
// viewer puts its close label; the cells are coloured by the season their term opens.
TEST(WindPalaces, PictureKeepsTheFieldFreeForTheCloseLabelAndColoursTheSeasons) {
  const QImage image = pictures::WindPalacePicture(pictures::kWindPalaceSize);
  ASSERT_EQ(image.size(), pictures::kWindPalaceSize);
  const QRgb field = pictures::kWindPalaceField;
  for (const QPoint corner : {QPoint(431, 401), QPoint(486, 401), QPoint(431, 426), QPoint(486, 426)})
    EXPECT_EQ(image.pixel(corner), field) << corner.x() << "," << corner.y();
  // Near the outer side of the north (winter), east (spring), south (summer) cells.
  EXPECT_EQ(HueOf(image.pixelColor(250 - 60, 220 + 196)), "blue");
  EXPECT_EQ(HueOf(image.pixelColor(250 - 196, 220 + 60)), "green");
  EXPECT_EQ(HueOf(image.pixelColor(250 + 60, 220 - 196)), "red");
}

TEST(WindPalaces, Snapshot) {
  EXPECT_FALSE(SavePictureSnapshot(pictures::WindPalacePicture(pictures::kWindPalaceSize),
                                   QStringLiteral("pictures_windpalaces"))
                   .isEmpty());
}

}  // namespace
