#pragma once

// The number rules of the suite's BASIC heritage: Int, Fix, Mod, whole-number
// conversion with halves to even, single precision, reading text as a number, and
// the text forms of numbers. Text that does not read as a number is an empty optional,
// never an error that ends a program.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class QString;

namespace platform {

// Int: the floor. Fix: truncation toward zero.
double Int(double x);
double Fix(double x);

// a Mod b on whole numbers: the remainder of truncated division, with the sign of a.
// b = 0 has no remainder.
std::optional<std::int64_t> Mod(std::int64_t a, std::int64_t b);

// Whole-number conversions: nearest integer, halves to the even neighbour; empty when
// the value does not fit (or is not finite).
std::optional<std::int16_t> ToInt16(double x);
std::optional<std::int32_t> ToInt32(double x);
// Single precision; empty when the value lies outside the float range.
std::optional<float> ToSingle(double x);

// Reads a decimal number: optional blanks, sign, digits with one decimal point, an
// optional exponent, optional blanks. Empty for anything else (a letter, a lone "-" or ".",
// the empty text).
std::optional<double> ReadNumber(std::string_view text);
std::optional<double> ReadNumber(const QString& text);
// The same, then converted as above.
std::optional<std::int16_t> ReadInt16(std::string_view text);
std::optional<std::int16_t> ReadInt16(const QString& text);
std::optional<std::int32_t> ReadInt32(std::string_view text);
std::optional<std::int32_t> ReadInt32(const QString& text);
std::optional<float> ReadSingle(std::string_view text);
std::optional<float> ReadSingle(const QString& text);

// Text forms: a double rounded to at most 15 significant digits, a single to at most 7,
// trailing zeros and a trailing point dropped ("2025", "13.5", "-0.25", "1E+20").
std::string DoubleText(double x);
std::string SingleText(float x);
QString DoubleQText(double x);
QString SingleQText(float x);
// A whole number in plain decimal.
std::string IntText(std::int64_t x);

// A format mask of zeros with an optional decimal part: "0", "00", "0.0000".
// Rounds half away from zero; the integer part is padded to the zeros before the point.
std::string FormatMask(double x, std::string_view mask);
QString FormatQMask(double x, std::string_view mask);

}  // namespace platform
