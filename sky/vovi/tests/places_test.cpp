#include "vovi/places.h"

#include <gtest/gtest.h>

#include <array>

namespace vovi {
namespace {

// The sky display's list in its order, with the coordinates and zones it writes.
TEST(SkyPlaces, RowsAndZones) {
  struct Row {
    const char* name;
    const char* longitude;
    const char* latitude;
    const char* zone;
  };
  const std::array<Row, 7> expected{{
      {"大阪", "135.29", "34.39", "9"},
      {"奈良", "135.5", "34.41", "9"},
      {"東京", "139.8", "35.7", "9"},
      {"北京", "116.17", "39.56", "8"},
      {"太原（華北）", "112.33", "37.47", "8"},
      {"那覇", "127.4", "26.13", "9"},
      {"札幌", "141.21", "43.4", "9"},
  }};
  ASSERT_EQ(SkyPlaces().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const SkyPlace& p = SkyPlaces()[i];
    const Row& e = expected[i];
    EXPECT_EQ(p.name, QString::fromUtf8(e.name)) << i;
    EXPECT_EQ(p.longitude, QString::fromUtf8(e.longitude)) << e.name;
    EXPECT_EQ(p.latitude, QString::fromUtf8(e.latitude)) << e.name;
    EXPECT_EQ(p.zone, QString::fromUtf8(e.zone)) << e.name;
    const std::optional<SkyPlace> found = FindSkyPlace(QString::fromUtf8(e.name));
    ASSERT_TRUE(found) << e.name;
    EXPECT_EQ(found->longitude, p.longitude);
  }
}

// Only an exact name of this list finds a row: the suite's other places and near misses do not.
TEST(SkyPlaces, OnlyExactNamesOfThisList) {
  for (const char* name : {"西宮", "太原", "北京 ", "", "地点を選択"})
    EXPECT_FALSE(FindSkyPlace(QString::fromUtf8(name))) << name;
}

}  // namespace
}  // namespace vovi
