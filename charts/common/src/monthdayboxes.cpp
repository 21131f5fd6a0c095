#include "chartcommon/monthdayboxes.h"

#include "platform/basic.h"
#include "platform/write.h"

#include <array>
#include <cstdint>
#include <cstdlib>

namespace charts {

namespace {

constexpr std::array<int, 12> kLengths{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr std::array<int, 12> kStarts{0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

QString Text(std::int64_t v) { return QString::fromStdString(platform::IntText(v)); }

// The month before, December before January.
int PreviousLength(int month) { return CommonMonthLength(month == 1 ? 12 : month - 1); }

// One step of the month rule on a value; none when it holds 1 to 12.
std::optional<std::int64_t> MonthStep(double value, std::int32_t whole) {
  if (value > 12) return *platform::Mod(whole, 12);
  if (value <= 0) return 12 - std::llabs(*platform::Mod(whole, 12));
  return std::nullopt;
}

// One step of the day rule on a value within `month`: the new day and the month's step.
std::optional<std::pair<std::int64_t, int>> DayStep(double value, std::int32_t whole, int month) {
  const int length = CommonMonthLength(month);
  if (value > length) return std::pair{*platform::Mod(whole, length), 1};
  if (value <= 0) {
    const int previous = PreviousLength(month);
    return std::pair{previous - std::llabs(*platform::Mod(whole, previous)), -1};
  }
  return std::nullopt;
}

// The month the day rule works in: exactly one of the texts "1" to "12".
std::optional<int> RuledMonth(const QString& text) {
  for (int m = 1; m <= 12; ++m)
    if (text == Text(m)) return m;
  return std::nullopt;
}

}  // namespace

int CommonMonthLength(int month) {
  return month >= 1 && month <= 12 ? kLengths[static_cast<std::size_t>(month - 1)] : 0;
}

int CommonYearDayNumber(int month, int day) {
  if (month < 1 || month > 12) return 0;
  return kStarts[static_cast<std::size_t>(month - 1)] + day;
}

std::optional<QString> MonthBoxRewrite(const QString& month) {
  if (month.isEmpty()) return QStringLiteral("1");
  const auto value = platform::ReadNumber(month);
  const auto whole = platform::ReadInt32(month);
  if (!value || !whole) return std::nullopt;
  if (const auto next = MonthStep(*value, *whole)) return Text(*next);
  return std::nullopt;
}

std::optional<DayCarry> DayBoxRewrite(const QString& day, const QString& month) {
  if (day.isEmpty()) return DayCarry{QStringLiteral("1"), 0};
  const auto ruled = RuledMonth(month);
  const auto value = platform::ReadNumber(day);
  const auto whole = platform::ReadInt32(day);
  if (!ruled || !value || !whole) return std::nullopt;
  if (const auto next = DayStep(*value, *whole, *ruled)) return DayCarry{Text(next->first), next->second};
  return std::nullopt;
}

MonthDay SettleMonthDay(int month, int day) {
  // Each step brings the day nearer to a month's range; a day of 0 or below lands inside the
  // month before at once, and one above the month's length shrinks below it.
  for (;;) {
    while (const auto next = MonthStep(month, month)) month = static_cast<int>(*next);
    const auto carry = DayStep(day, day, month);
    if (!carry) return {month, day};
    day = static_cast<int>(carry->first);
    month += carry->second;
  }
}

MonthDayBoxes::MonthDayBoxes(QLineEdit* month, QLineEdit* day, QObject* parent)
    : QObject(parent), month_(month), day_(day) {
  connect(month, &QLineEdit::textChanged, this, [this] { MonthChange(); });
  connect(day, &QLineEdit::textChanged, this, [this] { DayChange(); });
}

void MonthDayBoxes::MonthChange() {
  if (!month_) return;
  if (const auto next = MonthBoxRewrite(month_->text())) {
    // The write runs this rule again, which tests the day once the month holds.
    platform::Write(month_, *next);
    return;
  }
  if (holdDay_ == 0) DayChange();
}

void MonthDayBoxes::DayChange() {
  if (!month_ || !day_) return;
  const auto carry = DayBoxRewrite(day_->text(), month_->text());
  if (!carry) return;
  if (carry->monthStep != 0) {
    ++holdDay_;
    platform::Write(month_, Text(month_->text().toInt() + carry->monthStep));
    --holdDay_;
  }
  // Tested again, against the new month, by the rule this write runs.
  platform::Write(day_, carry->day);
}

void MonthDayBoxes::stepMonth(int n) {
  if (!month_) return;
  if (const auto whole = platform::ReadInt32(month_->text())) platform::Write(month_, Text(std::int64_t{*whole} + n));
}

void MonthDayBoxes::stepDay(int n) {
  if (!day_) return;
  if (const auto whole = platform::ReadInt32(day_->text())) platform::Write(day_, Text(std::int64_t{*whole} + n));
}

void MonthDayBoxes::write(int month, int day) {
  if (!month_ || !day_) return;
  ++holdDay_;
  platform::Write(month_, Text(month));
  --holdDay_;
  platform::Write(day_, Text(day));
  // A day whose text did not change has not been tested against the new month.
  DayChange();
}

std::optional<MonthDay> MonthDayBoxes::date() const {
  if (!month_ || !day_) return std::nullopt;
  const auto month = platform::ReadInt32(month_->text());
  const auto day = platform::ReadInt32(day_->text());
  if (!month || !day) return std::nullopt;
  return SettleMonthDay(*month, *day);
}

}  // namespace charts
