#include "platform/basic.h"

#include <QString>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace platform {

double Int(double x) { return std::floor(x); }
double Fix(double x) { return std::trunc(x); }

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
  if (std::fabs(x) > static_cast<double>(std::numeric_limits<float>::max())) return std::nullopt;
  return static_cast<float>(x);
}

std::optional<double> ReadNumber(std::string_view text) {
  // Ideographic spaces (U+3000) count as blanks around the number too.
  auto stripIdeographic = [](std::string_view& t, bool front) {
    static constexpr std::string_view ideo = "\xE3\x80\x80";
    bool any = false;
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
  std::size_t i = 0;
  const std::size_t n = text.size();
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < n && text[i] >= '0' && text[i] <= '9') { ++i; ++digits; }
  if (i < n && text[i] == '.') {
    ++i;
    while (i < n && text[i] >= '0' && text[i] <= '9') { ++i; ++digits; }
  }
  if (digits == 0) return std::nullopt;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t expDigits = 0;
    while (i < n && text[i] >= '0' && text[i] <= '9') { ++i; ++expDigits; }
    if (expDigits == 0) return std::nullopt;
  }
  if (i != n) return std::nullopt;
  const std::string s(text);
  const double v = std::strtod(s.c_str(), nullptr);
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<double> ReadNumber(const QString& text) { return ReadNumber(text.toStdString()); }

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
// Rounds to `digits` significant digits and writes the shortest plain form; the exponent
// form ("1.5E+20", "1E-05") below 1e-4 and from 10^digits up.
std::string significant(double x, int digits) {
  if (std::isnan(x)) return "0";
  if (std::isinf(x)) return x > 0 ? "1E+308" : "-1E+308";
  if (x == 0) return "0";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*E", digits - 1, x);
  // buf: [-]d.dddE[+-]xx
  std::string s(buf);
  const auto e = s.find('E');
  std::string mant = s.substr(0, e);
  const int exp = std::atoi(s.c_str() + e + 1);
  const bool neg = mant[0] == '-';
  if (neg) mant.erase(0, 1);
  std::string ds;
  for (char c : mant)
    if (c != '.') ds += c;
  while (ds.size() > 1 && ds.back() == '0') ds.pop_back();
  std::string out;
  if (exp >= digits || exp < -4) {
    out = ds.substr(0, 1);
    if (ds.size() > 1) out.append(1, '.').append(ds, 1);
    char eb[16];
    std::snprintf(eb, sizeof eb, "E%c%02d", exp < 0 ? '-' : '+', std::abs(exp));
    out += eb;
  } else if (exp < 0) {
    out = "0.";
    out.append(static_cast<std::size_t>(-exp - 1), '0').append(ds);
  } else {
    const auto intLen = static_cast<std::size_t>(exp + 1);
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
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.14e", std::fabs(x));
  std::string digits;
  for (const char* c = buf; *c && *c != 'e'; ++c)
    if (*c != '.') digits += *c;
  const int exp = std::atoi(std::strchr(buf, 'e') + 1);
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
  const bool up = fraction.size() > decimals && fraction[decimals] >= '5';
  fraction.resize(decimals, '0');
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
