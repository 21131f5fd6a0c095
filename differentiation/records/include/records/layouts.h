#pragma once

// The six record files of the differentiation lists: fixed-length records of fixed-width
// Shift-JIS text fields, no header, no separator, no terminator. Each layout names its
// file, its record length and the byte offset and width of every field, in record order.

#include <array>
#include <span>
#include <string_view>

namespace records {

struct Field {
  int offset = 0;
  int width = 0;
};

inline constexpr int kMaxFields = 11;

struct Layout {
  std::string_view fileName;  // UTF-8, as the name stands on disk
  int recordLength = 0;
  int fieldCount = 0;
  std::array<Field, kMaxFields> fieldTable{};

  constexpr std::span<const Field> fields() const { return {fieldTable.data(), static_cast<std::size_t>(fieldCount)}; }
};

// The four per-term weather tables: a term field of 10 bytes, then ten cells of w bytes.
inline constexpr int kTermWidth = 10;
inline constexpr int kCellCount = 10;
constexpr Layout TermTableLayout(std::string_view fileName, int cellWidth) {
  Layout layout{fileName, kTermWidth + kCellCount * cellWidth, kCellCount + 1, {}};
  layout.fieldTable[0] = {0, kTermWidth};
  for (int k = 1; k <= kCellCount; ++k) layout.fieldTable[k] = {kTermWidth + (k - 1) * cellWidth, cellWidth};
  return layout;
}

inline constexpr Layout EightWindTable = TermTableLayout("drossel.rnd", 14);
inline constexpr Layout ProneDiseaseTable = TermTableLayout("罹りやすい疾患.rnd", 60);
inline constexpr Layout PathologyTable = TermTableLayout("pommerel.rnd", 80);
inline constexpr Layout SixExcessTable = TermTableLayout("strallow.rnd", 30);
inline constexpr Layout ClimateTable{"気候鑑別中長期影響.rnd", 610, 3, {{{0, 10}, {10, 300}, {310, 300}}}};
inline constexpr Layout OverallTable{"halbrin.rnd", 654, 3, {{{0, 4}, {4, 150}, {154, 500}}}};

// Field indexes. A record's texts are held one per field in layout order, so in the
// per-term tables cell k (1..10) is field k.
inline constexpr int kTermField = 0;         // TermTableRecord and ClimateRecord
inline constexpr int kClimateField = 1;      // ClimateRecord
inline constexpr int kInfluenceField = 2;    // ClimateRecord: mid- and long-term influence
inline constexpr int kNumberField = 0;       // OverallRecord
inline constexpr int kCombinationField = 1;  // OverallRecord
inline constexpr int kOverallTextField = 2;  // OverallRecord

// The weather kinds of cells 1 to 10 (index k - 1), as the editors label them.
inline constexpr std::array<std::string_view, kCellCount> kWeatherKinds{
    "北よりの風で寒い（涼しい）",
    "南よりの風で暖かい(暑い)",
    "天気下り坂で蒸し暑い",
    "天気下り坂で寒い（涼しい）",
    "雨が降ってから急に寒くなった",
    "雨が止んでから暖かくなった",
    "よく晴れて、日中暖かく、朝晩寒い（涼しい）",
    "台風の接近",
    "雨で暖かい（むし暑い）",
    "雨(雪)で寒い",
};

}  // namespace records
