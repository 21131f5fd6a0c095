#pragma once

// What the second writing process and the tests agree on.

#include <QString>

namespace records::testing {

// The text every field of a record gets from one writer's iteration, so that a record
// is whole exactly when all its fields carry the same text.
inline QString WriterText(QChar writer, int record, int iteration) {
  return QStringLiteral("甲%1-%2-%3").arg(writer).arg(record).arg(iteration);
}

}  // namespace records::testing
