/*
 * Checks the stepping and write-target arithmetic on plain numbers, with no file or window
 * involved. Both tests walk a table of named cases and attach the name to a failure, so the broken
 * row can be found. The first also compares the refusal messages word for word.
 */
#include "listeditor/navigation.h"

#include <gtest/gtest.h>

namespace listeditor {
namespace {

TEST(NavigationTest, StepsStopAtBothEndsAndNeverLeaveTheRecordNumbers) {
  const struct {
    const char* name;
    std::int32_t count;
    std::int16_t current;
    Step previous;
    Step next;
    std::int16_t last;
  } cases[] = {
      {"middle of a full file", 24, 5, {4, Refusal::None}, {6, Refusal::None}, 24},
      {"first record", 24, 1, {1, Refusal::AtFirst}, {2, Refusal::None}, 24},
      {"last record", 24, 24, {23, Refusal::None}, {24, Refusal::AtLast}, 24},
      // An empty file shows record 1 and goes nowhere from it.
      {"empty file", 0, 1, {1, Refusal::AtFirst}, {1, Refusal::AtLast}, 1},
      {"one record", 1, 1, {1, Refusal::AtFirst}, {1, Refusal::AtLast}, 1},
      // More records than the numbers reach: the top number is the last.
      {"longer than the numbers", 40000, 32767, {32766, Refusal::None}, {32767, Refusal::AtLast}, 32767},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LastRecord(c.count), c.last);
    const Step back = Previous(c.current);
    // Next takes the last record, not the count: an empty file's 0 must first become 1, and 40000
    // must become 32767 to fit the 16-bit parameter.
    const Step next = Next(c.current, LastRecord(c.count));
    EXPECT_EQ(back.record, c.previous.record);
    EXPECT_EQ(back.refusal, c.previous.refusal);
    EXPECT_EQ(next.record, c.next.record);
    EXPECT_EQ(next.refusal, c.next.refusal);
  }
  EXPECT_EQ(RefusalMessage(Refusal::AtFirst), QStringLiteral("先頭のレコードが表示されています"));
  EXPECT_EQ(RefusalMessage(Refusal::AtLast), QStringLiteral("最終のレコードが表示されています"));
}

TEST(NavigationTest, WritesGoToTheRecordShownButNeverBeyondOnePastTheEnd) {
  const struct {
    const char* name;
    std::int16_t current;
    std::int32_t count;
    bool adding;
    // Wider than current, because a full file gives the target 32768, which a signed 16-bit number
    // cannot hold.
    std::int32_t target;
  } cases[] = {
      {"overwrite the record shown", 5, 24, false, 5},
      {"empty file", 1, 0, false, 1},
      {"the file shrank under the editor", 24, 10, false, 11},
      {"new record after the last", 5, 24, true, 25},
      {"new record in an empty file", 1, 0, true, 1},
      {"no room after the top number", 5, 32767, true, 32768},
      {"a count beyond the numbers", 5, 2000000000, true, 32768},
  };
  // Adding ignores the record shown, so 5 of 24 gives 25; otherwise current stands unless it lies
  // beyond count + 1, as 24 does in a file of 10.
  for (const auto& c : cases) EXPECT_EQ(WriteTarget(c.current, c.count, c.adding), c.target) << c.name;
}

}  // namespace
}  // namespace listeditor
