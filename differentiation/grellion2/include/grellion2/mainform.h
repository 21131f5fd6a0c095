#pragma once

// grellion2's main window: the solar term of the day and its climate texts, the moon's lit
// percentage, trend and message, the weather choice with the four cells it reads, the
// climate answer, and the overall reading of the rules, once a second for the present
// moment or for a month and day of this year chosen in two boxes. Blinking markers beside
// the rows point at what needs the user's attention.

#include "grellion2/blinkpair.h"
#include "platform/controls.h"
#include "platform/timefields.h"
#include "platform/timer.h"
#include "records/recordfile.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

#include <memory>
#include <optional>

namespace grellion2 {

struct Lookup;
struct TickReading;

class Form1 : public QWidget {
 public:
  explicit Form1(QWidget* parent = nullptr);
  ~Form1() override;

  // Creates, loads and shows the window (the program's start).
  static Form1& Open();

  void Form_Load();

  // The tick on the clock, and the tick for the month and day in the boxes.
  void Timer1_Timer();
  void Timer2_Timer();
  // The blink pairs: weather prompt (3, 5), new moon (6, 7), void wind (8, 9), 失時之和 (10, 11).
  void Timer3_Timer();
  void Timer5_Timer();
  void Timer6_Timer();
  void Timer7_Timer();
  void Timer8_Timer();
  void Timer9_Timer();
  void Timer10_Timer();
  void Timer11_Timer();
  // The lookup 1.3 s after a weather choice.
  void Timer4_Timer();
  // The overall reading every 1.5 s.
  void Timer12_Timer();

  void Command1_Click();   // 閉じる
  void Command3_Click();   // 気候概況
  void Command4_Click();   // 解説
  void Command5_Click();   // wendrake
  void Command6_Click();   // 月の表示
  void Command7_Click();   // リアルタイム
  void Command8_Click();   // 経時変化
  void Command9_Click();   // 設定
  // ▲/▼: month ±1 (17, 18), day ±15 (10, 11), day ±1 (19, 20).
  void Command17_Click();
  void Command18_Click();
  void Command10_Click();
  void Command11_Click();
  void Command19_Click();
  void Command20_Click();
  // The month box wraps within 1..12 without a year; the day box wraps by the month and
  // carries into it. Both run on every change of text.
  void Text16_Change();
  void Text17_Change();

  void Combo1_Click();
  void Combo2_Click();

  // The steps of both ticks after the date: writes a tick's reading into the fields, codes
  // and markers and reads the climate texts of the term.
  void applyTick(const TickReading& reading);

  // The record readers; each writes its field unless nothing is to be shown.
  void ShowEightWindCell(int n, int c);
  void ShowSixExcessCell(int n, int c);
  void ShowPathologyCell(int n, int c);
  void ShowDiseaseCell(int n, int c);
  void ShowClimateRecord(int n, int p);
  void ShowOverallRecord(int n);

  // The shown text of a combo box: its item, or its prompt while no item is chosen.
  static QString ComboText(const QComboBox* combo);
  // Shows the prompt in a combo box and leaves no item chosen.
  static void SetComboPrompt(QComboBox* combo, const QString& prompt);

  // The current solar term 1..24, the record number of every per-term file (0 before the first tick).
  int TermIndex = 0;
  // The codes of the overall rules.
  int WindCode = 0;
  int MoonCode = 0;
  int TimelinessCode = 0;
  // The tick's date and time; month and day are also what the boxes last read as.
  int tickYear = 0;
  int tickMonth = 0;
  int tickDay = 0;
  int tickHour = 0;
  int tickMinute = 0;
  int tickSecond = 0;

  platform::Timer Timer1{nullptr, 1000, false};
  platform::Timer Timer2{nullptr, 0, false};
  platform::Timer Timer3{nullptr, 600, false};
  platform::Timer Timer4{nullptr, 1300, false};
  platform::Timer Timer5{nullptr, 600, false};
  platform::Timer Timer6{nullptr, 600, false};
  platform::Timer Timer7{nullptr, 600, false};
  platform::Timer Timer8{nullptr, 600, false};
  platform::Timer Timer9{nullptr, 600, false};
  platform::Timer Timer10{nullptr, 600, false};
  platform::Timer Timer11{nullptr, 600, false};
  platform::Timer Timer12{nullptr, 1500, false};

