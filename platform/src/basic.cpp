/*
 * Converts between doubles, whole numbers, floats and text without consulting the locale. Text
 * goes through ReadNumber, and the narrower readers pass its double on to ToInt16, ToInt32 or
 * ToSingle; a failure at either stage comes back as an empty optional. In the other direction
 * Scientific supplies rounded decimal digits and a power of ten, from which significant and
 * FormatMask build their results by string work alone. The QString forms only convert and forward,
 * and no state is kept between calls.
 */
#include "platform/basic.h"

#include <QString>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace platform {

// Int and Fix differ only below zero: Int(-2.5) is -3, Fix(-2.5) is -2.
double Int(double x) { return std::floor(x); }
double Fix(double x) { return std::trunc(x); }

// The remainder takes the sign of a, so Mod(-7, 3) is -1, not 2.
std::optional<std::int64_t> Mod(std::int64_t a, std::int64_t b) {
  if (b == 0) return std::nullopt;
  if (b == -1) return 0;  // avoids the overflow of INT64_MIN % -1
  return a % b;
}

namespace {
template <typename I>
std::optional<I> toWhole(double x) {
  if (!std::isfinite(x)) return std::nullopt;
  const double r = std::nearbyint(x);  // default rounding mode: halves to even
  // The range is tested after rounding: for 16 bits 32767.4 becomes 32767 and passes, while
  // 32767.5 becomes 32768 and is refused. The cast below would be undefined for a value out of
  // range. Both limits must be exact as doubles, which holds for 16 and 32 bits but not for the
  // 64-bit maximum.
  if (r < static_cast<double>(std::numeric_limits<I>::min()) ||
      r > static_cast<double>(std::numeric_limits<I>::max()))
    return std::nullopt;
  return static_cast<I>(r);
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }
}  // namespace

std::optional<std::int16_t> ToInt16(double x) { return toWhole<std::int16_t>(x); }
std::optional<std::int32_t> ToInt32(double x) { return toWhole<std::int32_t>(x); }

std::optional<float> ToSingle(double x) {
  if (!std::isfinite(x)) return std::nullopt;
  // Only too large a magnitude is refused, since casting it would be undefined; a value too small
  // for a float loses precision or becomes zero.
  if (std::fabs(x) > static_cast<double>(std::numeric_limits<float>::max())) return std::nullopt;
  return static_cast<float>(x);
}

