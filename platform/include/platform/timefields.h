#pragma once

// The time fields: text boxes for year, month, day, hour, minute and second that keep
// themselves in range on every change of text and carry one unit into the next larger
// field, and the ▲/▼ buttons that step them. Every window of the suite that steps through
// time (the hub's main window, the time pads, the sky display, the moon window, the day box
// of the differentiation program) attaches its boxes to one TimeFields object.
//
// The rules run on QLineEdit::textChanged, so a write into a box by anything (typing, a
// button, a tick, another rule's carry) runs that box's rule at once and to its end before
// the writer goes on; every use of a box reads its text again.

#include "platform/clock.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QObject>
#include <QPointer>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>

namespace platform {

enum class TimeField { Year, Month, Day, Hour, Minute, Second };
inline constexpr int kTimeFieldCount = 6;

// The boxes of one window; any of them may be absent (nullptr).
struct TimeFieldBoxes {
  QLineEdit* year = nullptr;
  QLineEdit* month = nullptr;
  QLineEdit* day = nullptr;
  QLineEdit* hour = nullptr;
  QLineEdit* minute = nullptr;
  QLineEdit* second = nullptr;
};

class TimeFields : public QObject {
  Q_OBJECT
 public:
  // Runs the change rule of every box given.
  explicit TimeFields(const TimeFieldBoxes& boxes, QObject* parent = nullptr);
  // Runs the change rules of the named boxes only; the other boxes given are still read and
  // written as neighbours (a window that keeps a rule of its own for one box).
  TimeFields(const TimeFieldBoxes& boxes, std::initializer_list<TimeField> ruled, QObject* parent = nullptr);

  QLineEdit* box(TimeField field) const;

  // Runs the box's change rule now, as a change of its text does (for a window whose
  // handler, such as Text4_Change, forwards here; the rules already run on every change).
  void change(TimeField field);

  // The ▲/▼ buttons: writes the plain decimal text of (the box read as a 16-bit whole
  // number) + n, and the box's rule carries. Does nothing, and returns false, when the box
  // is absent or does not read as a 16-bit whole number, or when the result, or any field
  // its carries would change, would not fit 16 bits.
  bool step(TimeField field, int n);
  // Connects a button's click to step(field, n).
  void connectStep(QAbstractButton* button, TimeField field, int n);

  // A box read as a 16-bit whole number (halves to even); empty when the box is absent or
  // its text does not read so.
  std::optional<std::int16_t> read(TimeField field) const;
  // The six boxes as one moment (millisecond 0); an absent second box reads as 0. Empty when
  // any other box is absent or any box does not read as a 16-bit whole number (the year, with
  // a wide year, as a 32-bit one), so that a tick can keep the last moment it could read.
  std::optional<CivilTime> moment() const;
  // The same, read strictly: empty as well when a box holds a fraction (day 9.5, hour 14.5)
  // rather than rounding it, for a window that takes only a moment the boxes plainly name.
  std::optional<CivilTime> wholeMoment() const;
  // Makes moment() and wholeMoment() read the year as a 32-bit whole number: a time pad's year
  // is typed far past the 16 bits its ▲/▼ keep to, and its owner shows the year it holds.
  void setWideYear() { wideYear_ = true; }

  // Writes a moment as the time pads load it: the year as it is, the month without a
  // leading zero, the day, hour, minute and second in two digits. Each write runs its
  // box's rule, which leaves such values as they are; absent boxes are skipped.
  void fill(const CivilTime& t);

 private:
  std::optional<CivilTime> readMoment(bool whole) const;

  std::array<QPointer<QLineEdit>, kTimeFieldCount> boxes_{};
  std::array<bool, kTimeFieldCount> ruled_{};
  bool wideYear_ = false;
};

// A ▲ or ▼ button of 195 x 195 twips beside a time field, its caption in ＭＳ Ｐゴシック
// 3.75 pt drawn on a button face of the palette's button colour.
class SpinButton : public QAbstractButton {
  Q_OBJECT
 public:
  enum class Direction { Up, Down };
  SpinButton(Direction direction, QWidget* parent = nullptr);
  // Places the button's top-left corner at (left, top) twips of its parent.
  void placeTwips(int left, int top);

  Direction direction() const { return direction_; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Direction direction_;
};

}  // namespace platform
