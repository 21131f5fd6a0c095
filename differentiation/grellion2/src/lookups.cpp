/*
 * Turns a table choice and a record number into one text field, opening the record file anew for
 * each lookup and checking the numbers before any file is touched.
 */
#include "grellion2/lookups.h"

#include "records/layouts.h"

namespace grellion2 {

namespace {

const records::Layout& LayoutOf(WeatherTable table) {
  switch (table) {
    case WeatherTable::EightWind: return records::EightWindTable;
    case WeatherTable::SixExcess: return records::SixExcessTable;
    case WeatherTable::Pathology: return records::PathologyTable;
    // Leaves the switch so that the last return serves this table and every path returns a layout.
    case WeatherTable::ProneDisease: break;
  }
  return records::ProneDiseaseTable;
}

Lookup ReadField(const records::Layout& layout, int n, int field, const QString& folder) {
  if (n < 1 || n > records::kMaxRecordNumber) return {};
  const records::RecordFile file(layout, folder);
  Lookup lookup{file.status(), file.path(), std::nullopt};
  QStringList fields;
  // Replaces the status from opening; the text stays empty unless the read itself succeeds.
  lookup.status = file.read(n, fields);
  if (lookup.status == records::Status::Ok) lookup.text = fields.value(field);
  return lookup;
}

}  // namespace

Lookup ReadWeatherCell(WeatherTable table, int n, int c, const QString& folder) {
  // A column is also the field index, so field 0 is refused here.
  if (c < 1 || c > records::kCellCount) return {};
  return ReadField(LayoutOf(table), n, c, folder);
}

Lookup ReadClimateText(int n, int p, const QString& folder) {
  if (p != 1 && p != 2) return {};
  return ReadField(records::ClimateTable, n, p == 1 ? records::kClimateField : records::kInfluenceField, folder);
}

Lookup ReadOverallText(int n, const QString& folder) {
  return ReadField(records::OverallTable, n, records::kOverallTextField, folder);
}

}  // namespace grellion2
