#pragma once

// The weather choice and the climate answer of the main window: which column of the four
// weather tables a weather text selects, the colour of the eight-wind verdict, and what an
// answer on the past month's climate writes.

#include <QColor>
#include <QString>
#include <QStringList>

#include <optional>

namespace grellion2 {

// The weather list in its order: the ten kinds of the weather tables, the fourth shortened to
// "天気下り坂で寒い", and an eleventh entry repeating the fifth.
QStringList WeatherChoices();

// The column 1..10 that a weather text selects; empty for any other text.
std::optional<int> WeatherColumn(const QString& text);

// The desktop's button-text colour, which fields return to before a rule colours them.
QColor ButtonTextColour();

// The eight-wind field's colour: green for 実風, red for 虚風 (each with its ten blanks as
// stored), otherwise the button-text colour.
QColor EightWindColour(const QString& eightWindText);

// The climate answers in list order, and the prompt shown while none is chosen.
QStringList ClimateAnswers();
QString ClimatePrompt();

struct TimelinessAnswer {
  QString text;          // "得時之和" or "失時之和"
  QColor colour;
  bool stopMarker = false;  // the "失時之和" marker stops at once
};

// What choosing an answer writes into the timeliness field; empty for another text.
std::optional<TimelinessAnswer> TimelinessAnswerOf(const QString& answer);

}  // namespace grellion2
