#pragma once

// The image a picture is drawn into for a screen of some density.

#include <QImage>
#include <QSize>

namespace pictures {

// An opaque image of size device-independent pixels at the device pixel ratio (at least
// 1), so that a picture drawn into it in device-independent pixels stays crisp.
QImage DeviceImage(const QSize& size, qreal devicePixelRatio);

}  // namespace pictures
