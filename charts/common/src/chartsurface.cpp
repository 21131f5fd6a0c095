/*
 * Keeps a background picture and a list of strokes in twips, and paints the strokes over the
 * picture. A new picture empties the list. ApplyChartTick turns one tick's result into window
 * texts and a hand, which goes through drawHand and drawLine into the list. Painting happens in
 * paintEvent alone; the other methods change the state and ask for an update.
 */
#include "chartcommon/chartsurface.h"

#include "platform/write.h"

#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace charts {

namespace {

constexpr double kTwipsPerPixel = 15.0;

}  // namespace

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
  // Drops any earlier source first, so that a later change of ratio does not draw it over the
  // loaded picture.
  drawing_.clear();
  picture_ = picture;
  strokes_.clear();
  update();
}

void ChartSurface::clearDrawing() {
  if (strokes_.empty()) return;
  strokes_.clear();
  update();
}

void ChartSurface::drawLine(const QLineF& twips, const QColor& colour, int widthPixels) {
  // A clock tick moves the sun by about a hundred-thousandth of a degree: the same line is
  // drawn again and again, and would pile up without end.
  const auto same = [&](const Stroke& s) {
    const auto near = [](const QPointF& a, const QPointF& b) {
      // For r = 2800 one twip at the hand's end is about 0.02 degrees of longitude, so the clock
      // adds a new stroke only after the sun has moved about that far.
      return std::abs(a.x() - b.x()) < 1.0 && std::abs(a.y() - b.y()) < 1.0;  // within a twip
    };
    return near(s.twips.p1(), twips.p1()) && near(s.twips.p2(), twips.p2()) && s.colour == colour &&
           s.width == widthPixels;
  };
  if (std::any_of(strokes_.begin(), strokes_.end(), same)) return;
  strokes_.push_back({twips, colour, widthPixels});
  update();
}

void ChartSurface::drawHand(const ChartHand& hand, double longitude) {
  drawLine(ChartHandLine(hand, longitude), QColor(hand.red, hand.green, hand.blue), hand.width);
}

void ChartSurface::paintEvent(QPaintEvent*) {
  // Checked here too, so a ratio change that came without the screen event is caught before
  // painting.
  followRatio();
  QPainter painter(this);
  if (!picture_.isNull()) painter.drawPixmap(0, 0, picture_);
  painter.setRenderHint(QPainter::Antialiasing, true);
  for (const Stroke& s : strokes_) {
    QPen pen(s.colour, s.width);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    const QLineF& l = s.twips;
    // Fractions of a pixel are kept: 3350 twips become 223.33.
    painter.drawLine(QLineF(l.x1() / kTwipsPerPixel, l.y1() / kTwipsPerPixel, l.x2() / kTwipsPerPixel,
                            l.y2() / kTwipsPerPixel));
  }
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
  // Comes after the clearing above, which would otherwise take this hand away too.
  if (t.surface) t.surface->drawHand(t.hand, view.longitude);
}

}  // namespace charts
