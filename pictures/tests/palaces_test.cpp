/*
 * Checks that each of eight 45 degree bands maps to its palace number and lights exactly one cell
 * of a three by three picture. The parameterised test compares all nine cells with the lit colour,
 * so a second lit cell fails as surely as a missing one. The other tests check the square's sums
 * and out-of-range bands, and save a sheet of the pictures.
 */
#include "pictures/palaces.h"

#include "testsupport/testsupport.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

struct BandCase {
  const char* name;
  int band;
  int number;
  int row;     // 0 south (top) .. 2 north (bottom)
  int column;  // 0 east (left) .. 2 west (right)
};

class HubPalace : public ::testing::TestWithParam<BandCase> {};

// The cell lit is the only one of the lit colour; sample each cell's corner area.
TEST_P(HubPalace, LightsThePalaceOfItsBandWhereTheCompassLabelsSayItIs) {
  const BandCase& c = GetParam();
  EXPECT_EQ(pictures::HubPalaceNumber(c.band), c.number);
  const QImage image = pictures::HubPalacePicture(c.band, QSize(300, 300));
  const QColor litCell = pictures::PalaceLook{}.litCell;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // Cells are 100 pixels wide here; row 2, column 1 is sampled at (115, 215), near the cell's
      // corner. The comparison is exact, so the sample must hit plain fill.
      const QColor sample = image.pixelColor(column * 100 + 15, row * 100 + 15);
      EXPECT_EQ(sample == litCell, row == c.row && column == c.column) << c.name << " row " << row << " col " << column;
    }
  }
}

// Band b starts at 270 + 45 b degrees, reduced by 360: band 2 starts at 0 and band 7 at 225. The
// centre palace, 5, belongs to no band.
INSTANTIATE_TEST_SUITE_P(Bands, HubPalace,
                         ::testing::Values(BandCase{"north_270_315", 0, 1, 2, 1},
                                           BandCase{"north_east_315_360", 1, 8, 2, 0},
                                           BandCase{"east_0_45", 2, 3, 1, 0}, BandCase{"south_east_45_90", 3, 4, 0, 0},
                                           BandCase{"south_90_135", 4, 9, 0, 1},
                                           BandCase{"south_west_135_180", 5, 2, 0, 2},
                                           BandCase{"west_180_225", 6, 7, 1, 2},
                                           BandCase{"north_west_225_270", 7, 6, 2, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HubPalace, MagicSquareSumsAndOutOfRangeBands) {
  // Starting from zeros, a cell that no palace fills breaks its row and column sums.
  int grid[3][3] = {};
  for (const auto& p : pictures::NinePalaces()) grid[p.row][p.column] = p.number;
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(grid[i][0] + grid[i][1] + grid[i][2], 15);
    EXPECT_EQ(grid[0][i] + grid[1][i] + grid[2][i], 15);
  }
  // Valid bands run from 0 to 7; 0 is free to mean no palace because the numbers start at 1.
  EXPECT_EQ(pictures::HubPalaceNumber(8), 0);
  EXPECT_TRUE(pictures::HubPalacePicture(-1, QSize(10, 10)).isNull());
}

TEST(HubPalace, SheetSnapshot) {
  constexpr int kCell = 190;
  QPixmap sheet(4 * kCell, 2 * kCell);
  sheet.fill(Qt::darkGray);
  {
    // Band 5, for example, goes to column 1, row 1, at (193, 193).
    QPainter p(&sheet);
    for (int band = 0; band < pictures::kHubPalaceCount; ++band)
      p.drawImage(QPoint((band % 4) * kCell + 3, (band / 4) * kCell + 3),
                  pictures::HubPalacePicture(band, QSize(kCell - 6, kCell - 6)));
  }
  QLabel label;
  label.setPixmap(sheet);
  label.resize(sheet.size());
  EXPECT_FALSE(testsupport::SaveSnapshot(&label, QStringLiteral("pictures_palaces")).isEmpty());
}

}  // namespace
