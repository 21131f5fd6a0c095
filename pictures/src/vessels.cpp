/*
 * Writes a name centred on a white ground in the largest letters that fit; the picture functions
 * render it into an image of the default or a given size.
 */
#include "pictures/vessels.h"

#include "paint.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace pictures {

void DrawVesselName(QPainter& painter, const QRectF& box, const QString& name) {
  painter.save();
  painter.fillRect(box, Qt::white);
  QFont font(QStringLiteral("IPAGothic"));
  // As large as the box's height allows, then smaller until the name fits its width.
  const double room = box.width() - 2;
  // A box 20 high starts at 16 pixels. If no size fits, the last one tried, 5, stays and the name
  // is wider than the room.
  for (int pixels = static_cast<int>(box.height() * 0.8); pixels >= 5; --pixels) {
    font.setPixelSize(pixels);
    if (QFontMetricsF(font).horizontalAdvance(name) <= room) break;
  }
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.drawText(box, Qt::AlignCenter, name);
  painter.restore();
}

QImage VesselNamePicture(const QString& name, qreal devicePixelRatio) {
  return VesselNamePicture(name, kVesselNameSize, devicePixelRatio);
}

QImage VesselNamePicture(const QString& name, const QSize& size, qreal devicePixelRatio) {
  QImage image = paint::Blank(size, Qt::white, devicePixelRatio);
  QPainter painter(&image);
  DrawVesselName(painter, QRectF(QPointF(0, 0), QSizeF(size)), name);
  return image;
}

}  // namespace pictures
