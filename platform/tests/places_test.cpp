/*
 * Checks the table of observing places, the lookup by name, and the message that refuses
 * coordinates which are not numbers.
 */
#include "platform/places.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(ObservingPlaceTable, OffersItsLeadingRowsAndKeepsTwoMore) {
  const auto table = platform::ObservingPlaceTable();
  const auto offered = platform::OfferedPlaces();
  ASSERT_EQ(table.size(), 39u);
  ASSERT_EQ(offered.size(), 37u);
  // The offered places are a view of the table's own first rows, not a copy, so an index into one
  // names the same row in the other.
  EXPECT_EQ(offered.data(), table.data());
  EXPECT_STREQ(offered.back().name, "高松");
  EXPECT_STREQ(table[37].name, "北京");
  EXPECT_STREQ(table[38].name, "太原（華北）");
  std::set<std::string> names;
  for (const auto& p : table) names.insert(p.name);
  EXPECT_EQ(names.size(), table.size());
}

TEST(ObservingPlaceTable, FindsExactNamesAmongTheRowsGiven) {
  const auto table = platform::ObservingPlaceTable();
  const auto offered = platform::OfferedPlaces();
  const auto beijing = platform::FindObservingPlace(QStringLiteral("北京"), table);
  ASSERT_TRUE(beijing);
  EXPECT_STREQ(beijing->longitude, "116.17");
  EXPECT_STREQ(beijing->latitude, "39.56");
  // Row 37 lies just past the offered rows 0 to 36, so the result depends on the rows passed in.
  EXPECT_FALSE(platform::FindObservingPlace(QStringLiteral("北京"), offered));
  EXPECT_FALSE(platform::FindObservingPlace(QStringLiteral("太原"), table));
}

}  // namespace

namespace platform {
namespace {

TEST(CoordinateRefusal, NamesTheFirstBoxThatIsNotANumber) {
  EXPECT_TRUE(CoordinateRefusal("135.29", "34.39").isEmpty());
  EXPECT_TRUE(CoordinateRefusal(" -0.5 ", "+90").isEmpty());
  EXPECT_EQ(CoordinateRefusal("東経135", "34.39"), QStringLiteral("経度が数値ではありません。数値を入力してください。"));
  // With both boxes wrong only the longitude is named, as it comes first.
  EXPECT_EQ(CoordinateRefusal("", ""), QStringLiteral("経度が数値ではありません。数値を入力してください。"));
  // 1e39 is well formed but exceeds the largest single-precision value, about 3.4e38, and is
  // refused like text.
  EXPECT_EQ(CoordinateRefusal("135", "1e39"), QStringLiteral("緯度が数値ではありません。数値を入力してください。"));
}

}  // namespace
}  // namespace platform
