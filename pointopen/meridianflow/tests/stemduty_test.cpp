#include "meridianflow/stemduty.h"

#include "engine/sexagenary.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::SexagenaryCycle;
using meridianflow::DayStemMeridian;
using meridianflow::DayStemPointPhase;

// The stem-branch of double hour k (0 子 .. 11 亥) of a day of stem d (0 甲 .. 9 癸): the
// 子 hour of 甲 and 己 days is 甲子, of 乙 and 庚 丙子, and so on by two stems a day.
std::string HourName(int d, int k) {
  return std::string(SexagenaryCycle::kStems[static_cast<std::size_t>((2 * d + k) % 10)]) +
         std::string(SexagenaryCycle::kBranches[static_cast<std::size_t>(k)]);
}
std::string Stem(int d) { return std::string(SexagenaryCycle::kStems[static_cast<std::size_t>(d)]); }
// Where a day's duty and its cycle open: its last double hour of the day's own stem (甲戌,
// not 甲子, on a 甲 day; 癸亥, not 癸丑, on a 癸 day).
int OpeningHour(int d) {
  for (int k = 11; k >= 0; --k)
    if ((2 * d + k) % 10 == d) return k;
  return -1;
}

TEST(DayStemMeridian, StatedCells) {
  const struct {
    const char* day;
    const char* hour;
    const char* meridian;
  } cases[] = {
      {"甲", "戊辰", "足少陰腎経"}, {"甲", "甲戌", "足少陽胆経"}, {"癸", "丙辰", "なし"},
      {"癸", "癸亥", "足少陰腎経"}, {"癸", "壬子", "足太陽膀胱経"}, {"甲", "庚午", "足少陰腎経"},
      {"甲", "乙亥", "足少陽胆経"}, {"乙", "丙子", "足少陽胆経"},
      {"甲", "", ""}, {"", "甲子", ""}, {"甲", "丙子", ""}, {"子", "甲子", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DayStemMeridian(c.day, c.hour), c.meridian) << c.day << " " << c.hour;
}

// Each day stem's meridian takes up its duty at the double hour of its own stem and keeps it
// into the next day until that day's duty begins; 壬's duty ends with 壬子 of the 癸 day, and
// the 癸 day's hours from 癸丑 to 壬戌 have none.
TEST(DayStemMeridian, EveryCellFollowsTheDutyOfTheStems) {
  const char* const kStemMeridian[10] = {"足少陽胆経", "足厥陰肝経", "手太陽小腸経", "手少陰心経", "足陽明胃経",
                                         "足太陰脾経", "手陽明大腸経", "手太陰肺経", "足太陽膀胱経", "足少陰腎経"};
  for (int d = 0; d < 10; ++d) {
    for (int k = 0; k < 12; ++k) {
      std::string expected = k >= OpeningHour(d) ? kStemMeridian[d] : kStemMeridian[(d + 9) % 10];
      if (d == 9 && k >= 1 && k <= 10) expected = "なし";
      EXPECT_EQ(DayStemMeridian(Stem(d), HourName(d, k)), expected) << Stem(d) << " " << HourName(d, k);
    }
  }
}

TEST(DayStemPointPhase, StatedCells) {
  const struct {
    const char* day;
    const char* hour;
    const char* phase;
  } cases[] = {
      {"甲", "丙寅", ""},       {"己", "丙寅", "合土"},     {"丁", "辛亥", "兪土,原"}, {"庚", "甲申", "兪木,原"},
      {"辛", "己亥", ""},       {"壬", "庚戌", ""},         {"乙", "丙子", "栄水"},   {"壬", "辛丑", "納"},
      {"甲", "", ""},           {"", "乙丑", ""},           {"甲", "丙子", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(DayStemPointPhase(c.day, c.hour), c.phase) << c.day << " " << c.hour;
}

// Every second double hour from the day's own stem the cycle takes its next step, running
// over into the next day: 井, 栄, 兪 with the source point, 経, 合 in the phases of a yang
// or a yin day, then 納. The sea steps of 辛 and 壬 show no phase; every other hour none.
TEST(DayStemPointPhase, EveryCellFollowsTheCyclesOfTheDays) {
  const char* const kYang[6] = {"井金", "栄水", "兪木,原", "経火", "合土", "納"};
  const char* const kYin[6] = {"井木", "栄火", "兪土,原", "経金", "合水", "納"};
  std::string expected[10][12];
  for (int d = 0; d < 10; ++d) {
    for (int step = 0; step < 6; ++step) {
      const int at = OpeningHour(d) + 2 * step;
      const int day = at < 12 ? d : (d + 1) % 10;
      const bool seaWithoutPhase = step == 4 && (d == 7 || d == 8);  // 辛, 壬
      expected[day][at % 12] = seaWithoutPhase ? "" : (d % 2 == 0 ? kYang : kYin)[step];
    }
  }
  for (int d = 0; d < 10; ++d)
    for (int k = 0; k < 12; ++k)
      EXPECT_EQ(DayStemPointPhase(Stem(d), HourName(d, k)), expected[d][k]) << Stem(d) << " " << HourName(d, k);
}

}  // namespace
