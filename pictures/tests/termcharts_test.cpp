/*
 * Holds the term charts against the calendar engine and against colours read from the drawn
 * pictures. Longitudes become pixels through one helper, measured from the centre the library
 * gives for the picture's size, so the hue and edge samples both depend on that centre. The sector
 * table is checked as numbers, without drawing, and the last test saves each design as a snapshot.
 */
#include "pictures/termcharts.h"

#include "engine/solarterms.h"
#include "picturesheet.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using pictures::TermChartDesign;

// Longitude 0 lies left of the centre and the angle grows clockwise: 90 is above, 180 right, 270
// below. The sine is subtracted because the picture's y grows downwards.
QPointF at(const QPointF& centre, double radius, double longitude) {
  const double a = longitude * 3.14159265358979323846 / 180.0;
  return {centre.x() - radius * std::cos(a), centre.y() - radius * std::sin(a)};
}

TEST(TermCharts, TermNamesFollowTheLongitudeAsTheCalendarNamesThem) {
  for (int k = 0; k < 24; ++k) {
    // Adding 7.5 takes the middle of each 15-degree term, away from its boundaries: k = 1 asks for
    // 22.5. Padding round the engine's name is trimmed and does not count as a difference.
    const std::string engineName = engine::SolarTermName(15.0 * k + 7.5);
    EXPECT_EQ(pictures::SolarTermNames()[static_cast<std::size_t>(k)], QString::fromStdString(engineName).trimmed())
        << "term " << k;
  }
}

TEST(TermCharts, QiSectorsTileTheWholeCircle) {
  for (TermChartDesign design : {TermChartDesign::FiveQi, TermChartDesign::JapanClimate}) {
    const auto sectors = pictures::QiSectors(design);
    ASSERT_FALSE(sectors.empty());
    double total = 0;
    for (std::size_t i = 0; i < sectors.size(); ++i) {
      const auto& s = sectors[i];
      EXPECT_LT(s.from, s.to);
      total += s.to - s.from;
      const double next = sectors[(i + 1) % sectors.size()].from;
      // The last sector is followed by the first, so its end is wrapped: 360 becomes 0 and 375
      // becomes 15. A sector across 0 has to end above 360 to keep from below to.
      EXPECT_DOUBLE_EQ(std::fmod(s.to, 360.0), next) << "sector " << i << " of design " << static_cast<int>(design);
    }
    // Matching ends alone would also pass for a table running round twice; the sum limits it to
    // one turn.
    EXPECT_DOUBLE_EQ(total, 360.0);
  }
  EXPECT_TRUE(pictures::QiSectors(TermChartDesign::LuoShu).empty());
}

// The name becomes the test's suffix, so it has to be unique and made of letters, digits and
// underscores; hue is one of the words HueOf returns.
struct HueCase {
  const char* name;
  TermChartDesign design;
  double longitude;
  const char* hue;
};

class TermChartHue : public ::testing::TestWithParam<HueCase> {};

// The inner ring's fields carry the phase colours: the spring equinox on the left is wood,
// the summer solstice at the top fire, the autumn equinox on the right metal, the winter
// solstice at the bottom water. Sampled near the ring's outer edge, clear of the text.
TEST_P(TermChartHue, FieldAtTheLongitudeHasThePhaseColour) {
  const HueCase& c = GetParam();
  const QImage image = pictures::TermChartPicture(c.design);
  const QPointF centre = pictures::TermChartCentre(image.size());
  // At longitude 88 this gives 223.3 - 5.3 and 221.3 - 151.9, so pixel (218, 69).
  const QPoint p = at(centre, 152, c.longitude).toPoint();
  EXPECT_EQ(HueOf(image.pixelColor(p)), c.hue) << "at " << p.x() << "," << p.y();
}

