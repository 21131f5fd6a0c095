#include "skycore/plot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace sky {
namespace {

// Points of the two pictures by altitude and azimuth Q (north 0, east 90, south 180, west 270).
TEST(SkyPlot, ProjectionPoints) {
  struct Case {
    const char* name;
    double altitude, Q;
    float southX, y;
    std::optional<float> northX;
  };
  const Case cases[] = {
      {"due south on the horizon", 0, 180, 3105, 3105, std::nullopt},
      {"due north on the horizon", 0, 0, -3105, 3105, 3105},
      {"due east", 0, 90, 0, 3105, 6210},
      {"a little south of west", 10, 269.9, 6210 - 3105 * 0.1f / 90, 3105 * (1 - 10 / 90.0f), std::nullopt},
      {"a little north of west", 10, -89.9, -6210 + 3105 * 0.1f / 90, 3105 * (1 - 10 / 90.0f), 3105 * 0.1f / 90},
      {"the zenith", 90, 180, 3105, 0, std::nullopt},
      {"below the horizon", -0.3, 180, 3105, 3105 * (1 + 0.3f / 90), std::nullopt},
      {"the first pole mark, west end", 34.39, 270, 6210, 3105 * (1 - 34.39f / 90), 0},
      {"the first pole mark turned to the east end", 34.39, 450, 12420, 3105 * (1 - 34.39f / 90), 6210},
  };
  for (const Case& c : cases) {
    const PlotPoint s = SouthPoint(c.altitude, c.Q);
    EXPECT_NEAR(s.x, c.southX, 0.01) << c.name;
    EXPECT_NEAR(s.y, c.y, 0.01) << c.name;
    const std::optional<PlotPoint> n = NorthPoint(c.altitude, c.Q);
    ASSERT_EQ(n.has_value(), c.northX.has_value()) << c.name;
    if (n) {
      EXPECT_NEAR(n->x, *c.northX, 0.01) << c.name;
      EXPECT_NEAR(n->y, c.y, 0.01) << c.name;
    }
  }
  // A pole mark's altitude is whatever number the latitude field holds: far out of sight,
  // still a number.
  for (double altitude : {1e300, -1e300, std::numeric_limits<double>::max()}) {
    const PlotPoint p = SouthPoint(altitude, 180);
    EXPECT_TRUE(std::isfinite(p.y)) << altitude;
    EXPECT_GT(std::abs(p.y), 1e6) << altitude;
  }
}

// The bands of the background at their edges.
TEST(SkyPlot, BackgroundBands) {
  struct Case {
    double altitude;
    std::uint32_t colour;
  };
  const Case cases[] = {
      {-90, 0x000000},    {-10.000001, 0x000000}, {-10, 0x400000},  {-5, 0x400000},
      {-4.999999, 0xC00000}, {0, 0xC00000},      {0.000001, 0xFF8080}, {10, 0xFF8080},
      {10.000001, 0xC0C000}, {90, 0xC0C000},
  };
  for (const Case& c : cases) EXPECT_EQ(SkyBackground(c.altitude), c.colour) << c.altitude;
}

// Discs: scale times semi-diameter. Jupiter at 23.47" gets about 357 twips; Mars near
// opposition at 12.5" gets 525, past the edge of its 870 x 825 picture.
TEST(SkyPlot, PlanetDiscs) {
  const PlanetDisc jupiter = DiscFor(Planet::kJupiter, 23.47);
  EXPECT_NEAR(jupiter.radius, 356.7, 0.1);
  EXPECT_EQ(jupiter.picture, 3);
  EXPECT_EQ(jupiter.fill, 0x00C000u);
  EXPECT_EQ(jupiter.outline, Rgb(5, 207, 106));
  const PlanetDisc mars = DiscFor(Planet::kMars, 12.5);
  EXPECT_NEAR(mars.radius, 525, 1e-4);
  EXPECT_GT(mars.radius, DiscOf(Planet::kMars).height / 2);
  EXPECT_EQ(Rgb(250, 0, 250), 0xFA00FAu);
  EXPECT_EQ(Rgb(159, 119, 5), 0x05779Fu);
}

}  // namespace
}  // namespace sky
