/*
 * Pins the file name, record length and field positions of six record layouts against figures
 * written out by hand. Existing files hold no description of their fields, so a changed offset or
 * width would make old records read wrongly; these cases make such a change fail.
 */
#include "records/layouts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace records {
namespace {

struct LayoutCase {
  const char* name;
  const Layout& layout;
  std::string fileName;
  int recordLength;
  std::vector<int> offsets;
  std::vector<int> widths;
};

// Offsets and widths as every writer and reader of the files must agree on them.
const std::vector<LayoutCase>& Cases() {
  // Built once, on first use; each case holds only a reference to its layout. The offsets and
  // widths lists must be equally long, since the test indexes both with one counter.
  static const std::vector<LayoutCase> cases{
      {"EightWindTable", EightWindTable, "drossel.rnd", 150,
       {0, 10, 24, 38, 52, 66, 80, 94, 108, 122, 136}, {10, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14}},
      {"ProneDiseaseTable", ProneDiseaseTable, "罹りやすい疾患.rnd", 610,
       {0, 10, 70, 130, 190, 250, 310, 370, 430, 490, 550}, {10, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60}},
      {"PathologyTable", PathologyTable, "pommerel.rnd", 810,
       {0, 10, 90, 170, 250, 330, 410, 490, 570, 650, 730}, {10, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80}},
      {"SixExcessTable", SixExcessTable, "strallow.rnd", 310,
       {0, 10, 40, 70, 100, 130, 160, 190, 220, 250, 280}, {10, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30}},
      {"ClimateTable", ClimateTable, "気候鑑別中長期影響.rnd", 610, {0, 10, 310}, {10, 300, 300}},
      {"OverallTable", OverallTable, "halbrin.rnd", 654, {0, 4, 154}, {4, 150, 500}},
  };
  return cases;
}

TEST(Layouts, FieldsStandAtTheirOffsetsAndFillTheRecordExactly) {
  for (const LayoutCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(std::string(c.layout.fileName), c.fileName);
    EXPECT_EQ(c.layout.recordLength, c.recordLength);
    // Stops the test on a different field count, before the loop could index past the end.
    ASSERT_EQ(c.layout.fields().size(), c.offsets.size());
    int end = 0;
    for (std::size_t k = 0; k < c.offsets.size(); ++k) {
      EXPECT_EQ(c.layout.fields()[k].offset, c.offsets[k]) << "field " << k;
      EXPECT_EQ(c.layout.fields()[k].width, c.widths[k]) << "field " << k;
      // The running end proves there is no gap or overlap: field 0 of EightWindTable covers 0 to
      // 9, so field 1 must start at 10.
      EXPECT_EQ(c.layout.fields()[k].offset, end) << "gap or overlap before field " << k;
      end = c.layout.fields()[k].offset + c.layout.fields()[k].width;
    }
    EXPECT_EQ(end, c.recordLength);
  }
}

}  // namespace
}  // namespace records
