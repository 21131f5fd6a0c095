/*
 * Checks the month and day rules as plain functions and then through two line edits wired to
 * MonthDayBoxes. Setting a text fires the rules at once, so the tests set or step a box and read
 * both texts straight after. They cover carries over month and year ends, texts the rules leave
 * alone, and the date that is read even when the boxes have not settled.
 */
#include "chartcommon/monthdayboxes.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace charts {
namespace {

TEST(MonthDayBoxes, CommonYearDayNumbers) {
  struct Case {
    int month;
    int day;
    int n;
  };
  // The day is added unchecked, so 29 February and 1 March both give 60, and 31 February gives 31
  // + 31 = 62. A month outside 1 to 12 gives 0.
  for (const Case& c : {Case{1, 1, 1}, Case{1, 31, 31}, Case{2, 1, 32}, Case{2, 28, 59}, Case{2, 29, 60},
                        Case{3, 1, 60}, Case{2, 31, 62}, Case{12, 30, 364}, Case{12, 31, 365}, Case{0, 5, 0},
                        Case{13, 1, 0}}) {
    EXPECT_EQ(CommonYearDayNumber(c.month, c.day), c.n) << c.month << "/" << c.day;
  }
}

TEST(MonthDayBoxes, SettlingCarriesEveryPairOntoADateThatExists) {
  struct Case {
    MonthDay in;
    MonthDay out;
  };
  // {2, 100} takes 100 mod 28 = 16 into March. {3, -40} takes 28 - 12 = 16 in February. {-1, 31}
  // first becomes month 11, whose 30 days turn 31 into 1 December.
  for (const Case& c : {Case{{2, 31}, {3, 3}}, Case{{4, 31}, {5, 1}}, Case{{2, 30}, {3, 2}}, Case{{3, 0}, {2, 28}},
                        Case{{1, 0}, {12, 31}}, Case{{12, 32}, {1, 1}}, Case{{13, 5}, {1, 5}}, Case{{0, 5}, {12, 5}},
                        Case{{2, 100}, {3, 16}}, Case{{3, -40}, {2, 16}}, Case{{-1, 31}, {12, 1}},
                        Case{{6, 15}, {6, 15}}}) {
    EXPECT_EQ(SettleMonthDay(c.in.month, c.in.day), c.out) << c.in.month << "/" << c.in.day;
  }
}

class Boxes : public ::testing::Test {
 protected:
  // The boxes are already connected when this body runs, so these texts pass through the rules
  // too.
  Boxes() {
    month.setText(QStringLiteral("12"));
    day.setText(QStringLiteral("30"));
  }
  void set(const char* m, const char* d) {
    // Day 1 fits any month, so the month set next cannot carry a day left from the case before.
    boxes.write(1, 1);
    month.setText(QString::fromUtf8(m));
    day.setText(QString::fromUtf8(d));
  }
  std::pair<QString, QString> shown() const { return {month.text(), day.text()}; }

