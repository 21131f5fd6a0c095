/*
 * Renders moons at given elongations and samples brightness on the middle line to tell which parts
 * of the disc are lit. The parameterised cases cover the phases and angles outside 0 to 360;
 * single tests cover the terminator's position, the mirrored view and the table of hub phases. The
 * last test paints the hub phases on one sheet and saves it as a snapshot.
 */
#include "pictures/moon.h"

#include "testsupport/testsupport.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

// Brightness of the pixel at a share of the width on the middle line.
int brightnessAt(const QImage& image, double xShare) {
  // Scaling by width - 1 keeps a share of 1.0 on the last column; in a 201 pixel picture kNear
  // falls on column 24 and kFar on column 175.
  const int x = static_cast<int>(xShare * (image.width() - 1));
  return qGray(image.pixel(x, image.height() / 2));
}

bool lit(const QImage& image, double xShare) { return brightnessAt(image, xShare) > 150; }

// Samples on the middle line at 90 % of the radius left and right of the centre, and at
// the centre; the disc takes 84 % of the picture.
constexpr double kNear = 0.5 - 0.9 * 0.42;
constexpr double kFar = 0.5 + 0.9 * 0.42;

struct PhaseCase {
  const char* name;
  double elongation;
  bool leftLit;
  bool centreLit;
  bool rightLit;
};

class MoonPhase : public ::testing::TestWithParam<PhaseCase> {};

TEST_P(MoonPhase, LitOnTheSideOfTheSunAsSeenFromTheNorth) {
  const PhaseCase& c = GetParam();
  // At 45 degrees the terminator lies about 0.71 of the radius from the centre, so the sample at
  // 0.9 is lit while the centre is dark.
  const QImage image = pictures::MoonImage(c.elongation, QSize(201, 201));
  EXPECT_EQ(lit(image, kNear), c.leftLit) << c.name;
  EXPECT_EQ(lit(image, 0.5), c.centreLit) << c.name;
  EXPECT_EQ(lit(image, kFar), c.rightLit) << c.name;
  EXPECT_EQ(qGray(image.pixel(1, 1)), 0) << "background stays black";
}

// The quarter cases use 100 and 260 rather than 90 and 270, where the terminator would run through
// the centre sample. The names become test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Phases, MoonPhase,
    ::testing::Values(PhaseCase{"new", 0, false, false, false}, PhaseCase{"waxing_crescent", 45, false, false, true},
                      PhaseCase{"past_first_quarter", 100, false, true, true},
                      PhaseCase{"waxing_gibbous", 135, false, true, true}, PhaseCase{"full", 180, true, true, true},
                      PhaseCase{"waning_gibbous", 225, true, true, false},
                      PhaseCase{"before_last_quarter", 260, true, true, false},
                      PhaseCase{"waning_crescent", 315, true, false, false},
                      PhaseCase{"negative_is_reduced", -45, true, false, false},
                      PhaseCase{"past_360", 405, false, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MoonPicture, CrescentEdgeFollowsTheTerminatorEllipse) {
  // At 60 degrees the terminator crosses the middle line at x = r cos 60 = r / 2.
  pictures::MoonLook look;
  // A disc as wide as the picture makes r / 2 a quarter of the width, so the samples near columns
  // 290 and 310 straddle the edge at 300.
  look.discShare = 1.0;
  const QImage image = pictures::MoonImage(60, QSize(401, 401), look);
  EXPECT_FALSE(lit(image, 0.5 + 0.25 * 0.9));
  EXPECT_TRUE(lit(image, 0.5 + 0.25 * 1.1));
}

TEST(MoonPicture, SouthernViewIsTheMirrorImage) {
  pictures::MoonLook look;
  look.side = pictures::LitSide::WaxingOnLeft;
  const QImage image = pictures::MoonImage(45, QSize(201, 201), look);
  EXPECT_TRUE(lit(image, kNear));
  EXPECT_FALSE(lit(image, kFar));
}

TEST(HubPhases, EachShowsTheMiddleOfItsBandFromNewThroughFullAndBack) {
  const auto& e = pictures::HubPhaseElongations();
  EXPECT_DOUBLE_EQ(e.front(), 0.0);
  EXPECT_DOUBLE_EQ(e[1], 12.5);      // band 10 to 15
  EXPECT_DOUBLE_EQ(e[26], 180.0);    // band 170 to 190, the full moon
  EXPECT_DOUBLE_EQ(e.back(), 345.0); // band 340 to 350
  // Strictly rising values also rule out two pictures for the same elongation.
  for (std::size_t i = 1; i < e.size(); ++i) EXPECT_LT(e[i - 1], e[i]) << i;
  EXPECT_TRUE(pictures::HubPhasePicture(-1, QSize(10, 10)).isNull());
  EXPECT_TRUE(pictures::HubPhasePicture(pictures::kHubPhaseCount, QSize(10, 10)).isNull());
}

TEST(HubPhases, SheetSnapshot) {
  constexpr int kCell = 92;
  constexpr int kColumns = 10;
  // Ten columns by six rows give room for 60 phases; a larger count needs more rows.
  QPixmap sheet(kColumns * kCell, 6 * kCell);
  sheet.fill(Qt::darkGray);
  {
    // The block ends the painter before the label takes the pixmap.
    QPainter p(&sheet);
    p.setPen(Qt::white);
    for (int i = 0; i < pictures::kHubPhaseCount; ++i) {
      const QPoint at((i % kColumns) * kCell, (i / kColumns) * kCell);
      p.drawImage(at + QPoint(2, 2), pictures::HubPhasePicture(i, QSize(kCell - 4, kCell - 4)));
      p.drawText(at + QPoint(5, 14), QString::number(pictures::HubPhaseElongations()[static_cast<std::size_t>(i)]));
    }
  }
  QLabel label;
  label.setPixmap(sheet);
  label.resize(sheet.size());
  EXPECT_FALSE(testsupport::SaveSnapshot(&label, QStringLiteral("pictures_moon_phases")).isEmpty());
}

}  // namespace
