#include "eightmethod/palaces.h"

#include <gtest/gtest.h>

namespace {

using timepoints::EightVessel;

// A palace outside the nine has no name and opens nothing; within them the opening takes
// the pairing's vessel and that vessel's point.
TEST(Palaces, OpeningFollowsThePairingWithinTheNine) {
  eightmethod::Pairing pairing{};
  pairing.fill(EightVessel::Chong);
  pairing[6] = EightVessel::Du;
  for (int palace : {-1, 0, 10}) {
    EXPECT_EQ(eightmethod::PalaceName(palace), "") << palace;
    EXPECT_FALSE(eightmethod::OpeningAt(pairing, palace)) << palace;
  }
  const auto seven = eightmethod::OpeningAt(pairing, 7);
  ASSERT_TRUE(seven);
  EXPECT_EQ(seven->palace, 7);
  EXPECT_EQ(seven->palaceName, "兌七");
  EXPECT_EQ(seven->vessel, EightVessel::Du);
  EXPECT_EQ(seven->point, "後谿");
  EXPECT_EQ(eightmethod::OpeningAt(pairing, 5)->palaceName, "五寄坤位");
}

}  // namespace
