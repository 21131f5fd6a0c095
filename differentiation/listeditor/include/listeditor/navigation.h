#pragma once

// Where the list editor's buttons take it: the record numbers "BACK", "NEXT" and the last
// button step to, and the record "変更" writes. Record numbers are 16-bit (1 to 32767).

#include <QString>

#include <cstdint>

namespace listeditor {

inline constexpr std::int16_t kTopRecordNumber = 32767;

// The refusals at either end, each with its message.
enum class Refusal { None, AtFirst, AtLast };
QString RefusalMessage(Refusal refusal);

struct Step {
  std::int16_t record = 1;
  Refusal refusal = Refusal::None;
};

// The last record the buttons reach for a record count: the count itself, but record 1
// while the file is empty (there is no record 0) and 32767 for a longer file.
std::int16_t LastRecord(std::int32_t count);

// "BACK" from current: one back, refused at record 1.
Step Previous(std::int16_t current);
// "NEXT" from current: one on, refused at the last record and beyond it, so that an
// empty file never walks on past its end.
Step Next(std::int16_t current, std::int16_t last);

// The record "変更" writes, counted afresh just before: the record shown, but never more
// than one past the file's end; after "新規" always a new record after the last, so that
// an existing record is never blanked unseen. May come out as 32768, which no file takes.
std::int32_t WriteTarget(std::int16_t current, std::int32_t count, bool adding);

}  // namespace listeditor