// The whole text must be one number once the blanks around it are gone. The syntax is checked by
// hand first, so "12a", "inf" and "0x10" give nothing, and from_chars then computes the value.
std::optional<double> ReadNumber(std::string_view text) {
  // Ideographic spaces (U+3000) count as blanks around the number too.
  auto stripIdeographic = [](std::string_view& t, bool front) {
    static constexpr std::string_view ideo = "\xE3\x80\x80";
    bool any = false;
    // Loops until neither kind of blank is left at this end, so the two may be mixed in any order.
    // The ideographic space is three bytes in UTF-8 and has to come off as a unit.
    while (true) {
      while (!t.empty() && isBlank(front ? t.front() : t.back())) {
        front ? t.remove_prefix(1) : t.remove_suffix(1);
        any = true;
      }
      if (front && t.starts_with(ideo)) { t.remove_prefix(ideo.size()); any = true; continue; }
      if (!front && t.ends_with(ideo)) { t.remove_suffix(ideo.size()); any = true; continue; }
      break;
    }
    return any;
  };
  stripIdeographic(text, true);
  stripIdeographic(text, false);
  // Every number text of the suite has '.' for its decimal mark, whatever the desktop's
  // locale: the C library's readers and writers follow the locale, std::from_chars and
  // std::to_chars never do.
  std::size_t i = 0;
  const std::size_t n = text.size();
  const bool negative = i < n && text[i] == '-';
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  const std::size_t wholeBegin = i;
  std::size_t digits = 0;
  while (i < n && text[i] >= '0' && text[i] <= '9') { ++i; ++digits; }
  const std::string_view whole = text.substr(wholeBegin, i - wholeBegin);
  std::string_view fraction;
  if (i < n && text[i] == '.') {
    const std::size_t fractionBegin = ++i;
    while (i < n && text[i] >= '0' && text[i] <= '9') { ++i; ++digits; }
    fraction = text.substr(fractionBegin, i - fractionBegin);
  }
  // Digits on either side of the point are enough: "5." and ".5" pass, "", "-" and "." do not.
  if (digits == 0) return std::nullopt;
  std::int64_t exponent = 0;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    const bool negativeExponent = i < n && text[i] == '-';
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t expDigits = 0;
    // This exponent serves only the out-of-range case below, where its rough size decides. The cap
    // keeps a long run of digits from overflowing the integer.
    for (; i < n && text[i] >= '0' && text[i] <= '9'; ++i, ++expDigits)
      exponent = std::min<std::int64_t>(exponent * 10 + (text[i] - '0'), 1'000'000'000);
    if (expDigits == 0) return std::nullopt;
    if (negativeExponent) exponent = -exponent;
  }
  if (i != n) return std::nullopt;
  // from_chars takes no '+' before the number.
  const std::string_view number = text.substr(!negative && wholeBegin > 0 ? 1 : 0);
  double v = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), v);
  if (error == std::errc::result_out_of_range) {
    // Beyond the doubles: too large is no number, too small reads as zero. The first
    // digit that is not 0 gives the number's power of ten.
    const auto lead = whole.find_first_not_of('0');
    // "123e400" has power 2, and 2 + 400 is not negative, so it is too large. "0.00012e-400" has
    // its first nonzero digit at index 3 of the fraction, giving power -4 and a sum of -404, so it
    // reads as zero. A number made only of zeros is in range and does not get here, so one of the
    // two searches finds a digit.
    const std::int64_t power =
        lead != std::string_view::npos
            ? static_cast<std::int64_t>(whole.size() - lead) - 1
            : -static_cast<std::int64_t>(fraction.find_first_not_of('0')) - 1;
    if (power + exponent >= 0) return std::nullopt;
    return negative ? -0.0 : 0.0;
  }
  if (error != std::errc() || end != number.data() + number.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<double> ReadNumber(const QString& text) { return ReadNumber(text.toStdString()); }

// A fraction is rounded rather than refused: "2.5" reads as 2, but "40000" gives nothing because
// it exceeds 16 bits.
std::optional<std::int16_t> ReadInt16(std::string_view text) {
  auto v = ReadNumber(text);
  return v ? ToInt16(*v) : std::nullopt;
}
std::optional<std::int16_t> ReadInt16(const QString& text) { return ReadInt16(text.toStdString()); }
std::optional<std::int32_t> ReadInt32(std::string_view text) {
  auto v = ReadNumber(text);
  return v ? ToInt32(*v) : std::nullopt;
}
std::optional<std::int32_t> ReadInt32(const QString& text) { return ReadInt32(text.toStdString()); }
std::optional<float> ReadSingle(std::string_view text) {
  auto v = ReadNumber(text);
  return v ? ToSingle(*v) : std::nullopt;
}
std::optional<float> ReadSingle(const QString& text) { return ReadSingle(text.toStdString()); }

namespace {
// x rounded to 1 + `decimals` significant digits: the digits as "[-]d.ddd" into `mantissa`
// and the power of ten returned.
int Scientific(double x, int decimals, std::string& mantissa) {
  // Callers pass finite values and at most 14 decimals, so sign, digits, point and exponent fit
  // easily. An infinity or NaN would have no 'e' to split at.
  char buf[64];
  // A carry from rounding is already in the exponent: 9.99 with one decimal gives "1.0" and 1.
  const auto written = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, decimals).ptr;
  const std::string_view s(buf, static_cast<std::size_t>(written - buf));  // [-]d.ddde[+-]xx
  const auto e = s.find('e');
  mantissa.assign(s.substr(0, e));
  std::string_view power = s.substr(e + 1);
  // from_chars would stop at a '+' and leave exp at 0; it does accept the '-'.
  if (power.starts_with('+')) power.remove_prefix(1);
  int exp = 0;
  std::from_chars(power.data(), power.data() + power.size(), exp);
  return exp;
}

// Rounds to `digits` significant digits and writes the shortest plain form; the exponent
// form ("1.5E+20", "1E-05") below 1e-4 and from 10^digits up.
std::string significant(double x, int digits) {
  if (std::isnan(x)) return "0";
  // An infinity is written as a finite number that ReadNumber can read back.
  if (std::isinf(x)) return x > 0 ? "1E+308" : "-1E+308";
  // Catches -0.0 as well, so zero has no sign.
  if (x == 0) return "0";
  std::string mant;
  const int exp = Scientific(x, digits - 1, mant);
  const bool neg = mant[0] == '-';
  if (neg) mant.erase(0, 1);
  std::string ds;
  for (char c : mant)
    if (c != '.') ds += c;
  while (ds.size() > 1 && ds.back() == '0') ds.pop_back();
  std::string out;
  // With 15 digits, 1e14 is still written out in full and 1e15 becomes "1E+15".
  if (exp >= digits || exp < -4) {
    out = ds.substr(0, 1);
    if (ds.size() > 1) out.append(1, '.').append(ds, 1);
    const std::string expDigits = std::to_string(std::abs(exp));
    out.append(1, 'E').append(1, exp < 0 ? '-' : '+');
    out.append(expDigits.size() < 2 ? 2 - expDigits.size() : 0, '0').append(expDigits);
  } else if (exp < 0) {
    out = "0.";
    // For 0.0025 exp is -3 and ds is "25", so two zeros go in between.
    out.append(static_cast<std::size_t>(-exp - 1), '0').append(ds);
  } else {
    const auto intLen = static_cast<std::size_t>(exp + 1);
    // Digits that end before the units place are filled up with zeros: "12" with exp 3 gives
    // "1200", while "125" with exp 1 is split into "12.5".
    if (ds.size() <= intLen) {
      out = ds + std::string(intLen - ds.size(), '0');
    } else {
      out = ds.substr(0, intLen);
      out.append(1, '.').append(ds, intLen);
    }
  }
  if (neg) out.insert(out.begin(), '-');
  return out;
}
}  // namespace

