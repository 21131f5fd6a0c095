/*
 * Reads both thresholds by their keys, with the fallback for unreadable text left to
 * settings::ReadInt16, and judges typed text by whether platform::ReadInt16 returns a value.
 */
#include "sidewindows/thresholds.h"

#include "platform/basic.h"
#include "platform/settings.h"

namespace grellion2 {

MoonThresholds ReadMoonThresholds() {
  return {platform::settings::ReadInt16(QString::fromLatin1(kNewMoonKey)),
          platform::settings::ReadInt16(QString::fromLatin1(kFullMoonKey))};
}

bool ThresholdReads(const QString& text) { return platform::ReadInt16(text).has_value(); }

}  // namespace grellion2
