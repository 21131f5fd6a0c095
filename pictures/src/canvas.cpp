/*
 * Allocates an opaque image in device pixels, rounding fractions up and never scaling below 1; its
 * pixels stay uninitialised until painted.
 */
#include "pictures/canvas.h"

#include <algorithm>
#include <cmath>

namespace pictures {

QImage DeviceImage(const QSize& size, qreal devicePixelRatio) {
  const qreal dpr = std::max<qreal>(1.0, devicePixelRatio);
  QImage image(QSize(static_cast<int>(std::ceil(size.width() * dpr)), static_cast<int>(std::ceil(size.height() * dpr))),
               QImage::Format_RGB32);
  image.setDevicePixelRatio(dpr);
  return image;
}

}  // namespace pictures
