/*
 * Checks the pictures that StoredPicture returns for a number, by sampling pixels and comparing
 * sizes. The first test covers the default scale and numbers without a picture, the second a scale
 * of 2.
 */
#include "tibbolt/picturestore.h"

#include "platform/look.h"

#include <QImage>

#include <utility>

#include <gtest/gtest.h>

namespace {

TEST(PictureStoreTest, PhasePicturesOfTheWaxingMoonAreLitOnTheRightAndTheBlankIsPlain) {
  const QImage waxing = tibbolt::StoredPicture(57).toImage();   // first quarter
  const QImage waning = tibbolt::StoredPicture(95).toImage();   // last quarter
  const QImage newMoon = tibbolt::StoredPicture(36).toImage();
  const QImage fullMoon = tibbolt::StoredPicture(77).toImage();
  const int y = waxing.height() / 2;
  // qGray runs from 0 to 255, so the margin of 100 used below demands a clear contrast, not a
  // slight shade.
  const auto brightness = [y](const QImage& image, int x) { return qGray(image.pixel(x, y)); };
  const int left = waxing.width() / 4;
  const int right = waxing.width() * 3 / 4;
  EXPECT_GT(brightness(waxing, right), brightness(waxing, left) + 100);
  EXPECT_GT(brightness(waning, left), brightness(waning, right) + 100);
  EXPECT_GT(brightness(fullMoon, left), brightness(newMoon, left) + 100);
  EXPECT_GT(brightness(fullMoon, right), brightness(newMoon, right) + 100);
  const QImage blank = tibbolt::StoredPicture(68).toImage();
  EXPECT_EQ(blank.size(), tibbolt::kBlankPictureSize);
  EXPECT_EQ(blank.pixelColor(22, 22), platform::VbColor(0xE0E0E0));
  // Numbers without a stored picture give a null pixmap; 66 and 67 name grid cells in the window.
  for (int other : {35, 66, 67, 115}) EXPECT_TRUE(tibbolt::StoredPicture(other).isNull()) << other;
}

TEST(PictureStoreTest, PicturesForA2xScreenHaveTwiceThePixelsEachWay) {
  for (const auto& [number, size] : {std::pair{57, tibbolt::kPhasePictureSize}, {68, tibbolt::kBlankPictureSize}}) {
    // size counts real pixels, while deviceIndependentSize divides them by the pixmap's pixel
    // ratio, so the second check fails if that ratio is left at 1.
    const QPixmap sharp = tibbolt::StoredPicture(number, 2);
    EXPECT_EQ(sharp.size(), size * 2) << number;
    EXPECT_EQ(sharp.deviceIndependentSize(), QSizeF(size)) << number;
  }
}

}  // namespace
