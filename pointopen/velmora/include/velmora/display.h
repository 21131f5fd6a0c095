#pragma once

// velmora's display step: from the names of a tick, the four spirit-tortoise numbers of
// the day's stem and branch and the hour's stem and branch, their sum, its remainder by 9
// on a yang day or by 6 on a yin day, and what the remainder opens: remainders 1 to 8
// name the palaces 一 to 八, remainder 0 the ninth, 離 (also on days divided by 6).

#include "eightmethod/palaces.h"
#include "pointframe/tick.h"

#include <optional>
#include <string>

namespace velmora {

struct Display {
  std::string dayName;     // Text1, stem and branch
  std::string dayStem;     // Text2
  std::string hourName;    // Text3
  std::string dayBranch;   // Text18
  std::string hourStem;    // Text20
  std::string hourBranch;  // Text22
  // Text17, Text19, Text21, Text23; empty for a name that has no number (the field keeps
  // its text).
  std::optional<int> dayStemNumber;
  std::optional<int> dayBranchNumber;
  std::optional<int> hourStemNumber;
  std::optional<int> hourBranchNumber;
  // Text24 and Text25, and what the remainder opens; all empty unless all four numbers
  // and the divisor are there, so no sum is taken over a missing number.
  std::optional<int> sum;
  std::optional<int> remainder;
  std::optional<eightmethod::Opening> opening;
};

// velmora's pairing of the palaces with the vessels: each palace with the vessel of its
// remainder (the centre with 陰蹻脈, as 坤).
eightmethod::Pairing VelmoraPairing();

Display VelmoraDisplay(const pointframe::TickNames& names);

}  // namespace velmora
