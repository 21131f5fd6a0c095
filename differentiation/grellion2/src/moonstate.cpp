/*
 * Turns the lit percentage of the moon into what a tick shows: a trend, a message, a code from 0
 * to 4 and an action for the new-moon marker. The trend has to be found first, because most
 * message lines hold only while the moon waxes or only while it wanes. The code needs just the
 * percentage and the two thresholds. Bands are open at both ends, so a value exactly on a bound
 * belongs to neither neighbour and can leave a result empty.
 */
#include "grellion2/moonstate.h"

#include "platform/basic.h"

#include <array>
#include <limits>
#include <utility>

namespace grellion2 {

namespace {

constexpr double kBelowAll = -std::numeric_limits<double>::infinity();
constexpr double kAboveAll = std::numeric_limits<double>::infinity();

bool Between(double lower, double e, double upper) { return lower < e && e < upper; }

}  // namespace

// The difference is rounded to six decimals before its sign is taken, so a smaller change counts
// as no trend. For 40.0 now and 40.5 later it is -0.5, which means waxing.
MoonTrend TrendOf(double e, double eLater) {
  const auto difference = platform::ReadNumber(platform::FormatMask(e - eLater, "0.000000"));
  if (!difference) return MoonTrend::Neither;
  if (*difference < 0) return MoonTrend::Waxing;
  if (*difference > 0) return MoonTrend::Waning;
  return MoonTrend::Neither;
}

std::optional<MoonMessage> MoonMessageOf(double e, MoonTrend trend, int newMoonThreshold, int fullMoonThreshold) {
  const double s = newMoonThreshold;
  const double m = fullMoonThreshold;
  // `need` Neither stands for "either trend".
  struct Line {
    MoonTrend need;
    double lower;
    double upper;
    std::string_view text;
    bool red;
  };
  const std::array<Line, 14> lines{{
      {MoonTrend::Neither, kBelowAll, s, "新月です。六淫外邪に要注意。寫法は正気が充実していないと使いません。", true},
      {MoonTrend::Waxing, s, 10, "月が生じ始めてきましたが、正気は未だ弱く、六淫外邪に注意。寫法は慎重に。", true},
      {MoonTrend::Waxing, 10, 20, "月が生じ始めてきました", false},
      {MoonTrend::Waxing, 20, 50, "正気が徐々に充実してきました。", false},
      {MoonTrend::Waxing, 50, 80, "正気はだいぶ充実してきました。", false},
      {MoonTrend::Waxing, 80, 95, "正気充実。", false},
      {MoonTrend::Waxing, 95, m, "もうすぐ満月です。正気充実。", false},
      {MoonTrend::Neither, m, 100, "満月です。正気は充実しています。", false},
      {MoonTrend::Waning, 95, m, "正気はまだ十分充実しています。", false},
      {MoonTrend::Waning, 80, 95, "少しずつ正気は衰えてきます。", false},
      {MoonTrend::Waning, 50, 80, "正気は徐々に衰えてきました。", false},
      {MoonTrend::Waning, 20, 50, "正気はだいぶ衰えています。", false},
      {MoonTrend::Waning, 10, 20, "新月に近づいてきました。六淫外邪に注意。寫法は慎重に。", true},
      {MoonTrend::Waning, s, 10, "新月に近づいています。六淫外邪に注意。寫法は更に慎重に。", true},
  }};
  std::optional<MoonMessage> shown;
  for (const Line& line : lines) {
    if (line.need != MoonTrend::Neither && line.need != trend) continue;
    // There is no early exit, so the last matching line wins when a threshold makes bands overlap.
    // With a new-moon threshold of 12 and a waxing moon at 11, the new-moon line matches first and
    // the line for 10 to 20 then replaces it.
    if (Between(line.lower, e, line.upper)) shown = MoonMessage{line.text, line.red};
  }
  return shown;
}

// The code is the index of the band: with thresholds 1 and 99, a moon at 70 gives 2. Here too a
// later band wins over an earlier one.
std::optional<int> MoonCodeOf(double e, int newMoonThreshold, int fullMoonThreshold) {
  const std::array<std::pair<double, double>, 5> bands{{
      {kBelowAll, static_cast<double>(newMoonThreshold)},
      {static_cast<double>(newMoonThreshold), 20},
      {20, 80},
      {80, static_cast<double>(fullMoonThreshold)},
      {static_cast<double>(fullMoonThreshold), kAboveAll},
  }};
  std::optional<int> code;
  for (int m = 0; m < static_cast<int>(bands.size()); ++m)
    if (Between(bands[m].first, e, bands[m].second)) code = m;
  return code;
}

std::string LitPercentText(double e) { return platform::FormatMask(e, "0.00000000000"); }

// The comparison uses the percentage as displayed, not the raw value. Equality, or a text that
// does not read as a number, leaves the marker as it is.
MarkerAction NewMoonMarker(int newMoonThreshold, std::string_view litPercentText) {
  const auto shown = platform::ReadNumber(litPercentText);
  if (!shown) return MarkerAction::None;
  if (newMoonThreshold > *shown) return MarkerAction::Start;
  if (newMoonThreshold < *shown) return MarkerAction::Stop;
  return MarkerAction::None;
}

}  // namespace grellion2
