#include "pictures/drawnmoon.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using pictures::MoonPhaseImage;

// A picture 300 wide and 280 high, as the moon window's is wider than high at start: the
// disc's centre is (150, 150) and its radius 100.
const QSize kSize(300, 280);
constexpr double kC = 150;
constexpr double kR = 100;

enum class Px { kBlack, kYellow };

// The pixel at (C.x + dx r, C.y + dy r), scaled by the image's ratio.
QColor at(const QImage& image, double dx, double dy) {
  const double dpr = image.devicePixelRatio();
  return image.pixelColor(static_cast<int>((kC + dx * kR) * dpr), static_cast<int>((kC + dy * kR) * dpr));
}

bool is(const QColor& c, Px px) {
  return px == Px::kYellow ? c == QColor(255, 255, 0) : c == QColor(0, 0, 0);
}

std::string name(const QColor& c) { return c.name().toStdString(); }

// Named points on the middle line: the left and right limbs (90 % of the radius), 50 % left
// and right of the centre, the centre; and the disc's top, just inside it.
struct PhaseCase {
  const char* name;
  double q;
  Px leftLimb, halfLeft, centre, halfRight, rightLimb, top;
};

TEST(DrawMoonPhase, LitSideTerminatorAndColoursOfEachQuarter) {
  const PhaseCase cases[] = {
      // At the quarter bounds nothing is drawn: the picture stays black.
      {"new 0", 0, Px::kBlack, Px::kBlack, Px::kBlack, Px::kBlack, Px::kBlack, Px::kBlack},
      {"first quarter 90", 90, Px::kBlack, Px::kBlack, Px::kBlack, Px::kBlack, Px::kBlack, Px::kBlack},
      {"full 180", 180, Px::kBlack, Px::kBlack, Px::kBlack, Px::kBlack, Px::kBlack, Px::kBlack},
      {"last quarter 270", 270, Px::kBlack, Px::kBlack, Px::kBlack, Px::kBlack, Px::kBlack, Px::kBlack},
      // Waxing crescent: the right half less a black ellipse 0.707 r wide, so the crescent
      // runs from 0.707 r to the limb on the right.
      {"45", 45, Px::kBlack, Px::kBlack, Px::kBlack, Px::kBlack, Px::kYellow, Px::kBlack},
      {"a hair past new", 0.5, Px::kBlack, Px::kBlack, Px::kBlack, Px::kBlack, Px::kBlack, Px::kBlack},
      {"a hair before first quarter", 89.5, Px::kBlack, Px::kBlack, Px::kYellow, Px::kYellow, Px::kYellow,
       Px::kYellow},
      // Waxing gibbous: the right half plus a yellow ellipse reaching 0.707 r into the left.
      {"135", 135, Px::kBlack, Px::kYellow, Px::kYellow, Px::kYellow, Px::kYellow, Px::kYellow},
      {"a hair before full", 179.5, Px::kYellow, Px::kYellow, Px::kYellow, Px::kYellow, Px::kYellow, Px::kYellow},
      // The waning quarters mirror these on the left.
      {"225", 225, Px::kYellow, Px::kYellow, Px::kYellow, Px::kYellow, Px::kBlack, Px::kYellow},
      {"315", 315, Px::kYellow, Px::kBlack, Px::kBlack, Px::kBlack, Px::kBlack, Px::kBlack},
      {"a hair before new", 359.5, Px::kBlack, Px::kBlack, Px::kBlack, Px::kBlack, Px::kBlack, Px::kBlack},
      // Outside 0 to 360 no quarter holds.
      {"negative", -45, Px::kBlack, Px::kBlack, Px::kBlack, Px::kBlack, Px::kBlack, Px::kBlack},
  };
  for (const PhaseCase& c : cases) {
    const QImage image = MoonPhaseImage(kSize, 1, c.q, false);
    ASSERT_EQ(image.size(), kSize) << c.name;
    EXPECT_TRUE(is(at(image, -0.9, 0), c.leftLimb)) << c.name << " left limb " << name(at(image, -0.9, 0));
    EXPECT_TRUE(is(at(image, -0.5, 0), c.halfLeft)) << c.name << " half left " << name(at(image, -0.5, 0));
    // The centre column is the half-disc's straight edge: look a little to each side.
    EXPECT_TRUE(is(at(image, c.q < 180 ? 0.05 : -0.05, 0), c.centre)) << c.name << " centre";
    EXPECT_TRUE(is(at(image, 0.5, 0), c.halfRight)) << c.name << " half right " << name(at(image, 0.5, 0));
    EXPECT_TRUE(is(at(image, 0.9, 0), c.rightLimb)) << c.name << " right limb " << name(at(image, 0.9, 0));
    EXPECT_TRUE(is(at(image, c.q < 180 ? 0.03 : -0.03, -0.95), c.top)) << c.name << " top";
    // Outside the disc the picture is black, also below it where the picture is not square.
    for (auto [dx, dy] : {std::pair{-1.1, 0.0}, {1.1, 0.0}, {0.0, -1.1}, {0.0, 1.25}})
      EXPECT_TRUE(is(at(image, dx, dy), Px::kBlack)) << c.name << " outside " << dx << "," << dy;
  }
}

