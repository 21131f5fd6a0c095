#include "pictures/windwheel.h"

#include "engine/palacewind.h"
#include "pictures/palaces.h"
#include "pictures/windpalaces.h"
#include "picturesheet.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using R = pictures::WindWheelRings;

QPoint At(double longitude, double radius) {
  const double a = longitude * 3.14159265358979323846 / 180.0;
  return QPoint(static_cast<int>(std::lround(pictures::kWindWheelCentre.x() - radius * std::cos(a))),
                static_cast<int>(std::lround(pictures::kWindWheelCentre.y() - radius * std::sin(a))));
}

// The wheel names, band by band, the palace, wind and direction the chart writes beside it.
TEST(WindWheel, SectorsAgreeWithThePalaceWindRows) {
  for (std::size_t k = 0; k < engine::kPalaceWindBands.size(); ++k) {
    const engine::PalaceWindBand& band = engine::kPalaceWindBands[k];
    const pictures::WindPalace& w = pictures::WindPalaces()[k];
    SCOPED_TRACE(std::string(band.palace));
    EXPECT_EQ(w.longitude, band.lower);
    EXPECT_EQ(pictures::NinePalaces()[static_cast<std::size_t>(w.number - 1)].name + QStringLiteral("宮"),
              QString::fromUtf8(band.palace.data(), static_cast<int>(band.palace.size())));
    EXPECT_EQ(w.wind, QString::fromUtf8(band.wind.data(), static_cast<int>(band.wind.size())));
    EXPECT_EQ(pictures::WindStrikes()[k].direction + QStringLiteral("風"),
              QString::fromUtf8(band.realWind.data(), static_cast<int>(band.realWind.size())));
  }
}

// Summer red at the top, autumn yellow on the right, winter blue at the bottom, spring green
// on the left, in the palace ring; each sector spans its band, so the colour changes where
// the band does (45: from spring to summer). Outside the wheel the picture is black.
TEST(WindWheel, SeasonsLieWhereTheHandPointsInThem) {
  const QImage image = pictures::WindWheelPicture();
  ASSERT_EQ(image.size(), pictures::kWindWheelSize);
  const double palaceRing = (R::kCentre + R::kPalaces) / 2;
  struct Case {
    double longitude;
    const char* hue;
  };
  for (const Case& c : {Case{92, "red"}, Case{133, "red"}, Case{137, "yellow"}, Case{223, "yellow"},
                        Case{227, "blue"}, Case{313, "blue"}, Case{317, "green"}, Case{43, "green"},
                        Case{47, "red"}}) {
    EXPECT_EQ(HueOf(image.pixelColor(At(c.longitude, palaceRing))), c.hue) << c.longitude;
  }
  EXPECT_EQ(image.pixelColor(pictures::kWindWheelCentre.toPoint() + QPoint(20, 0)), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(2, 440), QColor(Qt::black));
  // The hand of 2800 twips ends inside the outer ring.
  EXPECT_LT(2800.0 / 15, R::kTissues);
  EXPECT_GT(2800.0 / 15, R::kOrgans);
}

TEST(WindWheel, Snapshot) {
  EXPECT_FALSE(SavePictureSnapshot(pictures::WindWheelPicture(), QStringLiteral("pictures_windwheel")).isEmpty());
}

}  // namespace
