#pragma once

// The hub's splash: the product name and logo on black for two ticks of a one-second
// timer, then the main window.

#include "platform/timer.h"
#include "realtime/controls.h"

#include <QWidget>

#include <cstdint>

namespace orrindel {

class frmSplash : public QWidget {
  Q_OBJECT
 public:
  explicit frmSplash(QWidget* parent = nullptr);

  void Form_Load();
  void Timer1_Timer();
  void Frame1_Click();
  void Form_KeyPress(const QString& typed);

  std::int16_t CT = 0;
  Frame* Frame1 = nullptr;
  Label* productName = nullptr;
  Label* edition = nullptr;
  Label* system = nullptr;
  PictureBox* logo = nullptr;
  platform::Timer Timer1{this, 1000, true};

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // The main window opens and the splash goes, by the timer or at once by a click or key.
  void openMainAndClose();
  bool done_ = false;
};

}  // namespace orrindel
