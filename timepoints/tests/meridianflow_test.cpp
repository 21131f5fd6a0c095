#include "timepoints/meridianflow.h"

#include "engine/sexagenary.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using timepoints::kFlow;

std::string Text(std::string_view s) { return std::string(s); }

// The meridians flow in three rounds of four: a hand yin meridian hands on to the hand yang
// one of its pair, that to the foot yang one of the same name, that to the foot yin one, and
// that to the hand yin one of the next round; the rounds are 太陰-陽明, 少陰-太陽, 厥陰-少陽,
// and the organs run 肺 大腸 胃 脾 心 小腸 膀胱 腎 心包 三焦 胆 肝, with 肺 at 寅 (03:00 to 05:00).
TEST(Flow, FollowsTheTraditionalFlowOfTheTwelveMeridians) {
  const char* const kLimb[4] = {"手", "手", "足", "足"};
  const char* const kChannel[3][4] = {
      {"太陰", "陽明", "陽明", "太陰"}, {"少陰", "太陽", "太陽", "少陰"}, {"厥陰", "少陽", "少陽", "厥陰"}};
  const char* const kOrgan[12] = {"肺", "大腸", "胃", "脾", "心", "小腸", "膀胱", "腎", "心包", "三焦", "胆", "肝"};
  for (std::size_t i = 0; i < kFlow.size(); ++i) {
    const std::string expected =
        std::string(kLimb[i % 4]) + kChannel[i / 4][i % 4] + kOrgan[i] + "経";
    EXPECT_EQ(Text(kFlow[i].meridian), expected) << i;
    // Two clock hours a branch, 寅 from 03:00; 子 holds 23 and 0.
    EXPECT_EQ(kFlow[i].hours[0], static_cast<int>(3 + 2 * i) % 24) << i;
    EXPECT_EQ(kFlow[i].hours[1], static_cast<int>(4 + 2 * i) % 24) << i;
    EXPECT_EQ(kFlow[i].branch, engine::SexagenaryCycle::kBranches[(i + 2) % 12]) << i;
  }
}

// The panel's previous meridian is the one of the row before, its opposite the one six rows on.
TEST(Flow, PreviousAndOppositeMeridiansFollowTheFlow) {
  for (std::size_t i = 0; i < kFlow.size(); ++i) {
    EXPECT_EQ(kFlow[i].previous, kFlow[(i + 11) % 12].meridian) << i;
    EXPECT_EQ(kFlow[i].opposite, kFlow[(i + 6) % 12].meridian) << i;
  }
}

TEST(Flow, ClockHoursNameTheirRows) {
  const struct {
    double hour;
    std::optional<int> place;
  } cases[] = {{0, 10}, {23, 10}, {1, 11}, {2, 11}, {3, 0}, {4, 0}, {13, 5}, {22, 9},
               {3.5, std::nullopt}, {24, std::nullopt}, {-1, std::nullopt}, {23.0001, std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(timepoints::FlowPlaceOfHour(c.hour), c.place) << c.hour;
  const auto row = *timepoints::FlowPlaceOfHour(13);
  EXPECT_EQ(Text(kFlow[static_cast<std::size_t>(row)].sedation), "小海(合土)");
  EXPECT_EQ(Text(kFlow[static_cast<std::size_t>(row)].tonification), "少衝");
  EXPECT_EQ(Text(kFlow[static_cast<std::size_t>(row)].previous), "手少陰心経");
}

TEST(Flow, MeridiansByName) {
  EXPECT_EQ(timepoints::FlowPlaceOfMeridian("手太陰肺経"), 0);
  EXPECT_EQ(timepoints::FlowPlaceOfMeridian("手少陽三焦経"), 9);
  EXPECT_EQ(timepoints::FlowPlaceOfMeridian("足厥陰肝経"), 11);
  EXPECT_EQ(timepoints::FlowPlaceOfMeridian("肺"), std::nullopt);
  EXPECT_EQ(timepoints::FlowPlaceOfMeridian(""), std::nullopt);
}

}  // namespace