// The terminator's ellipse has half-width r |cos q|: at 45 degrees the crescent's inner edge
// lies 0.707 r right of the centre, at 135 the lit part reaches 0.707 r into the left half.
TEST(DrawMoonPhase, TerminatorLiesAtRTimesCosQ) {
  const double edge = std::cos(45 * 3.14159265 / 180);
  const QImage waxingCrescent = MoonPhaseImage(kSize, 1, 45, false);
  EXPECT_TRUE(is(at(waxingCrescent, edge - 0.04, 0), Px::kBlack));
  EXPECT_TRUE(is(at(waxingCrescent, edge + 0.04, 0), Px::kYellow));
  const QImage waxingGibbous = MoonPhaseImage(kSize, 1, 135, false);
  EXPECT_TRUE(is(at(waxingGibbous, -edge + 0.04, 0), Px::kYellow));
  EXPECT_TRUE(is(at(waxingGibbous, -edge - 0.04, 0), Px::kBlack));
  const QImage waningCrescent = MoonPhaseImage(kSize, 1, 315, false);
  EXPECT_TRUE(is(at(waningCrescent, -edge + 0.04, 0), Px::kBlack));
  EXPECT_TRUE(is(at(waningCrescent, -edge - 0.04, 0), Px::kYellow));
  // The ellipse is as tall as the disc: the crescent is dark on the middle line yet its
  // horns reach the top and the bottom of the disc only at the limb.
  EXPECT_TRUE(is(at(waxingCrescent, 0.1, -0.9), Px::kBlack));
  EXPECT_DOUBLE_EQ(pictures::EllipseShare(45), edge);
}

// A grey ring on the limb when the outline is on, whatever the phase; nothing there when off.
TEST(DrawMoonPhase, OutlineOnAndOff) {
  const auto ringNear = [](const QImage& image, double dx, double dy) {
    // Antialiasing spreads the one-pixel ring over two pixels: take the brighter grey.
    QColor best(0, 0, 0);
    for (int i = -1; i <= 1; ++i)
      for (int j = -1; j <= 1; ++j) {
        const QColor c = image.pixelColor(static_cast<int>(kC + dx * kR) + i, static_cast<int>(kC + dy * kR) + j);
        if (c.red() == c.green() && c.green() == c.blue() && c.red() > best.red()) best = c;
      }
    return best;
  };
  for (double q : {0.0, 90.0, 180.0, 270.0, 315.0}) {
    const QImage on = MoonPhaseImage(kSize, 1, q, true);
    const QImage off = MoonPhaseImage(kSize, 1, q, false);
    // Points of the limb on the right, which none of these phases lights.
    for (auto [dx, dy] : {std::pair{1.0, 0.0}, {0.6, -0.8}, {0.6, 0.8}}) {
      const QColor ring = ringNear(on, dx, dy);
      EXPECT_GE(ring.red(), 30) << q << " " << dx << "," << dy << " " << name(ring);
      EXPECT_LE(ring.red(), 100) << q << " " << dx << "," << dy << " " << name(ring);
      EXPECT_EQ(ringNear(off, dx, dy), QColor(0, 0, 0)) << q << " " << dx << "," << dy;
    }
  }
}

// On a screen of ratio 2 the image has twice the pixels and the same drawing.
TEST(DrawMoonPhase, DrawnAtTheDevicePixelRatio) {
  const QImage image = MoonPhaseImage(kSize, 2, 45, false);
  EXPECT_EQ(image.size(), kSize * 2);
  EXPECT_EQ(image.devicePixelRatio(), 2);
  EXPECT_TRUE(is(at(image, 0.9, 0), Px::kYellow));
  EXPECT_TRUE(is(at(image, 0.5, 0), Px::kBlack));
  EXPECT_TRUE(MoonPhaseImage(QSize(0, 10), 1, 45, false).isNull());
}

}  // namespace
