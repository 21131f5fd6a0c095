#pragma once

// The five-movements six-qi chart's window: the stored diagram with the hand at the sun's
// longitude, the term and solar month, the year's name, movement, heaven and earth qi, the
// guest qi of the six steps, the movement-qi relation and the victory-and-revenge panels,
// once a second for the clock or for the moment on the time pad. Both editions run this
// window; their differences come from the Edition they open it with.

#include "chartcommon/chartsurface.h"
#include "chartcommon/padowner.h"
#include "fivephase/edition.h"
#include "fivephase/tick.h"
#include "platform/controls.h"
#include "platform/timer.h"

#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <array>

namespace fivephase {

class Form105 : public QWidget {
 public:
  explicit Form105(const Edition& edition, QWidget* parent = nullptr);

  // The program's window: created, loaded and shown the way its starter asked.
  static Form105& Open(const Edition& edition);

  const Edition& edition() const { return edition_; }

  // Paints the real-time button chosen; Timer1 runs from its design interval.
  void Form_Load();
  // The real-time tick; the time-lapse tick.
  void Timer1_Timer();
  void Timer2_Timer();
  // リアルタイム, 経時変化, 解説, 五行図.
  void Command3_Click();
  void Command4_Click();
  void Command1_Click();
  void Command2_Click();
  // 閉じる: ends the program, closing every window of it.
  void Label10_Click();
  void Picture1_Click() {}

  // Writes one tick's view into the controls and draws its hand.
  void ShowView(const FiveMovementsView& view);

  platform::Timer Timer1{nullptr, 1000, true};
  platform::Timer Timer2{nullptr, 0, true};
  charts::PadOwner* Pad = nullptr;

  QPushButton* Command3 = nullptr;  // リアルタイム
  QPushButton* Command4 = nullptr;  // 経時変化
  QPushButton* Command1 = nullptr;  // 解説
  QPushButton* Command2 = nullptr;  // 五行図
  platform::Label* Label2_1 = nullptr;  // the edition, Label2(1)
  platform::Label* Label10 = nullptr;   // 閉じる
  QLineEdit* Text1 = nullptr;   // the sun's longitude
  QLineEdit* Text14 = nullptr;  // the term, its description as tooltip
  QLineEdit* Text15 = nullptr;  // the day within the term
  QLineEdit* Text16 = nullptr;  // the movement-qi relation
  // The movement panel: 勝気, 時位, 鬱気, 復気, 時位, 発気.
  QLineEdit* Text17 = nullptr;
  QLineEdit* Text18 = nullptr;
  QLineEdit* Text19 = nullptr;
  QLineEdit* Text20 = nullptr;
  QLineEdit* Text21 = nullptr;
  QLineEdit* Text22 = nullptr;
  // The qi panel: the revenge of the heaven qi's and of the earth qi's excessive victory.
  QLineEdit* Text23 = nullptr;
  QLineEdit* Text24 = nullptr;

  // The diagram, and inside it:
  charts::ChartSurface* Picture1 = nullptr;
  QLineEdit* Text2 = nullptr;   // the solar month
  QLineEdit* Text3 = nullptr;   // the day in the solar month
  QLineEdit* Text4 = nullptr;   // heaven qi
  QLineEdit* Text5 = nullptr;   // earth qi
  QLineEdit* Text6 = nullptr;   // annual movement
  QLineEdit* Text13 = nullptr;  // the qi year's name, its reading as tooltip
  // The guest qi of steps 1 to 6 (Text7 to Text12).
  std::array<QLineEdit*, 6> GuestQi{};

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildTop();
  void buildPanels();
  void buildDiagram();
  void endProgram();

  const Edition& edition_;
  bool ending_ = false;
};

}  // namespace fivephase