// Sampling the same longitude in two designs tells them apart: 88 is red in FiveQi but yellow in
// JapanClimate.
INSTANTIATE_TEST_SUITE_P(
    Designs, TermChartHue,
    ::testing::Values(HueCase{"five_qi_spring_wind", TermChartDesign::FiveQi, 3, "green"},
                      HueCase{"five_qi_summer_heat", TermChartDesign::FiveQi, 88, "red"},
                      HueCase{"five_qi_long_summer_damp", TermChartDesign::FiveQi, 108, "yellow"},
                      HueCase{"five_qi_autumn_dryness", TermChartDesign::FiveQi, 178, "grey"},
                      HueCase{"five_qi_winter_cold", TermChartDesign::FiveQi, 268, "blue"},
                      HueCase{"japan_spring_into_early_summer", TermChartDesign::JapanClimate, 57, "green"},
                      HueCase{"japan_rainy_season", TermChartDesign::JapanClimate, 88, "yellow"},
                      HueCase{"japan_summer_heat", TermChartDesign::JapanClimate, 150, "red"},
                      HueCase{"japan_autumn_rain", TermChartDesign::JapanClimate, 178, "yellow"},
                      HueCase{"japan_autumn_dryness", TermChartDesign::JapanClimate, 240, "grey"},
                      HueCase{"japan_winter_cold", TermChartDesign::JapanClimate, 268, "blue"},
                      HueCase{"luo_shu_north_kan_water", TermChartDesign::LuoShu, 284, "blue"},
                      HueCase{"luo_shu_east_zhen_wood", TermChartDesign::LuoShu, 14, "green"},
                      HueCase{"luo_shu_south_li_fire", TermChartDesign::LuoShu, 104, "red"},
                      HueCase{"luo_shu_south_west_kun_earth", TermChartDesign::LuoShu, 149, "yellow"},
                      HueCase{"luo_shu_west_dui_metal", TermChartDesign::LuoShu, 194, "grey"}),
    [](const auto& info) { return std::string(info.param.name); });

// The circle of every design lies round the centre where the hand begins: just inside its
// edge the term ring shows, just outside it the black of the window.
TEST(TermCharts, CircleIsCentredWhereTheHandBegins) {
  EXPECT_EQ(pictures::TermChartCentre(pictures::kTermChartSize), QPointF(3350.0 / 15, 3320.0 / 15));
  EXPECT_EQ(pictures::TermChartCentre(pictures::kTermChartSize * 2), QPointF(3350.0 / 15 * 2, 3320.0 / 15 * 2));
  for (TermChartDesign design : {TermChartDesign::FiveQi, TermChartDesign::JapanClimate, TermChartDesign::LuoShu}) {
    const QImage image = pictures::TermChartPicture(design);
    ASSERT_EQ(image.size(), pictures::kTermChartSize);
    const QPointF centre = pictures::TermChartCentre(image.size());
    for (int k = 0; k < 8; ++k) {
      const double longitude = 45.0 * k + 1.0;
      EXPECT_NE(image.pixel(at(centre, 215, longitude).toPoint()), qRgb(0, 0, 0)) << longitude;
      // There is hardly room further out: at longitude 91 y is 221.33 - 221.47, which rounds to
      // row 0, while a radius of 222 would give row -1.
      EXPECT_EQ(image.pixel(at(centre, 221.5, longitude).toPoint()), qRgb(0, 0, 0)) << longitude;
    }
  }
}

TEST(TermCharts, Snapshots) {
  const std::array<std::pair<TermChartDesign, const char*>, 3> designs{
      {{TermChartDesign::FiveQi, "pictures_termchart_fiveqi"},
       {TermChartDesign::JapanClimate, "pictures_termchart_japan"},
       {TermChartDesign::LuoShu, "pictures_termchart_luoshu"}}};
  // Only the saving is checked here; the look is left to people.
  for (const auto& [design, name] : designs)
    EXPECT_FALSE(SavePictureSnapshot(pictures::TermChartPicture(design), QLatin1String(name)).isEmpty());
}

}  // namespace
