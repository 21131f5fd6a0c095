#pragma once

// tasquin's display step: the stem of the double hour alone names the vessel that opens,
// and tasquin's pairing puts each vessel in one of the eight outer palaces; no stem
// reaches the centre.

#include "eightmethod/palaces.h"
#include "pointframe/tick.h"

#include <optional>
#include <string>

namespace tasquin {

struct Display {
  std::string hourName;  // Text3
  std::string hourStem;  // Text20
  // What the stem opens; empty for a tick without an hour stem (the fields and pictures
  // keep what they showed).
  std::optional<eightmethod::Opening> opening;
};

// tasquin's pairing of the palaces with the vessels (the centre borrows 坤's).
eightmethod::Pairing TasquinPairing();

Display TasquinDisplay(const pointframe::TickNames& names);

}  // namespace tasquin
