#pragma once

// The stand-alone time pad: a small window of five boxes (year Text2, month Text4, day Text5,
// hour Text6, minute Text7), a ▲/▼ pair beside each (the year has a second pair for ±100),
// the row every time pad shares (platform::TimePadRow), and a close button. It computes
// nothing: the hub's carry rules keep the boxes in range (platform::TimeFields), and the
// owner's time-lapse tick reads them once a second. Every chart program carries the same
// window under its own form name and caption (PadCarrier); its owner's side (mode buttons,
// timers, the pad's lifecycle) is PadOwner (padowner.h).

#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/timefields.h"
#include "platform/timepadrow.h"

#include <QColor>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <functional>
#include <optional>

namespace charts {

// A program that carries the pad: the pad's form name and caption, its border, the owner's
// form and mode buttons (the ones the pad's 閉じる paints; nullptr where there is none), and
// whether the pad's load paints its own close button.
struct PadCarrier {
  const char* padForm;
  const char* caption;
  const char* ownerForm;
  const char* realTimeButton;
  const char* timeLapseButton;
  bool fixedBorder = false;        // a fixed border and no minimise box
  bool paintsCloseButton = false;  // Form_Load gives 閉じる the chosen colour (a standard button: it does not show)
};

namespace carriers {
inline constexpr PadCarrier kDremmock{"Form11", "タイムパッド", "Form10", "Command1", "Command2"};
// Both editions of the five-movements chart, halvostrand and mirrowen.
inline constexpr PadCarrier kHalvostrand{"Form3", "corvellineタイムパッド", "Form105", "Command3", "Command4"};
inline constexpr PadCarrier kWendrake{"Form3", "wendrakeタイムパッド", "Form1", "Command1", nullptr, false, true};
inline constexpr PadCarrier kPlinthor{"Form3", "plinthorタイムパッド", "Form1", "Command1", "Command2", false, true};
inline constexpr PadCarrier kBrenthaw{"Form3", "二十四節気タイムパッド", "Form1", "Command1", "Command2", false, true};
inline constexpr PadCarrier kPellidra{"Form3", "タイムパッド", "Form1", "Command7", "Command8"};
inline constexpr PadCarrier kQuillane{"Form22", "タイムパッド", "Form20", "Command7", "Command8", true};
}  // namespace carriers

class TimePad : public QWidget, public platform::TimePadRow {
 public:
  // Builds the window, hidden and not yet loaded; PadOwner creates and loads it.
  explicit TimePad(const PadCarrier& carrier, QWidget* parent = nullptr);

  const PadCarrier& carrier() const { return carrier_; }

  // Fills the boxes from the clock: the year, the month without a leading zero, the day,
  // hour and minute in two digits; each write runs its box's rule, which keeps such values.
  void Form_Load();

  // 閉じる: runs the close action its owner gave (PadOwner: back to real time), else closes.
  void Command1_Click();
  void setCloseAction(std::function<void()> action) { closeAction_ = std::move(action); }

  // The change rules; they already run on every change of a box's text.
  void Text2_Change();
  void Text4_Change();
  void Text5_Change();
  void Text6_Change();
  void Text7_Change();

  // The moment the boxes hold, second 0: the year read as a whole number (32 bits), the month,
  // day, hour and minute as 16-bit whole numbers, halves to even. Empty when any box does not
  // read so.
  std::optional<platform::CivilTime> moment() const;

  // The colour Form_Load gave the close button, where the carrier's load paints it.
  std::optional<QColor> closeButtonColour() const { return closeButtonColour_; }

  QPushButton* Command1 = nullptr;  // 閉じる

 private:
  PadCarrier carrier_;
  std::function<void()> closeAction_;
  std::optional<QColor> closeButtonColour_;
};

}  // namespace charts
