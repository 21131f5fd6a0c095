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

// A mask rounds the value's 15-digit decimal form once, half away from zero: a value
// just below a half never gains a digit from a first rounding to a few more decimals.
TEST(TextForms, MasksRoundOnceHalfAwayFromZero) {
  struct Case {
    const char* name;
    double x;
    const char* mask;
    const char* text;
  };
  const Case cases[] = {
      {"sun altitude below a half at the seventh decimal", -20.977991499783755, "0.000000", "-20.977991"},
      {"the same value above the half", -20.9779915000001, "0.000000", "-20.977992"},
      {"a hair below a half, within 15 digits", 0.12499999999999, "0.00", "0.12"},
      {"a hair above a half", 0.12500000000001, "0.00", "0.13"},
      {"an exact binary half", 0.125, "0.00", "0.13"},
      {"a negative exact half", -0.125, "0.00", "-0.13"},
      {"a half of a whole number", 2.5, "0", "3"},
      {"a negative half of a whole number", -3.5, "0", "-4"},
      {"a decimal half stored a little below it", 1.005, "0.00", "1.01"},
      {"a decimal half stored a little above it", 1.015, "0.00", "1.02"},
      {"below a half at the last decimal of twelve", 1.2345678901234, "0.000000000000", "1.234567890123"},
      {"a half at the last decimal of twelve", 1.2345678901235, "0.000000000000", "1.234567890124"},
      {"nines carried into the whole part", 9.9999996, "0.000000", "10.000000"},
      {"negative nines carried", -99.9995, "0.000", "-100.000"},
      {"nines below the half stay", 9.99999949, "0.000000", "9.999999"},
      {"a negative value that rounds to zero loses its sign", -0.0000004, "0.000000", "0.000000"},
      {"a small value rounds up to the last decimal", 0.0000005, "0.000000", "0.000001"},
      {"far below the last decimal", 4e-12, "0.000000", "0.000000"},
      {"past 15 digits the whole part is padded with zeros", 1.234e17, "0", "123400000000000000"},
      {"a whole mask of two digits", 7.5, "00", "08"},
      {"not a number shows zero", std::numeric_limits<double>::quiet_NaN(), "0.00", "0.00"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatMask(c.x, c.mask), c.text) << c.name;
}

}  // namespace
}  // namespace platform
