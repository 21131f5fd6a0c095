#include "chartcommon/chartsurface.h"

#include "platform/write.h"

#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>

namespace charts {

ChartSurface::ChartSurface(QWidget* parent) : QWidget(parent) {}

void ChartSurface::setPicture(PictureSource source) {
  drawing_.set([source = std::move(source)](qreal ratio) { return QPixmap::fromImage(source(ratio)); });
  followRatio();
  strokes_.clear();
  update();
}

bool ChartSurface::event(QEvent* event) {
  if (event->type() == QEvent::ScreenChangeInternal && followRatio()) update();
  return QWidget::event(event);
}

void ChartSurface::setPicture(const QPixmap& picture) {
  drawing_.clear();
  picture_ = picture;
  strokes_.clear();
  update();
}

void ChartSurface::clearDrawing() { strokes_.clear(); }

void ChartSurface::drawLine(const QLineF& twips, const QColor& colour, int widthPixels) {
  strokes_.draw({twips, colour, static_cast<double>(widthPixels)});
}

void ChartSurface::drawHand(const ChartHand& hand, double longitude) {
  drawLine(ChartHandLine(hand, longitude), QColor(hand.red, hand.green, hand.blue), hand.width);
}

void ChartSurface::paintEvent(QPaintEvent* event) {
  followRatio();
  QPainter painter(this);
  platform::DrawPicture(painter, event->region(), picture_);
  strokes_.paint(painter);
}

void ApplyChartTick(const ChartTickView& view, const ChartTickTargets& t) {
  if (view.clear && t.surface) t.surface->clearDrawing();
  if (t.window) t.window->setWindowTitle(QString::fromStdString(view.caption));
  if (t.longitude) platform::Write(t.longitude, view.longitudeText);
  if (view.term) {
    if (t.term) {
      platform::Write(t.term, view.term->name);
      if (view.term->toolTip) platform::WriteToolTip(t.term, *view.term->toolTip);
    }
    if (t.day) platform::Write(t.day, view.term->day);
  }
  if (t.surface) t.surface->drawHand(t.hand, view.longitude);
}

}  // namespace charts
