#include "platform/basic.h"

#include <gtest/gtest.h>

#include <limits>

namespace platform {
namespace {

TEST(WholeNumbers, HalvesToEvenWithinTheirRange) {
  struct Case {
    double x;
    std::optional<std::int16_t> i16;
    std::optional<std::int32_t> i32;
  };
  const Case cases[] = {
      {2.5, 2, 2},          {3.5, 4, 4},          {-2.5, -2, -2},      {-3.5, -4, -4},
      {0.5, 0, 0},          {1.4999, 1, 1},       {12.4, 12, 12},      {32767, 32767, 32767},
      {32767.5, std::nullopt, 32768},             {-32768.5, -32768, -32768},
      {-32769, std::nullopt, -32769},             {2147483647.4, std::nullopt, 2147483647},
      {2147483648.0, std::nullopt, std::nullopt}, {std::numeric_limits<double>::infinity(), std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToInt16(c.x), c.i16) << c.x;
    EXPECT_EQ(ToInt32(c.x), c.i32) << c.x;
  }
}

TEST(WholeNumbers, IntFixAndTruncatingMod) {
  EXPECT_EQ(Int(-0.75), -1);
  EXPECT_EQ(Fix(-0.75), 0);
  EXPECT_EQ(Int(2.9), 2);
  EXPECT_EQ(Mod(-1, 24), -1);
  EXPECT_EQ(Mod(50, 24), 2);
  EXPECT_EQ(Mod(-24, 12), 0);
  EXPECT_EQ(Mod(5, 0), std::nullopt);
}

TEST(ReadingText, NumbersAndNotNumbers) {
  struct Case {
    const char* text;
    std::optional<double> value;
  };
  const Case cases[] = {
      {"135.29", 135.29}, {"-3", -3},      {"  18  ", 18},  {"18 ", 18}, {"+7", 7},
      {".5", 0.5},        {"5.", 5},       {"1E3", 1000},   {"09", 9},   {"\xE3\x80\x80" "12", 12},
      {"", std::nullopt}, {"-", std::nullopt}, {".", std::nullopt}, {"abc", std::nullopt},
      {"12a", std::nullopt}, {"1e", std::nullopt}, {"1 2", std::nullopt}, {"1e999", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadNumber(std::string_view(c.text)), c.value) << '"' << c.text << '"';
  EXPECT_EQ(ReadInt16(std::string_view("40000")), std::nullopt);
  EXPECT_EQ(ReadInt16(std::string_view("2.5")), 2);
  EXPECT_EQ(ReadSingle(std::string_view("1e39")), std::nullopt);
  EXPECT_FLOAT_EQ(*ReadSingle(std::string_view("135.29")), 135.29f);
}

TEST(TextForms, SignificantDigitsWithoutTrailingZeros) {
  struct Case {
    double x;
    const char* text;
  };
  const Case doubles[] = {
      {2025, "2025"},         {13.5, "13.5"},           {-3, "-3"},     {0, "0"},
      {0.25, "0.25"},         {-0.25, "-0.25"},         {1.0 / 3, "0.333333333333333"},
      {2.0 / 3, "0.666666666666667"}, {29.530588853, "29.530588853"}, {135.29, "135.29"},
      {123456789012345.0, "123456789012345"}, {1e15, "1E+15"}, {1e-5, "1E-05"}, {0.0001, "0.0001"},
      {2451075.5, "2451075.5"},
  };
  for (const auto& c : doubles) EXPECT_EQ(DoubleText(c.x), c.text) << c.x;
  EXPECT_EQ(SingleText(135.29f), "135.29");
  EXPECT_EQ(SingleText(34.39f), "34.39");
  EXPECT_EQ(SingleText(1.0f / 3), "0.3333333");
  EXPECT_EQ(SingleText(300.0f), "300");
  EXPECT_EQ(IntText(-3), "-3");
}

TEST(TextForms, Masks) {
  struct Case {
    double x;
    const char* mask;
    const char* text;
  };
  const Case cases[] = {
      {5, "00", "05"},          {5, "0", "5"},              {12.5, "0", "13"},
      {-2.5, "0", "-3"},        {0.123456, "0.0000", "0.1235"}, {-0.00001, "0.0000", "0.0000"},
      {45.678, "0.000000", "45.678000"}, {0.99999, "0.00", "1.00"}, {123, "00", "123"},
      {1.5, "0.000000000000", "1.500000000000"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatMask(c.x, c.mask), c.text) << c.x << ' ' << c.mask;
}

}  // namespace
}  // namespace platform
