/*
 * Shows the splash window and hands over to the main window once. Three triggers, the timer count
 * reaching 2, a click on the frame and a typed key, all end in openMainAndClose, which lets the
 * first one through and ignores the rest. The form deletes itself on close, so it has to be
 * created with new, and a pointer to it must not be used after that.
 */
#include "realtime/splash.h"

#include "platform/look.h"
#include "pictures/emblems.h"
#include "realtime/mainform.h"

#include <QKeyEvent>

namespace orrindel {

frmSplash::frmSplash(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmSplash"));
  setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
  setAttribute(Qt::WA_DeleteOnClose);
  // Lets the form take keyboard focus, which keyPressEvent depends on.
  setFocusPolicy(Qt::StrongFocus);
  FixAndCentre(this, 6750, 3225);
  SetBackColor(this, platform::VbColor(0xE0E0E0));

  Frame1 = MakeFrame(this, QStringLiteral("Frame1"), QString(), 30, 45, 6645, 3120, QFont(), Qt::black, Qt::black);
  Frame1->setPlain(true);
  productName = MakeLabel(Frame1, QStringLiteral("productName"), QStringLiteral("sorvandiリアルタイム"), 690, 270, 5700, 690,
                          platform::JapaneseFont(QStringLiteral("ＭＳ Ｐ明朝"), 26.25, true), Qt::black, Qt::white,
                          Qt::AlignLeft | Qt::AlignVCenter);
  edition = MakeLabel(Frame1, QStringLiteral("edition"), QStringLiteral("製品版　VER.5.10"), 3120, 1080, 3300, 420,
                      platform::JapaneseFont(QStringLiteral("ＭＳ Ｐゴシック"), 15.75, true), Qt::black,
                      platform::VbColor(0xFFFF00), Qt::AlignLeft | Qt::AlignVCenter);
  system = MakeLabel(Frame1, QStringLiteral("system"), QStringLiteral("FOR　Windows"), 3480, 1560, 2900, 390,
                     platform::JapaneseFont(QStringLiteral("ＭＳ Ｐゴシック"), 14.25, true), Qt::black,
                     platform::VbColor(0x0000FF), Qt::AlignLeft | Qt::AlignVCenter);
  logo = MakePictureBox(Frame1, QStringLiteral("logo"), 210, 885, 1995, 2115, Qt::black);
  logo->setBorder(false);
  logo->setStretch(true);
  logo->drawPicture(pictures::SplashLogoPicture);

  connect(Frame1, &Frame::clicked, this, &frmSplash::Frame1_Click);
  connect(&Timer1, &platform::Timer::timeout, this, &frmSplash::Timer1_Timer);
}

void frmSplash::Form_Load() {
  show();
  // Paints at once instead of waiting for the event loop, so the contents appear even if the
  // caller goes on working.
  repaint();
}

void frmSplash::Timer1_Timer() {
  CT = static_cast<std::int16_t>(CT + 1);
  // The test is for equality, so later counts do nothing here.
  if (CT == 2) openMainAndClose();
}

void frmSplash::Frame1_Click() { openMainAndClose(); }

void frmSplash::Form_KeyPress(const QString& typed) {
  if (!typed.isEmpty()) openMainAndClose();
}

void frmSplash::keyPressEvent(QKeyEvent* event) {
  // Only a key that types a character (Enter and Esc included) counts; shift, arrows
  // and the like do not.
  const QString typed = event->text();
  if (!typed.isEmpty()) {
    Form_KeyPress(typed);
    return;
  }
  QWidget::keyPressEvent(event);
}

void frmSplash::openMainAndClose() {
  if (done_) return;
  // Set before OpenMainWindow runs, so a click, key or tick handled during that call returns at
  // the guard instead of opening a second window.
  done_ = true;
  Timer1.setEnabled(false);
  OpenMainWindow();
  close();
}

}  // namespace orrindel
