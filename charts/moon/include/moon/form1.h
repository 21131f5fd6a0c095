#pragma once

// The moon window "Moon": the moon's phase drawn for the present moment or for the time pad's
// date, the lit percentage and the phase angle, the lamp that classes the percentage, and the
// moon's altitude and azimuth in the drawing's tooltip; six timers switch between real time,
// the pad's date and automatic stepping.

#include "moon/readout.h"
#include "platform/controls.h"
#include "platform/timer.h"

#include <QFrame>
#include <QLineEdit>
#include <QSize>
#include <QWidget>

#include <optional>

namespace moon {

class Form1 : public QWidget {
  Q_OBJECT
 public:
  explicit Form1(QWidget* parent = nullptr);
  ~Form1() override;

  // The moon window while it exists, else nullptr.
  static Form1* current();

  // A click on the margin around the drawing ends the program.
  void Form_Click();
  // Left button: repaint; right button: the settings window, not modal.
  void Picture1_MouseDown(Qt::MouseButton button);
  // Lays the drawing out over the client area and keeps the window 150 twips taller than wide.
  void Form_Resize();
  // Draws the pad's date and time, second 0.
  void Form_Paint();

  void Timer1_Timer();  // draws the present moment, then stops
  void Timer2_Timer();  // readout of the present moment
  void Timer3_Timer();  // draws the pad's date, then stops
  void Timer4_Timer();  // readout of the pad's date
  void Timer5_Timer();  // steps the pad one day and draws
  void Timer7_Timer();  // steps the pad one hour and draws

  // Draws the phase at a moment into Picture1; changes the phase angle and nothing else shown.
  void DrawMoonPhase(const Moment& m);

  // The modes the settings window and the pad switch.
  void EnterPadMode();
  void RedrawPadDate();
  void StartAutomaticStepping(bool byDay, bool byHour);
  void StopAutomaticStepping();
  void ReturnToRealTime();
  void EndProgram();

  // The client size that makes the outer width the outer height less 150 twips, the height
  // deciding, for a window whose frame adds `frame` to its client size.
  static QSize FittedClientSize(const QSize& client, const QSize& frame);

  // The phase angle of the last computation, degrees in (0, 360); 0 before the first.
  double isokaku = 0;

  platform::PictureBox* Picture1 = nullptr;
  QFrame* Shape1 = nullptr;            // the lamp
  platform::Label* Label1_2 = nullptr;  // 輝面比
  QLineEdit* Text4 = nullptr;           // lit percentage
  platform::Label* Label1_0 = nullptr;  // %
  platform::Label* Label1_3 = nullptr;  // 位相角
  QLineEdit* Text5 = nullptr;           // phase angle

  platform::Timer Timer1{nullptr, 1000, true};
  platform::Timer Timer2{nullptr, 1000, true};
  platform::Timer Timer3{nullptr, 1000, true};
  platform::Timer Timer4{nullptr, 1000, false};
  platform::Timer Timer5{nullptr, 0, false};
  platform::Timer Timer7{nullptr, 0, false};

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void build();
  void readout(const Moment& m, const QString& yearText, ReadoutSource source);
  // Steps the pad one day (Timer5) or one hour (Timer7), writes it and draws it.
  void stepPad(bool byHour);
  void fitWidthToHeight();

  bool fitting_ = false;
  // The size last asked of the window manager while it has not been granted, so that a
  // window manager that keeps its own size is not asked again and again.
  std::optional<QSize> pendingFit_;
  bool ending_ = false;
};

}  // namespace moon
