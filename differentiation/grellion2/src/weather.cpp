/*
 * Supplies the entries of the weather and climate lists and translates a chosen text back into a
 * table column or a climate answer. It also gives the colours in which verdicts are painted. The
 * texts are the keys, so the text in a list must equal the one built here to be recognised.
 */
#include "grellion2/weather.h"

#include "platform/look.h"
#include "records/layouts.h"

namespace grellion2 {

namespace {

QString FromView(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The one weather kind that the list names otherwise than the tables' editors.
constexpr int kShortenedColumn = 4;
// The list's eleventh entry repeats this column.
constexpr int kRepeatedColumn = 5;

}  // namespace

QColor ButtonTextColour() { return platform::VbColor(static_cast<std::int32_t>(0x80000012u)); }

// An entry's place is its column, counted from 1. The shortened name is put in before the repeat
// is appended, and the order of the table kinds must be kept.
QStringList WeatherChoices() {
  QStringList choices;
  for (const std::string_view kind : records::kWeatherKinds) choices << FromView(kind);
  choices[kShortenedColumn - 1] = QStringLiteral("天気下り坂で寒い");
  choices << choices[kRepeatedColumn - 1];
  return choices;
}

// The repeated last entry has the same text as column 5, so the search returns 5 for it.
std::optional<int> WeatherColumn(const QString& text) {
  const QStringList choices = WeatherChoices();
  for (int column = 1; column <= records::kCellCount; ++column)
    if (choices[column - 1] == text) return column;
  return std::nullopt;
}

QColor EightWindColour(const QString& text) {
  const QString blanks(10, QLatin1Char(' '));
  if (text == QStringLiteral("実風") + blanks) return platform::VbColor(0x008000);
  if (text == QStringLiteral("虚風") + blanks) return platform::VbColor(0x0000FF);
  return ButtonTextColour();
}

QStringList ClimateAnswers() { return {QStringLiteral("平年並みの四季の変化"), QStringLiteral("平年より気候変動が大きい")}; }

QString ClimatePrompt() { return QStringLiteral("最近１カ月くらいの気候はどうですか？"); }

// Only 得時之和 asks for the marker to be stopped.
std::optional<TimelinessAnswer> TimelinessAnswerOf(const QString& answer) {
  const QStringList answers = ClimateAnswers();
  if (answer == answers[0]) return TimelinessAnswer{QStringLiteral("得時之和"), platform::VbColor(0x008000), true};
  if (answer == answers[1]) return TimelinessAnswer{QStringLiteral("失時之和"), platform::VbColor(0x0000C0), false};
  return std::nullopt;
}

}  // namespace grellion2
