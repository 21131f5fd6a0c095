// The main window's quiet routines: the spare timer's moon drawn with circles, the
// background chooser, the weather list, the ticker fitted to the term commentary and
// the observer set from a city name.

#include "realtime/mainform.h"

#include "engine/timebase.h"
#include "platform/clock.h"
#include "platform/look.h"
#include "platform/messages.h"
#include "realtime/commentary.h"
#include "realtime/startup.h"

#include "engine/moon.h"

#include <QFileDialog>
#include <QImageReader>
#include <QPainter>

namespace orrindel {

namespace {

// The circles drawn over the moon picture; the picture it holds stays beneath them.
class CircleMoonLayer : public QWidget {
 public:
  CircleMoonLayer(PictureBox* picture, const CircleMoon* figure) : QWidget(picture), picture_(picture), figure_(figure) {
    setObjectName(QStringLiteral("Picture1Drawing"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(picture->rect());
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    const CircleMoon& m = *figure_;
    if (m.half == CircleMoon::Half::None) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRectF disc(m.centre - m.radius, m.centre - m.radius, 2 * m.radius, 2 * m.radius);
    // Angles anticlockwise from the right: the right half runs from 270 to 90 degrees.
    p.setPen(picture_->foreColor());
    p.setBrush(Qt::white);
    p.drawPie(disc, (m.half == CircleMoon::Half::Right ? -90 : 90) * 16, 180 * 16);
    if (!m.ellipse) return;
    const QRectF ellipse(m.centre - m.ellipseHalfWidth, m.centre - m.radius, 2 * m.ellipseHalfWidth, 2 * m.radius);
    p.setPen(m.ellipseLit ? picture_->foreColor() : QColor(Qt::black));
    p.setBrush(m.ellipseLit ? QColor(Qt::white) : QColor(Qt::black));
    p.drawEllipse(ellipse);
  }

 private:
  PictureBox* picture_;
  const CircleMoon* figure_;
};

}  // namespace

void MainForm::Timer5_Timer() {
  // 1-2: T of this moment by the full Julian-day rule; the sun's longitude is kept.
  const platform::CivilTime t = platform::Clock::now();
  const double T = engine::JulianCenturies(engine::JulianDay0(t.year, t.month, t.day), t.hour, t.minute, t.second);
  const double S = SunLongitudeAt(T);
  const double M = engine::MoonLongitude(T);
  L = static_cast<float>(S);
  // 3-5: clear what was drawn, then the half and the ellipse of this elongation.
  timer5Moon = CircleMoonAt(CircleMoonElongation(M, S), Picture1->width());
  if (!Picture1Drawing) {
    Picture1Drawing = new CircleMoonLayer(Picture1, &timer5Moon);
    Picture1Drawing->show();
  }
  Picture1Drawing->update();
}

void MainForm::Command33_Click() {
  const QString path = QFileDialog::getOpenFileName(this, QString(), QString(), QStringLiteral("(*.jpg)"));
  LoadBackgroundPicture(path);
}

bool MainForm::LoadBackgroundPicture(const QString& path) {
  QPixmap picture;
  if (!path.isEmpty()) {
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull()) {
      platform::ShowMessage(QStringLiteral("画像ファイル「%1」を読み込めません。背景はそのままです。").arg(path));
      return false;
    }
    picture = QPixmap::fromImage(image);
  }
  if (!FormPicture) {
    FormPicture = new PictureBox(this);
    FormPicture->setObjectName(QStringLiteral("FormPicture"));
    FormPicture->setBorder(false);
    FormPicture->setAttribute(Qt::WA_TransparentForMouseEvents);
    FormPicture->setGeometry(rect());
    FormPicture->lower();
    FormPicture->show();
  }
  // Drawn once at the top left, as large as it is, under every control.
  FormPicture->setPicture(picture);
  return true;
}

// No page belongs to a weather situation in this suite, so a choice in the list opens
// nothing; the list only keeps the chosen text.
void MainForm::Combo1_Click() {}

void MainForm::FitTickerToCommentary() {
  const QString text = QString::fromStdString(TermCommentary(L));
  const QSize size = Picture46->textSizeTwips(text);
  platform::PlaceTwips(Picture46, frame10->width() * 15 + 10, Picture46->y() * 15, size.width(), size.height());
}

void MainForm::SetObserverFromCity(const QString& name) {
  if (const auto place = FiveCityPlace(name)) {
    keido = place->longitude;
    ido = place->latitude;
  }
}

}  // namespace orrindel
