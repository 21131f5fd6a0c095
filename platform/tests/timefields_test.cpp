/*
 * Drives a row of date and time boxes through their carry rules and compares the texts they end
 * with. Most tests first lay down a starting row with signals blocked, so that no rule runs, then
 * act through a change of text, typed keys or a button's step, and read the boxes back joined by
 * bars. The rest read the row as a moment, rounded or whole, or attach fewer boxes to see where a
 * carry ends. Expected texts hold the whole row, so a field that should have stayed still is
 * checked along with the one that moved.
 */
#include "platform/timefields.h"

#include "platform/look.h"
#include "testsupport/testsupport.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QWidget>

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>

namespace platform {
namespace {

using F = TimeField;

// Six real boxes on a window, the component attached; texts are written and read as
// "year|month|day|hour|minute|second".
class TimeFieldsTest : public ::testing::Test {
 protected:
  // The boxes must exist before the component is built, since it is handed their pointers. The
  // window is their parent and deletes them.
  TimeFieldsTest() {
    for (auto& b : boxes_) b = new QLineEdit(&window_);
    fields_ = std::make_unique<TimeFields>(
        TimeFieldBoxes{boxes_[0], boxes_[1], boxes_[2], boxes_[3], boxes_[4], boxes_[5]});
  }

  // Works only while the values of the enum run from year to second in the order of boxes_.
  QLineEdit* box(F f) { return boxes_[static_cast<int>(f)]; }

  // Sets the texts as they stood before the action, without running any rule.
  void start(const QString& texts) {
    // The split keeps empty parts, so "12||0" leaves the minute box empty, and value() gives an
    // empty text for a part that is not there.
    const QStringList parts = texts.split('|');
    for (int i = 0; i < kTimeFieldCount; ++i) {
      // With signals on, the first boxes could carry into later ones that still hold the row of
      // the case before.
      const QSignalBlocker block(boxes_[i]);
      boxes_[i]->setText(parts.value(i));
    }
  }

  std::string texts() const {
    QStringList parts;
    for (auto* b : boxes_) parts << b->text();
    return parts.join('|').toStdString();
  }

  // Types into a box as a user does: everything selected, then one key a character.
  void type(F f, const QString& keys) {
    QLineEdit* b = box(f);
    // The selection makes the first key replace the old text; the keys after it append.
    b->selectAll();
    for (QChar c : keys) {
      // The key code is 0, as the line edit inserts the text the event carries. Each character is
      // a change of its own, so a rule sees "1" before it sees "13".
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QApplication::sendEvent(b, &press);
    }
  }