  // Title.
  platform::PictureBox* Image2 = nullptr;
  platform::Label* Label1 = nullptr;
  // Top bar: the month and day boxes of the chosen date, their buttons and labels, and the buttons.
  QLineEdit* Text16 = nullptr;
  QLineEdit* Text17 = nullptr;
  platform::Label* Label300 = nullptr;  // 月
  platform::Label* Label301 = nullptr;  // 日
  platform::SpinButton* Command17 = nullptr;
  platform::SpinButton* Command18 = nullptr;
  platform::SpinButton* Command10 = nullptr;
  platform::SpinButton* Command11 = nullptr;
  platform::SpinButton* Command19 = nullptr;
  platform::SpinButton* Command20 = nullptr;
  QPushButton* Command7 = nullptr;
  QPushButton* Command8 = nullptr;
  QPushButton* Command9 = nullptr;
  QPushButton* Command3 = nullptr;
  QPushButton* Command4 = nullptr;
  QPushButton* Command1 = nullptr;
  // The rows.
  QLineEdit* Text4 = nullptr;        // term name
  QPlainTextEdit* Text14 = nullptr;  // climate text of the term
  QPlainTextEdit* Text8 = nullptr;   // long-term influence of the term
  QComboBox* Combo1 = nullptr;       // weather choice
  QLineEdit* Text13 = nullptr;       // eight-wind cell
  QPushButton* Command5 = nullptr;   // wendrake
  QLineEdit* Text5 = nullptr;        // lit percentage
  platform::PictureBox* Image1 = nullptr;  // waxing or waning
  QPushButton* Command6 = nullptr;   // 月の表示
  QLineEdit* Text6 = nullptr;        // moon message
  QComboBox* Combo2 = nullptr;       // climate answer
  QLineEdit* Text7 = nullptr;        // 得時之和 / 失時之和
  QLineEdit* Text9 = nullptr;        // six-excess cell
  QLineEdit* Text10 = nullptr;       // pathology cell
  QLineEdit* Text11 = nullptr;       // prone-disease cell
  QPlainTextEdit* Text15 = nullptr;  // overall text or prompt
  platform::Label* Label7 = nullptr;
  platform::Label* Label8 = nullptr;
  platform::Label* Label9 = nullptr;
  platform::Label* Label10 = nullptr;
  platform::Label* Label11 = nullptr;
  platform::Label* Label12 = nullptr;
  platform::Label* Label13 = nullptr;
  platform::Label* Label14 = nullptr;
  platform::Label* Label15 = nullptr;
  platform::Label* Label16 = nullptr;
  // Markers beside the rows, Image5 .. Image14.
  platform::PictureBox* Image5 = nullptr;
  platform::PictureBox* Image6 = nullptr;
  platform::PictureBox* Image7 = nullptr;
  platform::PictureBox* Image8 = nullptr;
  platform::PictureBox* Image9 = nullptr;
  platform::PictureBox* Image10 = nullptr;
  platform::PictureBox* Image11 = nullptr;
  platform::PictureBox* Image12 = nullptr;
  platform::PictureBox* Image13 = nullptr;
  platform::PictureBox* Image14 = nullptr;
  // Out of sight: the source pictures (prompt, resting, alert, waxing, waning) and the box
  // that takes the focus after a choice.
  platform::PictureBox* Image15 = nullptr;
  platform::PictureBox* Image17 = nullptr;
  platform::PictureBox* Image18 = nullptr;
  platform::PictureBox* Picture4 = nullptr;
  platform::PictureBox* Picture5 = nullptr;
  QLineEdit* Text1 = nullptr;

  // The blink pairs.
  std::unique_ptr<BlinkPair> weatherPrompt;  // Timer3, Timer5, Image6
  std::unique_ptr<BlinkPair> newMoon;        // Timer6, Timer7, Image8
  std::unique_ptr<BlinkPair> voidWind;       // Timer8, Timer9, Image7
  std::unique_ptr<BlinkPair> timeliness;     // Timer10, Timer11, Image9

 protected:
  // A press of the left button on the window's background moves the window.
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void build();
  void buildTopBar();
  void buildRows();
  void buildPictures();
  void connectHandlers();

  void tick(bool realTime);
  // A ▲/▼ step of a date box; then the cells and the overall field are emptied and the
  // weather prompt comes back.
  void stepDate(platform::TimeField field, int n);
  // The six fields that the mode buttons empty.
  void clearChoices();
  // The codes read from the eight-wind and the timeliness fields, with their markers. A
  // field the program has just filled or emptied (`fresh`) that holds none of the code
  // texts leaves no code of an earlier weather or answer behind.
  void readWindCode(bool fresh);
  void readTimelinessCode();
  // A field of a record file, or the empty text after a reported failure; empty when
  // nothing is to be shown.
  std::optional<QString> take(const Lookup& lookup);
  void showChosenDateControls(bool shown);
  // A failed read is reported once, until the user's next action.
  void report(records::Status status, const QString& path);
  void userAction() { fileErrors_.clear(); }
  void endProgram();

  std::unique_ptr<platform::TimeFields> dateBoxes_;
  records::ErrorReport fileErrors_;
  bool ending_ = false;
};

}  // namespace grellion2