  QLineEdit month;
  QLineEdit day;
  MonthDayBoxes boxes{&month, &day};
};

TEST_F(Boxes, MonthRuleSettlesEveryValueIn1To12) {
  for (const auto& [typed, settled] :
       {std::pair{"13", "1"}, {"24", "12"}, {"0", "12"}, {"-1", "11"}, {"-12", "12"}, {"", "1"}, {"12", "12"},
        {"12.4", "12"}, {"02", "02"}, {"x", "x"}}) {
    month.setText(QString::fromUtf8(typed));
    EXPECT_EQ(month.text(), settled) << typed;
  }
}

TEST_F(Boxes, DayStepsCarryAcrossMonthEndsAndTheYearEnd) {
  struct Case {
    const char* name;
    const char* month;
    const char* day;
    int step;
    std::pair<QString, QString> after;
  };
  // Up from 28 February makes 29, and 29 mod 28 = 1 in March. Down from 1 January makes day 0, so
  // the day becomes 31 and month 0 becomes 12.
  for (const Case& c : {Case{"up from 28 February", "2", "28", 1, {"3", "1"}},
                        Case{"down from 1 March", "3", "1", -1, {"2", "28"}},
                        Case{"down from 1 January", "1", "1", -1, {"12", "31"}},
                        Case{"up from 31 December", "12", "31", 1, {"1", "1"}},
                        Case{"down from 1 April", "4", "1", -1, {"3", "31"}},
                        Case{"down from 1 February", "2", "1", -1, {"1", "31"}},
                        Case{"down from 1 May", "5", "1", -1, {"4", "30"}},
                        Case{"up from 30 April", "4", "30", 1, {"5", "1"}}}) {
    set(c.month, c.day);
    boxes.stepDay(c.step);
    EXPECT_EQ(shown(), c.after) << c.name;
  }
}

TEST_F(Boxes, TypedDaysSettleAndEmptyBoxesBecomeOne) {
  struct Case {
    const char* month;
    const char* day;
    std::pair<QString, QString> after;
  };
  // 28.4 is above 28, so it moves to day 0 of March, which steps back to 28 February.
  for (const Case& c : {Case{"2", "100", {"3", "16"}}, Case{"3", "-40", {"2", "16"}}, Case{"1", "-100", {"12", "24"}},
                        Case{"2", "28.4", {"2", "28"}}, Case{"7", "", {"7", "1"}}, Case{"", "9", {"1", "9"}},
                        Case{"5", "x", {"5", "x"}}}) {
    set(c.month, c.day);
    EXPECT_EQ(shown(), c.after) << c.month << "/" << c.day;
  }
}

TEST_F(Boxes, AMonthUnderADayPastItsEndCarriesTheDayOn) {
  set("1", "31");
  boxes.stepMonth(1);
  // 31 mod 28 = 3, one month on; as a day number that is 59 + 3 = 62.
  EXPECT_EQ(shown(), (std::pair<QString, QString>{"3", "3"}));
  ASSERT_TRUE(boxes.date());
  EXPECT_EQ(CommonYearDayNumber(boxes.date()->month, boxes.date()->day), 62);
  set("3", "31");
  month.setText(QStringLiteral("4"));
  EXPECT_EQ(shown(), (std::pair<QString, QString>{"5", "1"}));
}

TEST_F(Boxes, AMonthWithALeadingZeroLeavesTheDayButTheDateStillExists) {
  set("3", "31");
  month.setText(QStringLiteral("02"));
  EXPECT_EQ(shown(), (std::pair<QString, QString>{"02", "31"})) << "the day rule waits for a plain month";
  // date() reads the texts as numbers, so "02" is February there and 31 settles to 3 March while
  // the boxes stay as they are.
  EXPECT_EQ(boxes.date(), (MonthDay{3, 3}));
  day.setText(QStringLiteral("0.4"));
  EXPECT_EQ(boxes.date(), (MonthDay{1, 31})) << "day 0 of February";
  day.setText(QStringLiteral("-"));
  EXPECT_EQ(boxes.date(), std::nullopt);
}

TEST_F(Boxes, TheClockWritesTheMonthThenTheDay) {
  boxes.write(2, 29);
  EXPECT_EQ(shown(), (std::pair<QString, QString>{"3", "1"}));
  // The day's text unchanged under a new month is tested all the same.
  set("1", "29");
  boxes.write(2, 29);
  EXPECT_EQ(shown(), (std::pair<QString, QString>{"3", "1"}));
  // The month is written under the old day without carrying it: 31 January, then 15 February.
  set("1", "31");
  // If the month's write carried the old day, 31 would move the month on to March and the result
  // would be 15 March.
  boxes.write(2, 15);
  EXPECT_EQ(shown(), (std::pair<QString, QString>{"2", "15"}));
}

TEST_F(Boxes, StepsLeaveABoxThatIsNoNumber) {
  set("5", "5");
  month.setText(QStringLiteral("x"));
  boxes.stepMonth(1);
  EXPECT_EQ(month.text(), "x");
  day.setText(QStringLiteral("y"));
  boxes.stepDay(-1);
  EXPECT_EQ(day.text(), "y");
}

}  // namespace
}  // namespace charts
