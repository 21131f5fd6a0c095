#pragma once

// The point table window: the twelve double hours of a day, 子 at the top, each with the
// points of five opening methods; above them the date, the names of the day and of the
// double hour, the two mode buttons and the buttons that start the point-opening
// programs. Once a second the table is filled for the clock (Timer1) or, in entered-time
// mode, for the moment on the time pad (Timer3); exactly one of the two runs.

#include "platform/controls.h"
#include "platform/timer.h"
#include "timepoints/pointtable.h"

#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <array>

namespace quorrak {

class Form1 : public QWidget {
 public:
  Form1();
  ~Form1() override;

  // The window while it exists, else nullptr; Open creates, loads and shows it.
  static Form1* current();
  static Form1& Open();

  // Paints "リアル" as the running mode and sets the caption.
  void Form_Load();
  // The real-time fill, from the clock.
  void Timer1_Timer();
  // The entered-time fill, from the time pad's moment (loading the pad, hidden, when the
  // pad was closed by its close box).
  void Timer3_Timer();
  // Writes a fill into the controls.
  void ApplyPointTable(const timepoints::PointTableView& view);

  // "経時": entered time, the pad shown.
  void Command2_Click();
  // "リアル" only shows the mode; real time returns through the pad's "閉じる".
  void Command3_Click() {}
  // The pad's "閉じる", after the pad has unloaded: real time again.
  void PadClosed();
  // The column heads start quillane, sarnovek, velmora and tasquin.
  void Command4_Click();
  void Command5_Click();
  void Command6_Click();
  void Command7_Click();
  // "閉じる": ends the program, the pad included.
  void Command1_Click();

  // A control by its name ("Text93", "Label14", "Picture21").
  QWidget* control(const QString& name) const;

  // Header: month, day, hour, minute; day name, double-hour name, current branch.
  QLineEdit* Text85 = nullptr;
  QLineEdit* Text86 = nullptr;
  QLineEdit* Text87 = nullptr;
  QLineEdit* Text88 = nullptr;
  QLineEdit* Text89 = nullptr;
  QLineEdit* Text90 = nullptr;
  QLineEdit* Text91 = nullptr;
  QPushButton* Command1 = nullptr;  // 閉じる
  QPushButton* Command2 = nullptr;  // 経時
  QPushButton* Command3 = nullptr;  // リアル
  QPushButton* Command4 = nullptr;  // 子午流注納支: quillane
  QPushButton* Command5 = nullptr;  // 子午流注納干: sarnovek
  QPushButton* Command6 = nullptr;  // velmora
  QPushButton* Command7 = nullptr;  // tasquin

  // One double hour of the table, with its controls' names in the 子 row.
  struct Row {
    platform::Label* branch = nullptr;          // Label14
    platform::Label* hours = nullptr;           // Label24
    QLineEdit* branchMeridian = nullptr;        // Text10
    QLineEdit* stemMeridian = nullptr;          // Text15
    QLineEdit* stemPoint = nullptr;             // Text27
    platform::PictureBox* numbersVessel = nullptr;   // Picture1
    QLineEdit* numbersPoint = nullptr;          // Text51
    platform::PictureBox* hourStemVessel = nullptr;  // Picture21
    QLineEdit* hourStemPoint = nullptr;         // Text75
    QLineEdit* mainPoint = nullptr;             // Text93
    QLineEdit* partnerPoint = nullptr;          // Text105
  };
  std::array<Row, timepoints::kDoubleHourCount> rows;  // 子 to 亥
  // The vessels' name pictures, Picture13 to Picture20 in the order of the vessels, below
  // the window's visible area: the vessel cells show copies of them.
  std::array<platform::PictureBox*, timepoints::kEightVesselCount> vesselPictures{};

  platform::Timer Timer1{nullptr, 1000, true};
  platform::Timer Timer3{nullptr, 0, true};

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void build();
  void buildHeader();
  void buildTable();
  void stopTimers();
};

}  // namespace quorrak