std::string DoubleText(double x) { return significant(x, 15); }
// Seven digits hide the noise of widening: 0.1f is about 0.10000000149 as a double but is written
// "0.1".
std::string SingleText(float x) { return significant(static_cast<double>(x), 7); }
QString DoubleQText(double x) { return QString::fromStdString(DoubleText(x)); }
QString SingleQText(float x) { return QString::fromStdString(SingleText(x)); }
std::string IntText(std::int64_t x) { return std::to_string(x); }

std::string FormatMask(double x, std::string_view mask) {
  if (!std::isfinite(x)) x = 0;
  const auto dot = mask.find('.');
  const std::size_t intZeros = dot == std::string_view::npos ? mask.size() : dot;
  const std::size_t decimals = dot == std::string_view::npos ? 0 : mask.size() - dot - 1;
  // The value's decimal form to 15 significant digits, as the other number texts take it,
  // rounded once, half away from zero: "d.dddddddddddddd" and its power of ten.
  std::string mantissa;
  // Going through 15 digits makes halves behave as they look: 1.005 is stored slightly below that
  // value, but its digits read 1.00500000000000, so two decimals give "1.01".
  const int exp = Scientific(std::fabs(x), 14, mantissa);
  std::string digits;
  for (char c : mantissa)
    if (c != '.') digits += c;
  // The same digits as a whole part and a fraction.
  std::string whole;
  std::string fraction;
  if (exp >= 0) {
    const auto wholeLen = static_cast<std::size_t>(exp) + 1;
    if (wholeLen >= digits.size()) {
      whole = digits;
      whole.append(wholeLen - digits.size(), '0');
    } else {
      whole = digits.substr(0, wholeLen);
      fraction = digits.substr(wholeLen);
    }
  } else {
    whole = "0";
    fraction.assign(static_cast<std::size_t>(-exp - 1), '0');
    fraction += digits;
  }
  // Must be read before the resize cuts off the deciding digit.
  const bool up = fraction.size() > decimals && fraction[decimals] >= '5';
  fraction.resize(decimals, '0');
  // Joined without the point so that a carry can run across it: 9.996 with two decimals is kept as
  // "999", becomes "1000" and is split from the right into "10" and "00".
  std::string kept = whole + fraction;
  if (up) {
    std::size_t i = kept.size();
    while (i > 0 && kept[i - 1] == '9') kept[--i] = '0';
    if (i > 0) ++kept[i - 1];
    else kept.insert(kept.begin(), '1');
  }
  std::string intPart = kept.substr(0, kept.size() - decimals);
  const std::string decPart = kept.substr(kept.size() - decimals);
  const auto firstDigit = intPart.find_first_not_of('0');
  // Drops the lone zero of a value below 1 too; the mask puts it back if it asks for one, so ".00"
  // writes 0.5 as ".50".
  intPart.erase(0, firstDigit == std::string::npos ? intPart.size() : firstDigit);
  if (intPart.size() < intZeros) intPart.insert(0, intZeros - intPart.size(), '0');
  // A negative value that rounds to zero shows no sign.
  const bool allZero = (intPart + decPart).find_first_not_of('0') == std::string::npos;
  std::string out(x < 0 && !allZero ? "-" : "");
  out.append(intPart);
  if (dot != std::string_view::npos) out.append(1, '.').append(decPart);
  return out;
}

QString FormatQMask(double x, std::string_view mask) { return QString::fromStdString(FormatMask(x, mask)); }

}  // namespace platform
