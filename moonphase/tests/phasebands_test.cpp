/*
 * Checks the table that maps the moon's elongation, in degrees, to the number of a stored phase
 * picture, and the functions that get such a number from a date. The tests start with the table's
 * own shape, go on to lookups at chosen angles and back from each picture to the middle of its
 * band, and end with real dates. Pictures 36 and 77 are the fixed points throughout: new moon and
 * full moon.
 */
#include "moonphase/phasebands.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using moonphase::PhasePictureForElongation;

TEST(PhaseBandsTest, BandsMeetEndToEndFromZeroToAFullTurn) {
  EXPECT_EQ(moonphase::kPhaseBands.front().from, 0.0);
  EXPECT_EQ(moonphase::kPhaseBands.back().to, 360.0);
  for (std::size_t i = 1; i < moonphase::kPhaseBands.size(); ++i) {
    // The bounds are compared exactly, without a tolerance, because even a tiny gap between two
    // bands would leave some elongation without a picture. The message counts bands from 1, so i =
    // 1 reports as band 2.
    EXPECT_EQ(moonphase::kPhaseBands[i].from, moonphase::kPhaseBands[i - 1].to) << "band " << i + 1;
    EXPECT_LT(moonphase::kPhaseBands[i].from, moonphase::kPhaseBands[i].to) << "band " << i + 1;
  }
}

struct EdgeCase {
  const char* name;
  double elongation;
  int picture;
};

TEST(PhaseBandsTest, ALowerBandWinsOnASharedBoundAndNegativeElongationsTakeATurnLater) {
  // A bound belongs to the band that ends there: 10 still gives 36 and 10.01 gives 37. Past 350
  // the pictures return to 36. For a negative angle take -190: plus 360 it is 170, picture 76, as
  // in the row for 170.
  const EdgeCase cases[] = {
      {"conjunction", 0, 36},
      {"end of the new-moon band", 10, 36},
      {"just past it", 10.01, 37},
      {"narrowest band, lower bound", 58.5, 48},
      {"narrowest band, inside", 59.5, 49},
      {"narrowest band, upper bound", 60.5, 49},
      {"last waxing bound before the gap in numbers", 125, 65},
      {"first picture after the grid's own boxes", 125.5, 69},
      {"end of the waxing bands", 170, 76},
      {"opposition", 180, 77},
      {"end of the full-moon band", 190, 77},
      {"waning, narrowest band", 298, 101},
      {"last waning bound", 350, 114},
      {"just short of a turn", 359.99, 36},
      {"a turn back to the last bound", -10, 36},
      {"just before conjunction", -0.01, 36},
      {"a turn back to the end of the waxing bands", -190, 76},
      {"a turn back to the end of the new-moon band", -350, 36},
      {"a turn back into the waxing crescent", -340, 39},
      {"a turn back into the waning bands", -60, 102},
  };
  for (const EdgeCase& c : cases) EXPECT_EQ(PhasePictureForElongation(c.elongation), c.picture) << c.name;
}

TEST(PhaseBandsTest, EveryStoredPictureShowsTheMiddleOfItsOwnBand) {
  const auto& stored = moonphase::StoredPhasePictures();
  const std::set<int> distinct(stored.begin(), stored.end());
  EXPECT_EQ(distinct.size(), stored.size());
  // 66 and 67 lie inside the range 36 to 114 but name the picture boxes of grid cells 36 and 37.
  for (int gridBox : {66, 67, moonphase::kBlankPicture}) EXPECT_EQ(distinct.count(gridBox), 0u) << gridBox;
  EXPECT_EQ(*distinct.begin(), 36);
  EXPECT_EQ(*distinct.rbegin(), 114);
  for (int picture : stored) {
    const double middle = moonphase::PhasePictureElongation(picture);
    // A negative middle means a number without a band. The test must stop there, since the lookup
    // also accepts negative angles and could still return a picture.
    ASSERT_GE(middle, 0.0) << picture;
    EXPECT_EQ(PhasePictureForElongation(middle), picture) << picture;
  }
  // Picture 36 covers both ends of the turn, 350 to 360 and 0 to 10, so its middle is 0 and not 5.
  EXPECT_EQ(moonphase::PhasePictureElongation(36), 0.0);
  EXPECT_EQ(moonphase::PhasePictureElongation(77), 180.0);
  EXPECT_LT(moonphase::PhasePictureElongation(moonphase::kBlankPicture), 0.0);
}

struct DayCase {
  const char* name;
  int year, month, day, hour, minute;
  int picture;
};

TEST(PhaseBandsTest, TheDayOfAPhaseShowsIt) {
  // Phases of January 2024 in Japan time: new moon on the 11th at 20:57, first quarter on the
  // 18th at 12:53, full moon on the 26th at 02:54.
  const DayCase cases[] = {
      {"new moon day at noon", 2024, 1, 11, 12, 0, 36},
      {"first quarter", 2024, 1, 18, 12, 53, 57},
      {"eve of the full moon at noon", 2024, 1, 25, 12, 0, 77},
  };
  // At noon on the 25th the full moon is about 15 hours away. At roughly 12 degrees a day the moon
  // is some 7 degrees short of 180, inside the band from 170 to 190.
  for (const DayCase& c : cases)
    EXPECT_EQ(moonphase::PhasePictureAt(c.year, c.month, c.day, c.hour, c.minute, 0), c.picture) << c.name;
  EXPECT_EQ(moonphase::PhasePictureAtNoon(2024, 1, 25), 77);
}

TEST(PhaseBandsTest, JanuaryAndFebruaryMayComeAsMonthsOfTheYearBefore) {
  for (int day = 1; day <= 31; ++day)
    EXPECT_EQ(moonphase::PhasePictureAtNoon(2024, 1, day), moonphase::PhasePictureAtNoon(2023, 13, day)) << day;
  // 2024 is a leap year, so month 14 of 2023 runs to day 29.
  for (int day = 1; day <= 29; ++day)
    EXPECT_EQ(moonphase::PhasePictureAtNoon(2024, 2, day), moonphase::PhasePictureAtNoon(2023, 14, day)) << day;
}

}  // namespace
