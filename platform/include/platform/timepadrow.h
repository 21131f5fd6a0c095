#pragma once

// The row of boxes the time pads carry: "西暦", the year box with its ±100 pair before it and its
// ±1 pair after it, then the month, day, hour and minute boxes, each followed by its ▲/▼
// pair and its unit (年 月 日 時 分). The charts' stand-alone pad, the point table's pad and
// the moon's pad build it here; a pad inherits the struct, so the row's controls are the
// pad's members under their own names (pad.Text2, pad.Command13), and the ▲/▼ handlers its
// methods.

#include "platform/controls.h"
#include "platform/timefields.h"

#include <QColor>
#include <QLineEdit>

#include <array>

class QWidget;

namespace platform {

struct TimePadRow {
  virtual ~TimePadRow() = default;

  Label* Label2 = nullptr;  // 西暦
  QLineEdit* Text2 = nullptr;  // year
  QLineEdit* Text4 = nullptr;  // month
  QLineEdit* Text5 = nullptr;  // day
  QLineEdit* Text6 = nullptr;  // hour
  QLineEdit* Text7 = nullptr;  // minute
  SpinButton* Command13 = nullptr;  // year + 1
  SpinButton* Command14 = nullptr;  // year - 1
  SpinButton* Command15 = nullptr;  // year + 100
  SpinButton* Command16 = nullptr;  // year - 100
  SpinButton* Command17 = nullptr;  // month + 1
  SpinButton* Command18 = nullptr;  // month - 1
  SpinButton* Command19 = nullptr;  // day + 1
  SpinButton* Command20 = nullptr;  // day - 1
  SpinButton* Command21 = nullptr;  // hour + 1
  SpinButton* Command22 = nullptr;  // hour - 1
  SpinButton* Command23 = nullptr;  // minute + 1
  SpinButton* Command24 = nullptr;  // minute - 1
  std::array<Label*, 5> Label3{};  // 年 月 日 時 分
  // The five boxes' carry rules and their one reading of the moment, the year read as 32 bits.
  TimeFields* fields = nullptr;

  // Builds the row on `pad` with the boxes' top at `top` twips (the pads' rows stand at 120,
  // the moon's at 75) and the captions on `back`; attaches the five boxes to `fields` (a
  // child of `pad`), connects each ▲/▼ to its handler and lets the year box take a smaller
  // size while a year of five digits and a sign stands in it.
  void buildTimePadRow(QWidget* pad, int top, const QColor& back);

  // ▲/▼: year ±1 (13, 14) and ±100 (15, 16); month, day, hour, minute ±1 (17 to 24). A step
  // whose result, or any box its carry changes, would leave 16 bits is not made.
  void Command13_Click() { stepField(TimeField::Year, 1); }
  void Command14_Click() { stepField(TimeField::Year, -1); }
  void Command15_Click() { stepField(TimeField::Year, 100); }
  void Command16_Click() { stepField(TimeField::Year, -100); }
  void Command17_Click() { stepField(TimeField::Month, 1); }
  void Command18_Click() { stepField(TimeField::Month, -1); }
  void Command19_Click() { stepField(TimeField::Day, 1); }
  void Command20_Click() { stepField(TimeField::Day, -1); }
  void Command21_Click() { stepField(TimeField::Hour, 1); }
  void Command22_Click() { stepField(TimeField::Hour, -1); }
  void Command23_Click() { stepField(TimeField::Minute, 1); }
  void Command24_Click() { stepField(TimeField::Minute, -1); }

 protected:
  // What every ▲/▼ does: the box stepped by n, its rule carrying. A pad that does more after
  // a step overrides it.
  virtual void stepField(TimeField field, int n) { fields->step(field, n); }
};

}  // namespace platform
