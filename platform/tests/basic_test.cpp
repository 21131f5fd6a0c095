/*
 * Tests number helpers: rounding to 16 and 32 bits, Int, Fix and Mod, reading numbers from text,
 * and writing them with a limited count of significant digits or by a mask of zeros. Most checks
 * are tables of input and expected result, where nullopt means that there is no valid result. The
 * NumberTexts tests run twice, with the parameter choosing whether SetUp installs a locale with a
 * decimal comma; the expected texts are the same both times.
 */
#include "platform/basic.h"

#include "testsupport/testsupport.h"

#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace platform {
namespace {

TEST(WholeNumbers, HalvesToEvenWithinTheirRange) {
  struct Case {
    double x;
    std::optional<std::int16_t> i16;
    std::optional<std::int32_t> i32;
  };
  // The range is checked after rounding. 32767.5 goes to the even 32768 and no longer fits 16
  // bits, while -32768.5 goes to the even -32768 and does. In the same way 2147483647.4 still fits
  // 32 bits.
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

// Int goes down to the next whole number and Fix towards zero, so they differ for negative values:
// -0.75 gives -1 and 0. Mod takes the sign of its left operand, so -1 by 24 stays -1 and is not
// wrapped to 23; a divisor of 0 gives nullopt.
TEST(WholeNumbers, IntFixAndTruncatingMod) {
  EXPECT_EQ(Int(-0.75), -1);
  EXPECT_EQ(Fix(-0.75), 0);
  EXPECT_EQ(Int(2.9), 2);
  EXPECT_EQ(Mod(-1, 24), -1);
  EXPECT_EQ(Mod(50, 24), 2);
  EXPECT_EQ(Mod(-24, 12), 0);
  EXPECT_EQ(Mod(5, 0), std::nullopt);
}

// Number texts have '.' for their decimal mark under any locale: every case of the tables
// below runs in the test's own locale and again under a German one, whose decimal mark is
// a comma.
class NumberTexts : public testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    if (!GetParam()) return;
    locale_ = std::make_unique<testsupport::CommaDecimalLocale>();
    // Without an active comma locale the second run would only repeat the first, so it fails here
    // instead of passing.
    ASSERT_TRUE(locale_->active());
  }
  void TearDown() override { locale_.reset(); }

 private:
  std::unique_ptr<testsupport::CommaDecimalLocale> locale_;
};

// Gives the two runs readable names; GoogleTest accepts only letters, digits and underscores in
// them.
INSTANTIATE_TEST_SUITE_P(Locales, NumberTexts, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
  return info.param ? "UnderACommaDecimalLocale" : "InTheTestsLocale";
});

TEST_P(NumberTexts, ReadNumbersAndNotNumbers) {
  struct Case {
    const char* text;
    std::optional<double> value;
  };
  // The whole value decides the range, not the written exponent: "0.1e309" is 1e308 and fits,
  // "0.1e310" is 1e309 and does not. Too large gives nullopt, too small gives 0. The literal with
  // the ideographic space is in two parts because the digits of "12" would otherwise be taken into
  // the hex escape before them.
  const Case cases[] = {
      {"135.29", 135.29}, {"-3", -3},      {"  18  ", 18},  {"18 ", 18}, {"+7", 7},
      {".5", 0.5},        {"5.", 5},       {"1E3", 1000},   {"09", 9},   {"\xE3\x80\x80" "12", 12},
      {"", std::nullopt}, {"-", std::nullopt}, {".", std::nullopt}, {"abc", std::nullopt},
      {"12a", std::nullopt}, {"1e", std::nullopt}, {"1 2", std::nullopt}, {"1e999", std::nullopt},
      {"34.39", 34.39},   {"34,39", std::nullopt}, {"1,5", std::nullopt}, {"-11.9585923047387", -11.9585923047387},
      {"2451075.5", 2451075.5}, {"+.25e+2", 25}, {"1e-310", 1e-310}, {"1e-999", 0}, {"0.001e-400", 0},
      {"99999e-312", 99999e-312}, {"0.1e310", std::nullopt}, {"100e307", std::nullopt}, {"0.1e309", 1e308},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadNumber(std::string_view(c.text)), c.value) << '"' << c.text << '"';
    EXPECT_EQ(ReadNumber(QString::fromUtf8(c.text)), c.value) << '"' << c.text << '"';
  }
  // Below the smallest double a negative number reads as a negative zero, as it always has.
  const auto tiny = ReadNumber(std::string_view("-1e-400"));
  ASSERT_TRUE(tiny);
  EXPECT_EQ(*tiny, 0);
  // A negative zero compares equal to 0, so only the sign bit tells the two apart.
  EXPECT_TRUE(std::signbit(*tiny));
  // The integer readers round as ToInt16 and ToInt32 do, halves to even: "2.5" reads as 2.
  EXPECT_EQ(ReadInt16(std::string_view("40000")), std::nullopt);
  EXPECT_EQ(ReadInt16(std::string_view("2.5")), 2);
  // A good double, but beyond the range of a float.
  EXPECT_EQ(ReadSingle(std::string_view("1e39")), std::nullopt);
  EXPECT_FLOAT_EQ(*ReadSingle(std::string_view("135.29")), 135.29f);
  EXPECT_FLOAT_EQ(*ReadSingle(QStringLiteral("34.39")), 34.39f);
  EXPECT_EQ(ReadInt32(QStringLiteral("2147483647.4")), 2147483647);
}

