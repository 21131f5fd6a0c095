/*
 * Works out which record to show or write next from the current number and the file's record
 * count; a step past either end keeps the record and returns the refusal that RefusalMessage puts
 * into words.
 */
#include "listeditor/navigation.h"

#include <algorithm>

namespace listeditor {

QString RefusalMessage(Refusal refusal) {
  switch (refusal) {
    case Refusal::AtFirst:
      return QStringLiteral("先頭のレコードが表示されています");
    case Refusal::AtLast:
      return QStringLiteral("最終のレコードが表示されています");
    case Refusal::None:
      break;
  }
  return QString();
}

std::int16_t LastRecord(std::int32_t count) {
  // Clamping comes before the cast, so a count of 40000 gives 32767 instead of wrapping, and an
  // empty file gives 1.
  return static_cast<std::int16_t>(std::clamp<std::int32_t>(count, 1, kTopRecordNumber));
}

Step Previous(std::int16_t current) {
  if (current <= 1) return {current, Refusal::AtFirst};
  return {static_cast<std::int16_t>(current - 1), Refusal::None};
}

Step Next(std::int16_t current, std::int16_t last) {
  if (current >= last) return {current, Refusal::AtLast};
  return {static_cast<std::int16_t>(current + 1), Refusal::None};
}

std::int32_t WriteTarget(std::int16_t current, std::int32_t count, bool adding) {
  // A file of 32767 records or more has no room after its last: 32768 says so.
  const std::int32_t afterLast = std::clamp<std::int32_t>(count, 0, kTopRecordNumber) + 1;
  if (adding) return afterLast;
  // With record 24 shown and 10 records left, afterLast is 11 and wins, so the write leaves no
  // gap.
  return std::min<std::int32_t>(std::max<std::int16_t>(current, 1), afterLast);
}

}  // namespace listeditor
