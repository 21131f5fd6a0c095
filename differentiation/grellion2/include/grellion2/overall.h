#pragma once

// The overall differentiation: the wind code from the eight-wind cell, the timeliness code
// from the climate answer, and the 22 rules that map the wind, moon and timeliness codes to
// a record of the overall table, or to a prompt for what is still missing.

#include "grellion2/markeraction.h"

#include <QString>

#include <optional>

namespace grellion2 {

// The value a code takes while its input has not been given yet.
inline constexpr int kNotChosen = 9;

struct CodeReading {
  std::optional<int> code;  // empty: the code keeps its value
  MarkerAction marker = MarkerAction::None;
};

// W and the void-wind marker from the eight-wind field, compared whole (a cell is 14 bytes,
// blank-padded): 虚風 0 (start), 実風 1 (stop), 朝晩虚風昼実風 and 朝晩虚風 2 (restart),
// 実風、邪気強い 3 (stop), the initial 実風？虚風？ 9 (stop); anything else changes nothing.
CodeReading WindCodeOf(const QString& eightWindText);

// H and the "失時之和" marker from the timeliness field: 失時之和 0 (start), 得時之和 1,
// the empty text 9 (stop); anything else changes nothing.
CodeReading TimelinessCodeOf(const QString& timelinessText);

// The record of the overall table for the codes; empty when no rule holds.
std::optional<int> OverallRecordFor(int wind, int moon, int timeliness);

// The prompt that replaces the overall text while the weather (W = 9) or the climate
// answer (H = 9) is missing; empty when both are given.
std::optional<QString> OverallPrompt(int wind, int timeliness);

}  // namespace grellion2
