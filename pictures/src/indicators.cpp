/*
 * Draws two small signs, a round lamp coloured by influence and an arrow that points with the
 * moon's trend. Each has a function that paints into a given box and restores the painter's state,
 * and one that renders it on a new image. Sizes derive from the box, so the signs scale with it.
 */
#include "pictures/indicators.h"

#include <QPainter>
#include <QPolygonF>
#include <QRadialGradient>

#include <algorithm>

namespace pictures {

QColor LampColor(InfluenceLamp lamp) {
  switch (lamp) {
    case InfluenceLamp::Red: return QColor(0xE8, 0x20, 0x20);
    case InfluenceLamp::Yellow: return QColor(0xF0, 0xD0, 0x10);
    case InfluenceLamp::Green: return QColor(0x20, 0xC8, 0x30);
    case InfluenceLamp::Neutral: break;
  }
  return QColor(0xC8, 0xC8, 0xC8);
}

void DrawInfluenceLamp(QPainter& painter, const QRectF& box, InfluenceLamp lamp, const QColor& background) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.fillRect(box, background);
  // The rim's pen straddles the circle: with a 100-pixel side r is 42 and the pen 3.36 wide, so
  // the lamp reaches 43.68 from the centre and stays inside the box.
  const double r = std::min(box.width(), box.height()) * 0.42;
  const QPointF c = box.center();
  const QColor colour = LampColor(lamp);
  QRadialGradient glow(c - QPointF(r * 0.35, r * 0.35), r * 1.3);
  glow.setColorAt(0.0, colour.lighter(170));
  glow.setColorAt(0.55, colour);
  glow.setColorAt(1.0, colour.darker(160));
  painter.setPen(QPen(colour.darker(220), std::max(1.0, r * 0.08)));
  painter.setBrush(glow);
  painter.drawEllipse(c, r, r);
  painter.restore();
}

QImage InfluenceLampPicture(InfluenceLamp lamp, const QSize& size, const QColor& background) {
  // A painter cannot begin on an image without pixels, so a zero or negative side gives a null
  // image.
  if (size.isEmpty()) return {};
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(background);
  QPainter p(&image);
  DrawInfluenceLamp(p, QRectF(QPointF(0, 0), QSizeF(size)), lamp, background);
  return image;
}

void DrawTrendArrow(QPainter& painter, const QRectF& box, MoonTrend trend) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  const double w = box.width();
  const double h = box.height();
  const double headHeight = std::min(h * 0.4, w * 1.0);
  // Drawn pointing up, then turned over for the waning moon.
  QPolygonF arrow;
  arrow << QPointF(0.5 * w, 0.02 * h) << QPointF(0.98 * w, headHeight) << QPointF(0.68 * w, headHeight)
        << QPointF(0.68 * w, 0.98 * h) << QPointF(0.32 * w, 0.98 * h) << QPointF(0.32 * w, headHeight)
        << QPointF(0.02 * w, headHeight);
  if (trend == MoonTrend::Waning) {
    // Mirrored while y still counts from the box's top; after the translate, h - y would misplace
    // the arrow in a box away from the origin.
    for (QPointF& p : arrow) p.setY(h - p.y());
  }
  arrow.translate(box.topLeft());
  const QColor fill = trend == MoonTrend::Waxing ? QColor(0xF0, 0xC0, 0x00) : QColor(0x30, 0x40, 0xA0);
  painter.setPen(QPen(fill.darker(180), std::max(1.0, w * 0.05)));
  painter.setBrush(fill);
  painter.drawPolygon(arrow);
  painter.restore();
}

QImage TrendArrowPicture(MoonTrend trend, const QSize& size) {
  if (size.isEmpty()) return {};
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  // A new image's memory is uninitialised, and the arrow paints no background of its own.
  image.fill(Qt::transparent);
  QPainter p(&image);
  DrawTrendArrow(p, QRectF(QPointF(0, 0), QSizeF(size)), trend);
  return image;
}

}  // namespace pictures
