#include "pictures/mansions.h"

#include "picturesheet.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

TEST(Mansions, TwentyEightMansionsSevenToEachAnimal) {
  QSet<QString> names;
  for (const QString& n : pictures::LunarMansions()) names.insert(n);
  EXPECT_EQ(names.size(), 28);
  // The first of each quarter: 角 (east), 斗 (north), 奎 (west), 井 (south).
  EXPECT_EQ(pictures::LunarMansions()[0], QStringLiteral("角"));
  EXPECT_EQ(pictures::LunarMansions()[7], QStringLiteral("斗"));
  EXPECT_EQ(pictures::LunarMansions()[14], QStringLiteral("奎"));
  EXPECT_EQ(pictures::LunarMansions()[21], QStringLiteral("井"));
}

// The close button is drawn where the viewer lays its label; the animals sit in their
// quarters, 朱雀 red at the top and 青龍 green on the left.
TEST(Mansions, PictureDrawsTheCloseButtonAndTheAnimalsInTheirQuarters) {
  const QImage image = pictures::MansionChartPicture(pictures::kMansionChartSize);
  ASSERT_EQ(image.size(), pictures::kMansionChartSize);
  const QRect button = pictures::kMansionCloseButton;
  EXPECT_EQ(image.pixel(button.topLeft() + QPoint(3, 3)), qRgb(0xC0, 0xC0, 0xC0));
  int dark = 0;
  for (int x = button.left() + 4; x < button.right() - 4; ++x)
    if (QColor(image.pixel(x, button.center().y())).lightness() < 100) ++dark;
  EXPECT_GT(dark, 3) << "the caption";
  EXPECT_EQ(image.pixel(button.left() - 3, button.center().y()), qRgb(0, 0, 0));
  EXPECT_EQ(HueOf(image.pixelColor(206 + 8, 243 - 118)), "red");
  EXPECT_EQ(HueOf(image.pixelColor(206 - 118, 243 + 20)), "green");
}

TEST(Mansions, Snapshot) {
  EXPECT_FALSE(SavePictureSnapshot(pictures::MansionChartPicture(pictures::kMansionChartSize),
                                   QStringLiteral("pictures_mansions"))
                   .isEmpty());
}

}  // namespace
