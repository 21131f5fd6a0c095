/*
 * Checks the list of observing places, its first and last entries, its unique names and the lookup
 * by name.
 */
#include "realtime/places.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(ObservingPlaces, ListKeepsItsOrderAndNamesAreUnique) {
  const auto& places = orrindel::ObservingPlaces();
  EXPECT_STREQ(places.front().name, "大阪");
  EXPECT_STREQ(places.back().name, "高松");
  // A set drops duplicates, so the sizes match only when no name occurs twice.
  std::set<std::string> names;
  for (const auto& p : places) names.insert(p.name);
  EXPECT_EQ(names.size(), places.size());
}

TEST(ObservingPlaces, FindsExactNamesOnly) {
  struct Case {
    const char* name;
    const char* longitude;
    const char* latitude;
  };
  for (const Case& c : {Case{"京都", "135.44", "35.01"}, Case{"大阪", "135.29", "34.39"},
                        Case{"新潟", "139.03", "37.55"}, Case{"高松", "134.03", "34.19"}}) {
    const auto p = orrindel::FindObservingPlace(QString::fromUtf8(c.name));
    // Stops before an empty result is dereferenced.
    ASSERT_TRUE(p) << c.name;
    EXPECT_STREQ(p->longitude, c.longitude);
    EXPECT_STREQ(p->latitude, c.latitude);
  }
  // A trailing blank is enough to miss, so the lookup does not trim.
  for (const char* other : {"京都 ", "", "ロンドン", "福島"})
    EXPECT_FALSE(orrindel::FindObservingPlace(QString::fromUtf8(other))) << other;
}

}  // namespace
