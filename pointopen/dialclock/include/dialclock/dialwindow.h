#pragma once

// The window of the double-hour clocks, black, fixed in size, centred on the screen: a dial
// picture at its top left with the 24-hour hand over it, the branch of the double hour
// (Text1 時), the mode buttons ﾘｱﾙﾀｲﾑ (Command7) and 経  時 (Command8), four buttons that
// load a dial picture from the program's folder (十二時辰 Command3, 子午流注 Command4,
// 後天易図 Command5, dremmock Command6), 閉じる (Command1) and the meridian's figure in
// Picture1. Timer1 ticks on the clock, Timer2 on the stand-alone time pad; one runs at a time.
//
// pellidra and quillane derive from it, placing the dial buttons their own way and adding
// what each shows of a tick: ShowTick at the end of every tick of either timer.
//
// A dial file that is missing or unreadable is drawn in place, so the window always has its
// dial. A pad box holding a fraction or a text that is no number is not read: the tick shows
// the last moment the pad named, so the hand and the names never disagree.

#include "chartcommon/chartsurface.h"
#include "chartcommon/padowner.h"
#include "dialclock/clocktick.h"
#include "platform/controls.h"
#include "platform/timer.h"

#include <QImage>
#include <QLineEdit>
#include <QPoint>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <array>
#include <optional>
#include <string>

namespace dialclock {

// The dial files the buttons load.
inline constexpr const char* kDoubleHoursDial = "十二時辰.bmp";
inline constexpr const char* kMeridianFlowDial = "十二子午.bmp";
inline constexpr const char* kLaterHeavenDial = "十二後天.bmp";
inline constexpr const char* kOrganQiDial = "十二藏気.BMP";

struct DialWindowSetup {
  const charts::PadCarrier* carrier = nullptr;  // the pad's and the window's form names
  std::string title;                           // the ticks' caption before the moment
  QString caption;                             // the caption until the first tick
  int clientHeight = 7770;                     // twips; the width is 9870
  // Top-left corners in twips of Command3 (十二時辰), Command4, Command5 and Command6.
  std::array<QPoint, 4> dialButtons{};
  int closeWidth = 765;                        // 閉じる, twips
  // The dial the window holds before any button: a file its load reads, or else a picture
  // of its own that it holds from the start (quillane's stored dial), drawn for the
  // window's screen.
  const char* startDialFile = nullptr;
  QImage (*ownDial)(qreal devicePixelRatio) = nullptr;
};

class DialWindow : public QWidget {
 public:
  explicit DialWindow(const DialWindowSetup& setup);
  ~DialWindow() override;

  // The window's load: the starting dial, and ﾘｱﾙﾀｲﾑ painted as chosen.
  void Form_Load();

  // The ticks on the clock and on the pad.
  void Timer1_Timer();
  void Timer2_Timer();
  // Runs one tick: clears the hand, writes the caption and the double hour's branch, draws
  // the hand, shows the figure, then what the program shows of the tick.
  void RunTick(const ClockTick& tick);

  // 閉じる: closes the window and the pad; the program ends with its main window.
  void Command1_Click();
  // The dial buttons: 十二時辰, 子午流注, 後天易図, dremmock.
  void Command3_Click();
  void Command4_Click();
  void Command5_Click();
  void Command6_Click();
  // ﾘｱﾙﾀｲﾑ and 経  時.
  void Command7_Click();
  void Command8_Click();

  // The dial shown, as last drawn, and what the ticks drew over it since (the hand, in twips).
  const QImage& dialPicture() const { return dial_; }
  const std::vector<charts::ChartSurface::Stroke>& strokes() const { return Surface->strokes(); }
  // The time pad while it exists, else nullptr.
  charts::TimePad* pad() const { return Pad->openPad(); }
  // The figure this window shows for a place in the flow, drawn for a screen of that device
  // pixel ratio.
  virtual QImage FigurePicture(int place, qreal devicePixelRatio = 1) const = 0;

  QLineEdit* Text1 = nullptr;  // branch of the double hour
  // The caption array Label2: (1) 時 after the branch; the programs put theirs in the others.
  std::array<platform::Label*, 4> Label2{};
  QPushButton* Command7 = nullptr;  // ﾘｱﾙﾀｲﾑ
  QPushButton* Command8 = nullptr;  // 経  時
  QPushButton* Command3 = nullptr;  // 十二時辰
  QPushButton* Command4 = nullptr;  // 子午流注
  QPushButton* Command5 = nullptr;  // 後天易図
  QPushButton* Command6 = nullptr;  // dremmock
  QPushButton* Command1 = nullptr;  // 閉じる
  platform::PictureBox* Picture1 = nullptr;
  // The window's own drawing: the dial and the hand, under every control.
  charts::ChartSurface* Surface = nullptr;

  platform::Timer Timer1{this, 1000, true};
  platform::Timer Timer2{this, 0, true};
  charts::PadOwner* Pad = nullptr;

 protected:
  // What the program shows of a tick besides the branch, the hand and the figure.
  virtual void ShowTick(const ClockTick& tick) = 0;

  // A caption in ＭＳ 明朝 12 pt bold, white on black (the units of the clock row).
  platform::Label* AddUnit(int index, const QString& caption, int left, int top);
  // A text box in ＭＳ 明朝 12 pt bold (the fields of the clock row).
  QLineEdit* AddRowField(const QString& name, int left, int top, int width, const QString& widest);
  // A caption white on black in ＭＳ Ｐゴシック at the top left of its box.
  platform::Label* AddLabel(const QString& name, const QString& caption, int left, int top, int width, int height,
                            double points);
  // A text box in ＭＳ Ｐゴシック, its size made smaller where its widest text would not fit.
  QLineEdit* AddField(const QString& name, int left, int top, int width, int height, double points,
                      const QString& widest);

  void closeEvent(QCloseEvent* event) override;

 private:
  void build(const DialWindowSetup& setup);
  // Shows a dial drawn for the surface's device pixel ratio, and keeps it as last drawn.
  void showDial(charts::ChartSurface::PictureSource draw);
  // The dial file of that name from the program folder, for the screen the window is on.
  void loadDial(const char* name);
  // The moment the pad names, or the last one it named while a box holds no whole number.
  std::optional<platform::CivilTime> padMoment();

  DialWindowSetup setup_;
  QImage dial_;
  std::optional<platform::CivilTime> lastPadMoment_;
  // The place in the flow whose figure Picture1 shows; none before the first tick.
  std::optional<int> shownPlace_;
};

}  // namespace dialclock
