#pragma once

// The readers of the main window over the record files: one field of one record, read
// afresh on every call (open, read, close), its text as stored, trailing blanks included.
// A record beyond the end of a file reads as the empty text; a record number outside
// 1..32767 (no term found yet) shows nothing.

#include "records/recordfile.h"

#include <QString>

#include <optional>

namespace grellion2 {

// The four weather tables the weather choice reads.
enum class WeatherTable { EightWind, SixExcess, Pathology, ProneDisease };

struct Lookup {
  records::Status status = records::Status::Ok;
  QString path;               // the file, for a message on a failure
  std::optional<QString> text;  // the field; empty when nothing is to be shown
};

// Cell c (1..10) of record n of a weather table; a cell outside 1..10 shows nothing.
Lookup ReadWeatherCell(WeatherTable table, int n, int c, const QString& folder = records::DataFolder());
// The climate text (p = 1) or the long-term influence text (p = 2) of record n; any other p
// shows nothing.
Lookup ReadClimateText(int n, int p, const QString& folder = records::DataFolder());
// The overall text of record n of the overall table.
Lookup ReadOverallText(int n, const QString& folder = records::DataFolder());

}  // namespace grellion2