  // Members are destroyed from the last to the first: the component goes while its boxes still
  // live, then the window takes the boxes with it.
  QWidget window_;
  std::array<QLineEdit*, kTimeFieldCount> boxes_{};
  std::unique_ptr<TimeFields> fields_;
};

// One action on one row: either written is put into the box, or step is applied and written is
// null. A case never uses both.
struct RuleCase {
  const char* name;
  const char* before;
  F field;
  const char* written;  // the text written into the box, or nullptr for a button
  int step;             // the button's step when nothing is written
  const char* after;
};

TEST_F(TimeFieldsTest, CarryRules) {
  // A carry moves the next field by one, however far the value overshoots: hour 50 leaves 50 - 48
  // = 2 and the day goes from 15 to 16, not 17. A day counts against the month it is leaving, so 1
  // March stepped down gives 31 February, while February itself runs to 30 on the way up. A step
  // reads a half to the even number, 2.5 as 2, and so ends at 3.
  const RuleCase cases[] = {
      {"month 24 wraps through 0 with the year unchanged", "2024|5|15|12|30|0", F::Month, "24", 0, "2024|12|15|12|30|0"},
      {"month 0 is December of the year before", "2024|5|15|12|30|0", F::Month, "0", 0, "2023|12|15|12|30|0"},
      {"month -12 is December of the year before", "2024|5|15|12|30|0", F::Month, "-12", 0, "2023|12|15|12|30|0"},
      {"month -13 is November of the year before", "2024|5|15|12|30|0", F::Month, "-13", 0, "2023|11|15|12|30|0"},
      {"month 12.4 is above 12 and ends as 12", "2024|5|15|12|30|0", F::Month, "12.4", 0, "2024|12|15|12|30|0"},
      {"hour -1 is 23 of the day before", "2024|5|15|12|30|0", F::Hour, "-1", 0, "2024|5|14|23|30|0"},
      {"hour -24 is 0 with the day unchanged", "2024|5|15|12|30|0", F::Hour, "-24", 0, "2024|5|15|0|30|0"},
      {"hour 24 is 0 of the next day", "2024|5|15|12|30|0", F::Hour, "24", 0, "2024|5|16|0|30|0"},
      {"hour 50 carries one day only", "2024|5|15|12|30|0", F::Hour, "50", 0, "2024|5|16|2|30|0"},
      {"hour 1.5 stays as typed", "2024|5|15|12|30|0", F::Hour, "1.5", 0, "2024|5|15|1.5|30|0"},
      {"minute -60 is 0 with the hour unchanged", "2024|5|15|12|30|0", F::Minute, "-60", 0, "2024|5|15|12|0|0"},
      {"day up from 30 of April", "2024|4|30|12|30|0", F::Day, nullptr, +1, "2024|5|1|12|30|0"},
      {"day up from 29 of February counts 30 days", "2024|2|29|12|30|0", F::Day, nullptr, +1, "2024|2|30|12|30|0"},
      {"day up from 30 of February", "2024|2|30|12|30|0", F::Day, nullptr, +1, "2024|3|1|12|30|0"},
      {"day down from 1 of March keeps the wrap of March", "2024|3|1|12|30|0", F::Day, nullptr, -1, "2024|2|31|12|30|0"},
      {"a month written 09 leaves day 35", "2024|09|15|12|30|0", F::Day, "35", 0, "2024|09|35|12|30|0"},
      {"second up at the year's last second", "2024|12|31|23|59|59", F::Second, nullptr, +1, "2025|1|1|0|0|0"},
      {"second down at the year's first second", "2025|1|1|0|0|0", F::Second, nullptr, -1, "2024|12|31|23|59|59"},
      {"year up 100", "2024|5|15|12|30|0", F::Year, nullptr, +100, "2124|5|15|12|30|0"},
      {"a step reads 09 as 9", "2024|09|15|12|30|0", F::Month, nullptr, +1, "2024|10|15|12|30|0"},
      {"a step rounds 2.5 to even", "2024|1|2.5|12|30|0", F::Day, nullptr, +1, "2024|1|3|12|30|0"},
      {"emptied year", "2024|5|15|12|30|0", F::Year, "", 0, "0|5|15|12|30|0"},
      {"emptied month", "2024|5|15|12|30|0", F::Month, "", 0, "2024|1|15|12|30|0"},
      {"emptied day", "2024|5|15|12|30|0", F::Day, "", 0, "2024|5|1|12|30|0"},
      {"emptied hour", "2024|5|15|12|30|0", F::Hour, "", 0, "2024|5|15|0|30|0"},
      {"emptied minute", "2024|5|15|12|30|0", F::Minute, "", 0, "2024|5|15|12|0|0"},
      {"emptied second", "2024|5|15|12|30|7", F::Second, "", 0, "2024|5|15|12|30|0"},
      // Texts that are no number, or whose whole number does not fit, leave everything.
      {"a letter text", "2024|5|15|12|30|0", F::Hour, "abc", 0, "2024|5|15|abc|30|0"},
      {"a lone minus while typing", "2024|5|15|12|30|0", F::Month, "-", 0, "2024|-|15|12|30|0"},
      {"an hour past 32 bits", "2024|5|15|12|30|0", F::Hour, "1e10", 0, "2024|5|15|1e10|30|0"},
      {"a carry into a day that is no number", "2024|5|abc|12|30|0", F::Hour, "24", 0, "2024|5|abc|24|30|0"},
      // The buttons never take a field past 16 bits.
      {"year up at 32767", "32767|5|15|12|30|0", F::Year, nullptr, +1, "32767|5|15|12|30|0"},
      {"year up 100 at 32700", "32700|5|15|12|30|0", F::Year, nullptr, +100, "32700|5|15|12|30|0"},
      {"year down at -32768", "-32768|5|15|12|30|0", F::Year, nullptr, -1, "-32768|5|15|12|30|0"},
      {"month up whose carry would pass 32767", "32767|12|15|12|30|0", F::Month, nullptr, +1, "32767|12|15|12|30|0"},
      {"second down whose carry would pass -32768", "-32768|1|1|0|0|0", F::Second, nullptr, -1, "-32768|1|1|0|0|0"},
      {"a button on a box that is no number", "2024|5|15|abc|30|0", F::Hour, nullptr, +1, "2024|5|15|abc|30|0"},
      {"year 40000 typed stays", "2024|5|15|12|30|0", F::Year, "40000", 0, "40000|5|15|12|30|0"},
  };
  for (const auto& c : cases) {
    // Every case lays down the whole row again, so no case depends on the one before it.
    start(QString::fromUtf8(c.before));
    // The test is for null, so a text without characters still counts as written. setText leaves
    // signals on and the rule runs from the change; a button's step calls the component directly.
    if (c.written) box(c.field)->setText(QString::fromUtf8(c.written));
    else fields_->step(c.field, c.step);
    EXPECT_EQ(texts(), c.after) << c.name;
  }
}

TEST_F(TimeFieldsTest, TypingThirteenIntoTheMonthCarriesAtTheSecondDigit) {
  start("2024|5|15|12|30|0");
  type(F::Month, "1");
  EXPECT_EQ(texts(), "2024|1|15|12|30|0");
  // The box is selected again, so the month passes through 1, which is in range, and only 13
  // carries: 13 - 12 = 1 and the year goes from 2024 to 2025.
  type(F::Month, "13");
  EXPECT_EQ(texts(), "2025|1|15|12|30|0");
  // Deleting the minute's digits one by one: the emptied box shows 0 at once.
  box(F::Minute)->end(false);
  // The first backspace turns 30 into 3, a valid minute that stays; the second leaves nothing, and
  // the rule writes 0.
  for (int i = 0; i < 2; ++i) {
    QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QApplication::sendEvent(box(F::Minute), &backspace);
  }
  EXPECT_EQ(texts(), "2025|1|15|12|0|0");
}

TEST_F(TimeFieldsTest, MomentReadsSixteenBitWholeNumbers) {
  start("2024|12|31|23|59|58");
  // 58 + 1 = 59 is still in range, so nothing carries, and the step reports that it was taken.
  EXPECT_EQ(fields_->step(F::Second, +1), true);
  const auto m = fields_->moment();
  ASSERT_TRUE(m);
  EXPECT_EQ((std::array{m->year, m->month, m->day, m->hour, m->minute, m->second, m->millisecond}),
            (std::array{2024, 12, 31, 23, 59, 59, 0}));

  start("-660|2|30|1.5|0|0");  // a negative year, February 30 and a fraction all read
  ASSERT_TRUE(fields_->moment());
  EXPECT_EQ(fields_->moment()->year, -660);
  // 1.5 lies halfway and goes to the even neighbour, 2.
  EXPECT_EQ(fields_->moment()->hour, 2);

  // One unreadable box is enough to refuse the whole moment.
  const struct {
    const char* name;
    const char* texts;
  } unreadable[] = {
      {"year past 16 bits", "40000|5|15|12|30|0"},
      {"letters", "2024|5|15|abc|30|0"},
      {"a lone minus", "2024|-|15|12|30|0"},
      {"an empty box", "2024|5|15|12||0"},
  };
  for (const auto& c : unreadable) {
    // The empty minute can only be tested because start blocks signals; emptied by a normal
    // change, the box would show 0 and be readable.
    start(c.texts);
    EXPECT_FALSE(fields_->moment()) << c.name;
  }
}

TEST_F(TimeFieldsTest, WholeMomentRefusesFractions) {
  start("2024|05|09|14|03|00");  // leading zeros name whole numbers
  const auto m = fields_->wholeMoment();
  ASSERT_TRUE(m);
  EXPECT_EQ((std::array{m->year, m->month, m->day, m->hour, m->minute, m->second}),
            (std::array{2024, 5, 9, 14, 3, 0}));
  // An exponent is accepted as long as the value is whole: 1E1 is 10.
  start("-660|2|30|23|1E1|0");
  ASSERT_TRUE(fields_->wholeMoment());
  EXPECT_EQ(fields_->wholeMoment()->minute, 10);

  // Fractions in the day, hour, second and year are each refused, as are letters, an empty box and
  // a year past 16 bits.
  for (const char* texts : {"2024|5|9.5|14|3|0", "2024|5|9|14.5|3|0", "2024|5|9|14|3|0.25", "2024.5|5|9|14|3|0",
                            "2024|5|9|abc|3|0", "2024|5|9|14||0", "40000|5|9|14|3|0"}) {
    start(texts);
    EXPECT_FALSE(fields_->wholeMoment()) << texts;
  }
  start("2024|5|9|14.5|3|0");
  EXPECT_TRUE(fields_->moment());  // the rounding reading still takes it
}

// A pad's year reads as 32 bits in both readings, whatever the ▲/▼ can reach; the other
// boxes still read as 16 bits.
TEST_F(TimeFieldsTest, AWideYearReadsAsThirtyTwoBits) {
  // Without this call a year of 40000 gives no moment at all, as the tests above expect.
  fields_->setWideYear();
  const struct {
    const char* texts;
    std::optional<int> year;  // empty: no moment
  } cases[] = {
      {"40000|12|31|23|5|0", 40000},
      {"32768|1|1|0|0|0", 32768},
      {"-40000|1|1|0|0|0", -40000},
      {"2147483647|1|1|0|0|0", 2147483647},
      {"-2147483648|1|1|0|0|0", -2147483648},
      {"2147483648|1|1|0|0|0", std::nullopt},
      {"40000.5|1|1|0|0|0", std::nullopt},  // refused by the whole reading only
      {"40000|40000|1|0|0|0", std::nullopt},
  };
  for (const auto& c : cases) {
    start(c.texts);
    const auto whole = fields_->wholeMoment();
    // A refused moment becomes an empty optional, so both outcomes compare with the table in one
    // line.
    EXPECT_EQ(whole ? std::optional<int>(whole->year) : std::nullopt, c.year) << c.texts;
  }
  start("40000.5|1|1|0|0|0");
  ASSERT_TRUE(fields_->moment());
  EXPECT_EQ(fields_->moment()->year, 40000);
  start("32767|5|15|12|30|0");
  // 32767 + 1 would be readable now, but the step is still refused and returns false.
  EXPECT_FALSE(fields_->step(F::Year, 1)) << "the buttons keep to 16 bits";
}

TEST_F(TimeFieldsTest, FillWritesTheMomentAsThePadsLoadIt) {
  start("|||||");
  // Year and month are written plain and the other fields with two digits: month 3 gives "3", day
  // 5 gives "05".
  fields_->fill(CivilTime{2024, 3, 5, 7, 8, 9, 0});
  EXPECT_EQ(texts(), "2024|3|05|07|08|09");
  fields_->fill(CivilTime{-660, 12, 31, 23, 59, 0, 0});
  EXPECT_EQ(texts(), "-660|12|31|23|59|00");
}

// The other windows attach fewer boxes: the time pads have no second box, the
// differentiation program a day box with its month box and no year.
TEST(TimeFieldsSubsets, CarriesStopWhereTheBoxesEnd) {
  // Declared first, so destroyed last: the boxes on the stack leave their parent before it goes,
  // and it never tries to delete them.
  QWidget window;
  QLineEdit year(&window), month(&window), day(&window), hour(&window), minute(&window);
  {
    // Each block ends its component before the next one attaches to the same boxes.
    TimeFields pad(TimeFieldBoxes{&year, &month, &day, &hour, &minute, nullptr});
    for (auto [b, t] : {std::pair{&year, "2024"}, {&month, "12"}, {&day, "31"}, {&hour, "23"}, {&minute, "59"}})
      b->setText(QString::fromLatin1(t));
    // Minute 60, hour 24, day 32 and month 13 each wrap in turn, and the year takes the last
    // carry.
    EXPECT_TRUE(pad.step(TimeField::Minute, +1));
    EXPECT_EQ(QStringList({year.text(), month.text(), day.text(), hour.text(), minute.text()}).join('|').toStdString(),
              "2025|1|1|0|0");
    const auto m = pad.moment();
    ASSERT_TRUE(m);
    // A second box that is not attached reads as 0 and does not prevent a moment.
    EXPECT_EQ(m->second, 0);
  }
  {
    // The list names the fields whose own change runs a rule.
    TimeFields dayBox(TimeFieldBoxes{nullptr, &month, &day}, {TimeField::Month, TimeField::Day});
    month.setText("12");
    day.setText("31");
    EXPECT_TRUE(dayBox.step(TimeField::Day, +1));
    EXPECT_EQ((month.text() + "|" + day.text()).toStdString(), "1|1");  // the month wraps, no year to carry into
    EXPECT_FALSE(dayBox.moment());
    EXPECT_EQ(dayBox.read(TimeField::Day), 1);
  }
  {
    // A window with a year rule of its own: the year box is only carried into.
    TimeFields sky(TimeFieldBoxes{&year, &month, &day, &hour, &minute},
                   {TimeField::Month, TimeField::Day, TimeField::Hour, TimeField::Minute});
    // Year is not in the list, so the emptied box stays empty instead of showing 0.
    year.setText("");
    EXPECT_TRUE(year.text().isEmpty());
    year.setText("1998");
    month.setText("0");
    EXPECT_EQ((year.text() + "|" + month.text()).toStdString(), "1997|12");
    // A rule run by its window's handler rather than by a change of text.
    {
      // Were the signal let through, the rule would already have run and change() would have
      // nothing left to prove.
      const QSignalBlocker block(&month);
      month.setText("13");
    }
    // 13 becomes 1 and the year goes back up from 1997 to 1998.
    sky.change(TimeField::Month);
    EXPECT_EQ((year.text() + "|" + month.text()).toStdString(), "1998|1");
  }
}

TEST(SpinButtons, StepTheirFieldWhenClicked) {
  QWidget window;
  QLineEdit year(&window);
  TimeFields fields(TimeFieldBoxes{&year});
  year.setText("2024");
  SpinButton up(SpinButton::Direction::Up, &window), down100(SpinButton::Direction::Down, &window);
  PlaceTwips(&year, 825, 120, 765, 345);
  up.placeTwips(1590, 120);
  down100.placeTwips(645, 300);
  // The amount and its sign are given here, apart from the direction the button was built with.
  fields.connectStep(&up, TimeField::Year, +1);
  fields.connectStep(&down100, TimeField::Year, -100);
  EXPECT_EQ(up.text().toStdString(), "▲");
  EXPECT_EQ(down100.text().toStdString(), "▼");
  // A pixel is 15 twips: 1590 / 15 = 106 and 120 / 15 = 8.
  EXPECT_EQ(up.geometry(), QRect(106, 8, 13, 13));
  up.click();
  EXPECT_EQ(year.text().toStdString(), "2025");
  down100.click();
  EXPECT_EQ(year.text().toStdString(), "1925");
  // Large enough for the controls: the right-hand button ends at 106 + 13 = 119 pixels and the
  // lower one at 20 + 13 = 33.
  window.resize(200, 40);
  testsupport::SaveSnapshot(&window, "spinbuttons");
}

}  // namespace
}  // namespace platform
