#pragma once

// The main window that velmora, tasquin and sarnovek share: black, fixed in size, with
// the clock row (branch 時, hour 時, minute 分), "閉じる", the mode buttons "経時" and
// "リアル", the right-hand picture area Picture1 and two 1000 ms timers: Timer1 ticks
// on the clock (real time), Timer3 on the time pad (entered time); one runs at a time.
//
// A program derives its window from this one, passing its caption, size and layout, adds
// its own controls, and gives its display step, which every tick of either timer ends in.
// The mode buttons are plain buttons whose look never changes with the mode.

#include "platform/controls.h"
#include "platform/drawnlines.h"
#include "platform/timer.h"
#include "pointframe/tick.h"

#include <QColor>
#include <QImage>
#include <QLineEdit>
#include <QLineF>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <array>
#include <vector>

namespace pointframe {

// Where the frame's controls stand: the eight-vessel programs' places, or the
// stem-method program's (its clock row and mode buttons higher up).
enum class FrameLayout { EightMethod, StemMethod };

struct FrameSetup {
  QString caption;
  // Client height in twips; the width is 9870 for every program.
  int clientHeight = 7830;
  FrameLayout layout = FrameLayout::EightMethod;
};

// A line the program drew on the window at run time, in twips of the client area.
using DrawnLine = platform::DrawnLine;

class Form1 : public QWidget {
 public:
  explicit Form1(const FrameSetup& setup);
  ~Form1() override;

  // The window while it exists, else nullptr.
  static Form1* current();

  // The real-time tick: the clock's moment.
  void Timer1_Timer();
  // The entered-time tick: the pad's moment (loading the pad, hidden, when its close box
  // closed it).
  void Timer3_Timer();
  // Runs one tick: erases the run-time drawing when the tick says so, writes the clock
  // row, then ClockRowWritten and the display step.
  void RunTick(const Tick& tick);

  // "経時": entered time, the pad shown without blocking the window.
  void Command3_Click();
  // "リアル": what the pad's "閉じる" does: the pad goes and real time returns.
  void Command4_Click();
  // "閉じる": ends the program, the pad included.
  void Command5_Click();
  // The pad's "閉じる", after the pad has unloaded: real time again; the fields keep the
  // entered moment until the next real-time tick, 1000 ms later.
  void PadClosed();

  // Draws the window's picture for a device pixel ratio: an image of its own size × the
  // ratio, marked with the ratio.
  using PictureSource = platform::RatioDrawing<QImage>::Draw;
  // The window's picture, drawn for its screen at the top left of the client area, under
  // the controls and the run-time drawing, and drawn again whenever the window's device
  // pixel ratio changes (a move to a screen of another ratio). It stays until replaced.
  void setBackgroundPicture(PictureSource source);
  // The picture as last drawn.
  const QImage& backgroundPicture() const { return background_; }
  // Run-time drawing on the window, over the picture and under the controls; a line the
  // same as one already drawn adds nothing, and a tick repaints only where its lines changed.
  void drawLine(const QLineF& twips, const QColor& colour, double widthPixels);
  void eraseDrawing();
  const std::vector<DrawnLine>& drawnLines() const { return lines_.lines(); }

  // A control by its name ("Text14", "Label2(1)").
  QWidget* control(const QString& name) const;

  QLineEdit* Text16 = nullptr;  // branch of the double hour
  QLineEdit* Text14 = nullptr;  // hour
  QLineEdit* Text13 = nullptr;  // minute
  // The caption array Label2: (1) 時, (2) 時, (3) 分 of the clock row; the programs put
  // their own members in the other places.
  std::array<platform::Label*, 8> Label2{};
  QPushButton* Command5 = nullptr;  // 閉じる
  QPushButton* Command3 = nullptr;  // 経時
  QPushButton* Command4 = nullptr;  // リアル
  platform::PictureBox* Picture1 = nullptr;

  platform::Timer Timer1{nullptr, 1000, true};
  platform::Timer Timer3{nullptr, 0, true};

 protected:
  // A caption of the program's own, white on black, at the top left of its box (clear of
  // the fields that overlap its foot); ＭＳ ゴシック 9 pt unless said.
  platform::Label* AddLabel(const QString& name, const QString& caption, int left, int top, int width, int height,
                            const QString& font = QStringLiteral("ＭＳ ゴシック"), double points = 9);
  // A text box of the program's own in ＭＳ Ｐゴシック, its size made smaller where its
  // widest text would not fit.
  QLineEdit* AddField(const QString& name, int left, int top, int width, int height, double points, bool bold,
                      const QString& widest);

  // Right after the clock row's branch is written, before the display step.
  virtual void ClockRowWritten(const Tick& tick);
  // The program's display step, the end of every tick.
  virtual void DisplayStep(const Tick& tick) = 0;

  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void build(const FrameSetup& setup);
  void stopTimers();
  bool followRatio() { return backgroundDrawing_.follow(devicePixelRatioF(), background_); }

  platform::RatioDrawing<QImage> backgroundDrawing_;
  QImage background_;
  platform::DrawnLines lines_{this};
};

}  // namespace pointframe
