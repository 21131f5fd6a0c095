/*
 * Checks the lookups against record files written into a temporary folder. The tests write through
 * RecordFile and read back through the lookup functions, so both sides share the same layouts.
 * They cover padding and cutting of texts, arguments out of range, missing records and files that
 * cannot be opened, and they tell an empty text apart from no text at all.
 */
#include "grellion2/lookups.h"

#include "records/layouts.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace grellion2 {
namespace {

class LookupsTest : public ::testing::Test {
 protected:
  QString folder() const { return dir_.path(); }

  // Writes record n of a layout with the texts given, the other fields blank.
  void write(const records::Layout& layout, int n, const QStringList& fields) {
    records::RecordFile file(layout, folder());
    ASSERT_EQ(file.write(n, fields), records::Status::Ok);
  }

  // Cells are counted from 1 and sit at the field of the same number, beside the term's own field.
  // The list therefore has one entry more than there are cells.
  static QStringList TermRecord(const QString& term, int cell, const QString& text) {
    QStringList fields(records::kCellCount + 1);
    fields[records::kTermField] = term;
    fields[cell] = text;
    return fields;
  }

  // Each test gets a fresh folder, which is removed with the fixture, so no record leaks from one
  // test into another.
  QTemporaryDir dir_;
};

TEST_F(LookupsTest, WeatherCellsOfTheirOwnTablesAsStored) {
  // Widths count Shift-JIS bytes, two for each of these characters. 実風 takes 4 bytes and gets 10
  // blanks to fill 14, while the nine characters of the second case take 18 and are cut to seven.
  const struct {
    WeatherTable table;
    const records::Layout& layout;
    QString text;
    QString expected;  // blank-padded to the cell's width, or cut at it
  } cases[] = {
      {WeatherTable::EightWind, records::EightWindTable, QStringLiteral("実風"),
       QStringLiteral("実風") + QString(10, QLatin1Char(' '))},
      {WeatherTable::EightWind, records::EightWindTable, QStringLiteral("朝晩虚風昼実風です"),
       QStringLiteral("朝晩虚風昼実風")},
      {WeatherTable::SixExcess, records::SixExcessTable, QStringLiteral("風邪"),
       QStringLiteral("風邪") + QString(26, QLatin1Char(' '))},
      {WeatherTable::Pathology, records::PathologyTable, QStringLiteral("肝陽上亢"),
       QStringLiteral("肝陽上亢") + QString(72, QLatin1Char(' '))},
      {WeatherTable::ProneDisease, records::ProneDiseaseTable, QStringLiteral("頭痛"),
       QStringLiteral("頭痛") + QString(56, QLatin1Char(' '))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    // Both eight-wind cases write the same record, so the second also shows that an earlier text
    // is replaced.
    write(c.layout, 7, TermRecord(QStringLiteral("夏至"), 3, c.text));
    const Lookup cell = ReadWeatherCell(c.table, 7, 3, folder());
    EXPECT_EQ(cell.status, records::Status::Ok);
    EXPECT_EQ(cell.text, c.expected);
    // Another cell of the same record holds blanks; the term field is never what is read.
    EXPECT_EQ(ReadWeatherCell(c.table, 7, 4, folder()).text->trimmed(), QString());
  }
}

TEST_F(LookupsTest, OutOfRangeArgumentsShowNothing) {
  write(records::EightWindTable, 1, TermRecord(QStringLiteral("春分"), 1, QStringLiteral("虚風")));
  // The columns run from 1 to 10, so 0 and 11 are the nearest values outside.
  for (int c : {0, 11, -1}) EXPECT_FALSE(ReadWeatherCell(WeatherTable::EightWind, 1, c, folder()).text) << c;
  for (int p : {0, 3}) EXPECT_FALSE(ReadClimateText(1, p, folder()).text) << p;
  // No term yet: nothing is read and nothing is reported.
  const Lookup none = ReadWeatherCell(WeatherTable::EightWind, 0, 1, folder());
  // The status is still Ok, so a caller that reports failures stays silent while no term is known.
  EXPECT_EQ(none.status, records::Status::Ok);
  EXPECT_FALSE(none.text);
}

TEST_F(LookupsTest, ClimateAndOverallTexts) {
  write(records::ClimateTable, 24, {QStringLiteral("啓蟄"), QStringLiteral("寒暖の差"), QStringLiteral("花粉症")});
  // The field holds 300 bytes: four characters take 8 and leave 292 blanks, and the three
  // characters of the next text take 6 and leave 294.
  EXPECT_EQ(ReadClimateText(24, 1, folder()).text, QStringLiteral("寒暖の差") + QString(292, QLatin1Char(' ')));
  EXPECT_EQ(ReadClimateText(24, 2, folder()).text, QStringLiteral("花粉症") + QString(294, QLatin1Char(' ')));
  write(records::OverallTable, 22, {QStringLiteral("22"), QStringLiteral("実風、満月"), QStringLiteral("瀉法可")});
  EXPECT_EQ(ReadOverallText(22, folder()).text->trimmed(), QStringLiteral("瀉法可"));
}

TEST_F(LookupsTest, AMissingFileOrRecordReadsEmptyAndTheFileStays) {
  // Nothing has been written yet, so this read meets a folder without the file. The result is an
  // empty text, not an absent one, and a caller would therefore empty its field.
  const Lookup fresh = ReadOverallText(5, folder());
  EXPECT_EQ(fresh.status, records::Status::Ok);
  EXPECT_EQ(fresh.text, QString());
  EXPECT_EQ(QFileInfo(QDir(folder()).filePath(QStringLiteral("halbrin.rnd"))).size(), 0) << "created empty";

  write(records::ClimateTable, 2, {QStringLiteral("清明"), QStringLiteral("晴れ"), QStringLiteral("")});
  // Record 20 lies beyond the two that the file holds after record 2 was written. Reading it must
  // not extend the file, which the count then confirms.
  EXPECT_EQ(ReadClimateText(20, 1, folder()).text, QString());
  EXPECT_EQ(records::RecordFile(records::ClimateTable, folder()).count(), 2) << "a read beyond the end leaves the file";
}

TEST_F(LookupsTest, AFileThatCannotBeOpenedIsAFailureWithItsPath) {
  // A folder where the file should be.
  ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("drossel.rnd")));
  // A failure has no text but names its path, so that a message can say which file was meant.
  const Lookup cell = ReadWeatherCell(WeatherTable::EightWind, 1, 1, folder());
  EXPECT_NE(cell.status, records::Status::Ok);
  EXPECT_FALSE(cell.text);
  EXPECT_TRUE(cell.path.endsWith(QStringLiteral("drossel.rnd")));
}

}  // namespace
}  // namespace grellion2
