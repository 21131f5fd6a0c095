/*
 * Checks the numbered pictures: which numbers exist, their size on a plain and a 2x screen, and
 * that the moon pictures really differ.
 */
#include "realtime/picturestore.h"

#include "platform/look.h"

#include <gtest/gtest.h>

namespace {

TEST(PictureStore, HoldsEveryPictureTheDisplaysCopyAtTheirSize) {
  struct Group {
    const char* name;
    std::vector<int> numbers;
    int width;
    int height;
  };
  // The numbering has gaps: 2 to 31 gives 30 pictures, 51 one more and 54 to 73 another 20, hence
  // 51 in all.
  std::vector<int> phases;
  for (int n = 2; n <= 31; ++n) phases.push_back(n);
  phases.push_back(51);
  for (int n = 54; n <= 73; ++n) phases.push_back(n);
  ASSERT_EQ(phases.size(), 51u);
  for (const Group& g : {Group{"moon_phases", phases, 2760, 2760}, Group{"palaces", {37, 38, 39, 40, 41, 42, 43, 44}, 2760, 2715},
                         Group{"lamps", {33, 34, 35, 74}, 495, 345}, Group{"arrows", {52, 53}, 270, 705}}) {
    const QSize size(platform::Twips(g.width), platform::Twips(g.height));
    for (int n : g.numbers) {
      EXPECT_TRUE(orrindel::IsStoredPicture(n)) << g.name << " " << n;
      const QPixmap p = orrindel::StoredPicture(n);
      EXPECT_EQ(p.size(), size) << g.name << " " << n;
      // For a 2x screen: twice the pixels each way, shown at the same size.
      const QPixmap sharp = orrindel::StoredPicture(n, 2);
      EXPECT_EQ(sharp.size(), size * 2) << g.name << " " << n;
      EXPECT_EQ(sharp.deviceIndependentSize(), QSizeF(size)) << g.name << " " << n;
    }
  }
  // Numbers outside the range or in its gaps must give a null pixmap, and IsStoredPicture must
  // agree.
  for (int n : {0, 1, 32, 36, 45, 46, 50, 75})
    EXPECT_TRUE(orrindel::StoredPicture(n).isNull() && !orrindel::IsStoredPicture(n)) << n;
}

TEST(PictureStore, NewAndFullMoonAreDifferentPictures) {
  const QImage newMoon = orrindel::StoredPicture(2).toImage();
  const QImage fullMoon = orrindel::StoredPicture(28).toImage();
  const QPoint centre(newMoon.width() / 2, newMoon.height() / 2);
  // qGray runs from 0 to 255, so a centre below 80 and one above 200 cannot come from the same
  // picture.
  EXPECT_LT(qGray(newMoon.pixel(centre)), 80);
  EXPECT_GT(qGray(fullMoon.pixel(centre)), 200);
}

}  // namespace
