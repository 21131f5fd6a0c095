#pragma once

// The month and day boxes with which a chart steps through the days of a year that has no
// year box: two text boxes holding a month (1 to 12) and a day, each with a rule that runs
// on every change of its text and keeps the pair on a date of the common year, carrying a
// day past either end of its month into the next or the previous month. There is no 29
// February: the strips and tables these boxes place have no row for it.
//
// The month rule: an empty box becomes "1"; a value above 12 becomes its whole value mod 12,
// one of 0 or below 12 - |whole value mod 12|, again until it holds 1 to 12 (13 gives 1, 24
// gives 12, 0 gives 12, -1 gives 11). Once the month holds, the day is tested against it, so
// stepping the month under a day of 31 carries that day on (31 January, month up: 3 March).
//
// The day rule, only while the month box holds exactly one of the texts "1" to "12": an empty
// box becomes "1"; a value above the month's length L becomes its whole value mod L and the
// month steps on by one; a value of 0 or below becomes P - |whole value mod P|, P the length
// of the month before, and the month steps back by one; the new day is then tested against
// the new month. Values are compared as real numbers and their remainders taken of the value
// rounded to a whole number (halves to even). Text that is not a number is left as it is.

#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

namespace charts {

// Days of the month in the common year, 28 for February; 0 for a month outside 1 to 12.
int CommonMonthLength(int month);

// The day of the common year: 31, 59, 90, ... days before the month plus the day, the same
// table for every year (from March on a leap year's date gets the number of the same month
// and day of a common year); 0 for a month outside 1 to 12.
int CommonYearDayNumber(int month, int day);

struct MonthDay {
  int month = 1;
  int day = 1;
  bool operator==(const MonthDay&) const = default;
};

// The rules one step at a time: the text the month box is rewritten to, or none when it keeps
// its text (it holds 1 to 12, or is not a number).
std::optional<QString> MonthBoxRewrite(const QString& month);
// The day box's new text and the month's step (+1, -1, or 0 for an empty box), or none when
// the day keeps its text.
struct DayCarry {
  QString day;
  int monthStep = 0;
};
std::optional<DayCarry> DayBoxRewrite(const QString& day, const QString& month);

// Whole numbers of a month and a day carried by the two rules until they name a date of the
// common year (month 2, day 31: 3 March; month 3, day 0: 28 February).
MonthDay SettleMonthDay(int month, int day);

class MonthDayBoxes : public QObject {
 public:
  // Runs both rules on every change of the boxes' texts.
  MonthDayBoxes(QLineEdit* month, QLineEdit* day, QObject* parent = nullptr);

  QLineEdit* monthBox() const { return month_; }
  QLineEdit* dayBox() const { return day_; }

  // The change rules; they already run on every change of a box's text.
  void MonthChange();
  void DayChange();

  // The ▲/▼ buttons: the box becomes its whole value plus n, and its rule runs. Nothing for a
  // box that does not read as a whole number.
  void stepMonth(int n);
  void stepDay(int n);

  // Writes a date of the clock: the month, then the day, each running its rule, so that
  // 29 February ends as 3 and 1.
  void write(int month, int day);

  // The date the boxes name, each read as a whole number (halves to even) and carried as the
  // rules carry, so that a pair the rules have not settled (a month box of "02" under a day
  // of 31) still names a date that exists. Empty while a box does not read as a number.
  std::optional<MonthDay> date() const;

 private:
  QPointer<QLineEdit> month_;
  QPointer<QLineEdit> day_;
  // While the day rule steps the month, or a date is written, the month rule leaves the day
  // alone: the day is written and tested next.
  int holdDay_ = 0;
};

}  // namespace charts
