/*
 * Holds three constant tables and looks texts up in them by a linear search for an exactly equal
 * key. The tables keep views of string literals, and each function copies the matching row into
 * strings the caller owns. An unknown key is an ordinary result, not an error: six empty texts, no
 * value or an empty text, depending on the function.
 */
#include "movementqi/yeartables.h"

namespace movementqi {
namespace {

struct EffectRow {
  std::string_view annualMovement;
  // Positions follow EffectColumn, which callers use as the index, so the two orders must change
  // together.
  std::array<std::string_view, 6> effects;
};

constexpr std::array<EffectRow, 10> kEffects{{
    {"木運太過", {"木運", "四維,長夏", "土運", "金運", "秋", "土運"}},
    {"火運太過", {"火運", "夏,長夏,秋", "金運", "水運", "秋", "金運"}},
    {"土運太過", {"土運", "四維,長夏", "水運", "木運", "不時", "水運"}},
    {"金運太過", {"金運", "春", "木運", "火運", "夏", "木運"}},
    {"水運太過", {"水運", "夏", "火運", "土運", "不時", "火運"}},
    {"木運不及", {"金運", "春", "木運", "火運", "夏", "なし"}},
    {"火運不及", {"水運", "夏", "火運", "土運", "不時", "なし"}},
    {"土運不及", {"木運", "四維,長夏", "土運", "金運", "秋", "なし"}},
    {"金運不及", {"火運", "夏", "金運", "水運", "秋", "なし"}},
    {"水運不及", {"土運", "四維,長夏 ", "水運", "木運", "不時", "なし"}},
}};

struct IntervalRow {
  std::string_view heavenQi;
  std::array<std::string_view, 4> steps;  // 1, 2, 4, 5
};

// The two qi absent from a row are those of steps 3 and 6: the first row lacks 厥陰風木, its own key,
// and 少陽相火.
constexpr std::array<IntervalRow, 6> kIntervals{{
    {"厥陰風木", {"陽明燥金", "太陽寒水", "少陰君火", "太陰湿土"}},
    {"少陰君火", {"太陽寒水", "厥陰風木", "太陰湿土", "少陽相火"}},
    {"太陰湿土", {"厥陰風木", "少陰君火", "少陽相火", "陽明燥金"}},
    {"少陽相火", {"少陰君火", "太陰湿土", "陽明燥金", "太陽寒水"}},
    {"陽明燥金", {"太陰湿土", "少陽相火", "太陽寒水", "厥陰風木"}},
    {"太陽寒水", {"少陽相火", "陽明燥金", "厥陰風木", "少陰君火"}},
}};

struct RevengeRow {
  std::string_view qi;
  std::string_view revenging;
};

constexpr std::array<RevengeRow, 6> kRevenges{{
    {"厥陰風木", "陽明燥金"},
    {"少陰君火", "太陽寒水"},
    {"少陽相火", "太陽寒水"},
    {"太陰湿土", "厥陰風木"},
    {"陽明燥金", "少陰少陽"},
    {"太陽寒水", "太陰湿土"},
}};

}  // namespace

MovementEffects AnnualMovementEffects(std::string_view annualMovement) {
  for (const EffectRow& row : kEffects) {
    // The whole text must match, so a key with a trailing blank finds no row.
    if (row.annualMovement != annualMovement) continue;
    MovementEffects effects;
    for (std::size_t i = 0; i < effects.size(); ++i) effects[i] = std::string(row.effects[i]);
    return effects;
  }
  return {};
}

std::optional<std::array<std::string, 4>> IntervalQiTables(std::string_view heavenQi) {
  for (const IntervalRow& row : kIntervals) {
    if (row.heavenQi != heavenQi) continue;
    std::array<std::string, 4> steps;
    for (std::size_t i = 0; i < steps.size(); ++i) steps[i] = std::string(row.steps[i]);
    return steps;
  }
  return std::nullopt;
}

std::string RevengeQiTable(std::string_view qi) {
  for (const RevengeRow& row : kRevenges)
    if (row.qi == qi) return std::string(row.revenging);
  return {};
}

}  // namespace movementqi
