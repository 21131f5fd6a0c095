/*
 * Builds the window, keeps its picture drawn for the current pixel ratio and closes it on a click.
 * The picture is made in the constructor and checked again at each paint. Clicks on the label
 * arrive by its signal, those elsewhere by the mouse events, and both end in endProgram.
 */
#include "loftmire/form1.h"

#include "pictures/windpalaces.h"
#include "platform/look.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

namespace loftmire {

Form1::Form1(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("wendrake"));
  // Closing also deletes the window, so no pointer to it may be used afterwards.
  setAttribute(Qt::WA_DeleteOnClose);
  // A sizeable border without minimise and maximise boxes.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  const QSize size(platform::Twips(7455), platform::Twips(6510));
  resize(size);
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - QPoint(size.width() / 2, size.height() / 2));
  // Room uncovered by enlarging the window shows the picture's own field.
  platform::SetBackColor(this, QColor::fromRgb(pictures::kWindPalaceField));
  drawPicture();

  Label1 = platform::MakeLabel(this, QStringLiteral("Label1"), QStringLiteral("閉じる"), 6465, 6015, 840, 390,
                               platform::JapaneseFont(QStringLiteral("ＭＳ Ｐ明朝"), 14.25),
                               platform::VbColor(0x800000), platform::VbColor(0x00FFFF));
  connect(Label1, &platform::Label::clicked, this, [this] { Label1_Click(); });
}

void Form1::drawPicture() {
  const qreal dpr = devicePixelRatioF();
  // Keeps repaints cheap: only a missing picture or a changed ratio, say from 1 to 2, draws again.
  if (!picture_.isNull() && picture_.devicePixelRatio() == dpr) return;
  picture_ = platform::PictureAtRatio(dpr, pictures::kWindPalaceSize, pictures::WindPalacePicture);
}

void Form1::paintEvent(QPaintEvent* event) {
  drawPicture();
  QPainter p(this);
  platform::DrawPicture(p, event->region(), picture_);
}

// Once the press is accepted, Qt sends the release here too, even when the pointer has left the
// window.
void Form1::mousePressEvent(QMouseEvent* event) { event->accept(); }

void Form1::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  // Releasing outside the window cancels the click. The button isn't checked, so any of them
  // counts.
  if (rect().contains(event->position().toPoint())) Form_Click();
}

void Form1::endProgram() {
  // The only window: closing it ends the program.
  close();
}

void Form1::Label1_Click() { endProgram(); }
void Form1::Form_Click() { endProgram(); }

}  // namespace loftmire