TEST_P(NumberTexts, WriteSignificantDigitsWithoutTrailingZeros) {
  struct Case {
    double x;
    const char* text;
  };
  // Fifteen digits are kept, and the exponent form starts where the whole part would need a
  // sixteenth: 123456789012345 is written out, 1e15 is not. Rounding comes first, so
  // 999999999999999.5 becomes 1E+15. On the small side 0.0001 is still plain and 1e-5 is not. Not
  // a number is written as 0.
  const Case doubles[] = {
      {2025, "2025"},         {13.5, "13.5"},           {-3, "-3"},     {0, "0"},
      {0.25, "0.25"},         {-0.25, "-0.25"},         {1.0 / 3, "0.333333333333333"},
      {2.0 / 3, "0.666666666666667"}, {29.530588853, "29.530588853"}, {135.29, "135.29"},
      {123456789012345.0, "123456789012345"}, {1e15, "1E+15"}, {1e-5, "1E-05"}, {0.0001, "0.0001"},
      {2451075.5, "2451075.5"}, {89.3665164790422, "89.3665164790422"}, {-11.9585923047387, "-11.9585923047387"},
      {1.5e20, "1.5E+20"},    {-2.5e-7, "-2.5E-07"},    {1e-100, "1E-100"}, {1.7976931348623157e308, "1.79769313486232E+308"},
      {999999999999999.5, "1E+15"}, {1000000000000005.0, "1E+15"}, {std::numeric_limits<double>::quiet_NaN(), "0"},
  };
  for (const auto& c : doubles) EXPECT_EQ(DoubleText(c.x), c.text) << c.x;
  // Floats get seven digits. The nearest float to 135.29 is about 135.289993, and more digits
  // would bring that difference to light.
  EXPECT_EQ(SingleText(135.29f), "135.29");
  EXPECT_EQ(SingleText(34.39f), "34.39");
  EXPECT_EQ(SingleText(1.0f / 3), "0.3333333");
  EXPECT_EQ(SingleText(300.0f), "300");
  EXPECT_EQ(SingleText(-1.5e-5f), "-1.5E-05");
  EXPECT_EQ(SingleQText(266.188f), QStringLiteral("266.188"));
  EXPECT_EQ(DoubleQText(5.919424112), QStringLiteral("5.919424112"));
  EXPECT_EQ(IntText(-3), "-3");
}

TEST_P(NumberTexts, WriteMasks) {
  struct Case {
    double x;
    const char* mask;
    const char* text;
  };
  // Zeros before the point set a least number of digits, so "00" turns 5 into 05 but leaves 123
  // whole; zeros after it set the exact number of decimals. Halves go away from zero here, 2.5 to
  // 3, unlike in ToInt16, which gives 2.
  const Case cases[] = {
      {5, "00", "05"},          {5, "0", "5"},              {12.5, "0", "13"},
      {-2.5, "0", "-3"},        {0.123456, "0.0000", "0.1235"}, {-0.00001, "0.0000", "0.0000"},
      {45.678, "0.000000", "45.678000"}, {0.99999, "0.00", "1.00"}, {123, "00", "123"},
      {1.5, "0.000000000000", "1.500000000000"}, {5.919424112, "0.0000", "5.9194"},
      {5.919424112, "0.000000000", "5.919424112"}, {-20.5, "0.000000", "-20.500000"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatMask(c.x, c.mask), c.text) << c.x << ' ' << c.mask;
  EXPECT_EQ(FormatQMask(34.39, "0.00"), QStringLiteral("34.39"));
}

// A mask rounds the value's 15-digit decimal form once, half away from zero: a value
// just below a half never gains a digit from a first rounding to a few more decimals.
TEST_P(NumberTexts, MasksRoundOnceHalfAwayFromZero) {
  struct Case {
    const char* name;
    double x;
    const char* mask;
    const char* text;
  };
  // In the first case the 15-digit form is -20.9779914997838, which gives -20.977991; rounding to
  // seven decimals first would make it -20.9779915 and then -20.977992. The 15-digit form also
  // explains 1.005: it is stored slightly below the half, but reads 1.00500000000000 at that
  // length and so goes up to 1.01. For 1.234e17 the digits run out before the point, and zeros
  // fill the remaining places.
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
