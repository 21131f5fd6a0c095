/*
 * Maps the texts of the wind and climate boxes to small codes, and the wind, moon and timeliness
 * codes to the number of an overall record. A code reading may also carry an action for the marker
 * beside its box. While a choice is missing, OverallPrompt gives the request to show instead.
 */
#include "grellion2/overall.h"

#include <array>
#include <utility>

namespace grellion2 {

namespace {

// Eight-wind cells as stored: 14 bytes of Shift-JIS, so a two-character verdict carries ten blanks.
QString Cell(const char* text, int blanks) { return QString::fromUtf8(text) + QString(blanks, QLatin1Char(' ')); }

constexpr int kAny = -1;

struct Rule {
  int wind;
  int moon;
  int timeliness;  // kAny: whatever the climate answer
  int record;
};

// Four winds and five moon codes make twenty pairs, and each pair has a rule. Only winds 0 and 2
// at moon 0 split by timeliness, which makes 22. No two rules overlap, so their order does not
// matter.
constexpr std::array<Rule, 22> kRules{{
    {0, 0, 0, 1},     {0, 0, 1, 2},     {0, 1, kAny, 3},  {1, 0, kAny, 4},  {1, 1, kAny, 5},  {0, 2, kAny, 6},
    {1, 2, kAny, 7},  {1, 4, kAny, 8},  {0, 4, kAny, 9},  {2, 0, 0, 10},    {2, 0, 1, 11},    {2, 1, kAny, 12},
    {2, 2, kAny, 13}, {2, 4, kAny, 14}, {3, 0, kAny, 15}, {3, 1, kAny, 16}, {3, 2, kAny, 17}, {3, 4, kAny, 18},
    {1, 3, kAny, 19}, {0, 3, kAny, 20}, {2, 3, kAny, 21}, {3, 3, kAny, 22},
}};

}  // namespace

// The whole text is compared, blanks included, so 実風 without its ten blanks gives no code. The
// last entry is the text that the box holds when the window opens.
CodeReading WindCodeOf(const QString& text) {
  const std::array<std::pair<QString, CodeReading>, 6> verdicts{{
      {Cell("虚風", 10), {0, MarkerAction::Start}},
      {Cell("実風", 10), {1, MarkerAction::Stop}},
      {Cell("朝晩虚風昼実風", 0), {2, MarkerAction::Restart}},
      {Cell("朝晩虚風", 6), {2, MarkerAction::Restart}},
      {Cell("実風、邪気強い", 0), {3, MarkerAction::Stop}},
      {Cell("実風？虚風？", 0), {kNotChosen, MarkerAction::Stop}},
  }};
  for (const auto& [cell, reading] : verdicts)
    if (text == cell) return reading;
  return {};
}

CodeReading TimelinessCodeOf(const QString& text) {
  if (text == QStringLiteral("失時之和")) return {0, MarkerAction::Start};
  if (text == QStringLiteral("得時之和")) return {1, MarkerAction::None};
  if (text.isEmpty()) return {kNotChosen, MarkerAction::Stop};
  return {};
}

std::optional<int> OverallRecordFor(int wind, int moon, int timeliness) {
  for (const Rule& r : kRules)
    if (r.wind == wind && r.moon == moon && (r.timeliness == kAny || r.timeliness == timeliness)) return r.record;
  return std::nullopt;
}

std::optional<QString> OverallPrompt(int wind, int timeliness) {
  // The case where both are missing must be tested first, or one of the single prompts would hide
  // it.
  if (wind == kNotChosen && timeliness == kNotChosen) return QStringLiteral("現在の気象と「時之和」を選択してください");
  if (timeliness == kNotChosen) return QStringLiteral("「時之和」を選択してください");
  if (wind == kNotChosen) return QStringLiteral("現在の気象を選択してください");
  return std::nullopt;
}

}  // namespace grellion2
