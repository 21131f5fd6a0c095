#include "vovi/drawing.h"

#include "platform/look.h"
#include "skycore/phase.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace vovi {
namespace {

const QSize kSouth{424, 211};  // Picture1: 6360 x 3165 twips

QColor At(const QImage& image, double xTwips, double yTwips) {
  const double scale = image.devicePixelRatio() / 15;
  return image.pixelColor(static_cast<int>(xTwips * scale), static_cast<int>(yTwips * scale));
}

bool Bright(const QColor& c) { return c.lightness() > 150; }

// The background fills the picture; a mark's outline is three pixels of its colour around a
// black fill, and a later mark covers an earlier one, at any device pixel ratio.
TEST(HalfSkyPicture, BackgroundMarksAndOrder) {
  const sky::MarkStyle wide{150, sky::kSunMark.colour};  // a ring of 10 pixels' radius
  for (const qreal dpr : {1.0, 2.0}) {
    const std::vector<sky::SkyDot> dots = {
        {{3105, 1500}, wide},
        {{1005, 1005}, sky::kMoonMark},
        {{1005, 1005}, sky::PlanetMark(sky::Planet::kJupiter)},  // over the moon
        {{4005, 1005}, sky::kStarMark},
    };
    const QImage image = HalfSkyImage(kSouth, dpr, 0x400000, dots);
    EXPECT_EQ(image.size(), kSouth * dpr) << dpr;
    EXPECT_EQ(At(image, 30, 30), platform::VbColor(0x400000)) << dpr;
    EXPECT_EQ(At(image, 6000, 3000), platform::VbColor(0x400000)) << dpr;
    // The ring at its radius, the inside black.
    EXPECT_EQ(At(image, 3105 + 150, 1500), platform::VbColor(sky::kSunMark.colour)) << dpr;
    EXPECT_EQ(At(image, 3105, 1500), QColor(Qt::black)) << dpr;
    // The planet drawn last covers the moon's mark where they overlap; a star of radius 3 is a
    // solid dot of its colour.
    EXPECT_EQ(At(image, 1005, 1005), platform::VbColor(sky::PlanetMark(sky::Planet::kJupiter).colour)) << dpr;
    EXPECT_EQ(At(image, 1005 + 30, 1005), platform::VbColor(sky::kMoonMark.colour)) << dpr;
    EXPECT_EQ(At(image, 4005, 1005), platform::VbColor(sky::kStarMark.colour)) << dpr;
  }
}

// A mark's place decides the picture only to a quarter of a device pixel: a tick that moves
// nothing visibly gives the same key and is not drawn again.
TEST(HalfSkyPicture, KeyFollowsWhatIsSeen) {
  const std::vector<sky::SkyDot> base = {{{3105, 1500}, sky::kSunMark}, {{200, 300}, sky::kStarMark}};
  const auto key = [](const std::vector<sky::SkyDot>& dots, std::uint32_t back = 0, qreal dpr = 1) {
    return HalfSkyKey(kSouth, dpr, back, dots);
  };
  std::vector<sky::SkyDot> nudged = base;
  nudged[0].at.x += 0.5f;  // a thirtieth of a pixel
  EXPECT_EQ(key(base), key(nudged));
  std::vector<sky::SkyDot> moved = base;
  moved[1].at.y += 15;  // one pixel
  EXPECT_NE(key(base), key(moved));
  EXPECT_NE(key(base), key(base, 0xC00000));
  EXPECT_NE(key(base), key(base, 0, 2));
  EXPECT_NE(key(base), key({base[0]}));
  // A place that is not finite neither breaks the key nor the picture.
  std::vector<sky::SkyDot> lost = base;
  lost[1].at.x = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(key(lost), key(lost));
  EXPECT_EQ(At(HalfSkyImage(kSouth, 1, 0, lost), 200, 300), QColor(Qt::black));
}

// Jupiter at 23.47 seconds of arc: a disc of about 357 twips in its fill colour, black outside.
TEST(PlanetDisc, SizedBySemiDiameter) {
  const sky::PlanetDisc disc = sky::DiscFor(sky::Planet::kJupiter, 23.47);
  for (const qreal dpr : {1.0, 2.0}) {
    const QImage image = PlanetDiscImage(QSize(58, 55), dpr, disc);
    EXPECT_EQ(image.size(), QSize(58, 55) * dpr);
    EXPECT_EQ(At(image, 405, 382), platform::VbColor(disc.fill)) << dpr;
    EXPECT_EQ(At(image, 405 + 300, 382), platform::VbColor(disc.fill)) << dpr;
    EXPECT_EQ(At(image, 405 + 420, 382), QColor(Qt::black)) << dpr;
    EXPECT_EQ(At(image, 20, 20), QColor(Qt::black)) << dpr;
  }
  EXPECT_NE(PlanetDiscKey(QSize(58, 55), 1, disc), PlanetDiscKey(QSize(58, 55), 1, sky::DiscFor(sky::Planet::kJupiter, 30)));
}

// Every stored picture shows a phase of its own band: the first and the last band the dark new
// moon, the band from 180 the full moon.
TEST(StoredMoons, EachShowsItsBand) {
  for (int n = kFirstStoredMoon; n <= kLastStoredMoon; ++n) {
    const double e = StoredMoonElongation(n);
    bool inBand = false;
    for (const sky::PhaseBand& b : sky::kSkyPhaseBands) inBand |= b.picture == n && b.from <= e && e <= b.to;
    EXPECT_TRUE(inBand) << n << " at " << e;
  }
  EXPECT_EQ(StoredMoonElongation(9), 0);
  EXPECT_EQ(StoredMoonElongation(24), 180);
  EXPECT_TRUE(StoredMoonImage(8, 1).isNull());
  EXPECT_TRUE(StoredMoonImage(39, 1).isNull());
}

// New moon dark, full moon lit, the waxing moon lit on the right and the waning on the left.
TEST(StoredMoons, LitSides) {
  struct Case {
    int picture;
    bool left, right;
  };
  const Case cases[] = {{9, false, false}, {24, true, true}, {14, false, true}, {22, true, true}, {35, true, false}};
  for (const qreal dpr : {1.0, 2.0}) {
    for (const Case& c : cases) {
      const QImage image = StoredMoonImage(c.picture, dpr);
      ASSERT_EQ(image.size(), kStoredMoonSize * dpr);
      const auto px = [&](int x, int y) {
        return image.pixelColor(static_cast<int>(x * dpr), static_cast<int>(y * dpr));
      };
      EXPECT_EQ(Bright(px(12, 30)), c.left) << c.picture << " dpr " << dpr;
      EXPECT_EQ(Bright(px(47, 30)), c.right) << c.picture << " dpr " << dpr;
    }
  }
}

}  // namespace
}  // namespace vovi
