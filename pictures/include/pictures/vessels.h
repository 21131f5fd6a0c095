#pragma once

// The name pictures of the eight extraordinary vessels: the name in black Gothic
// characters on white, 55 x 20 pixels in the point table's vessel cells and 85 x 23 as
// the eight-vessel programs show the vessel that opens.

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

namespace pictures {

inline constexpr QSize kVesselNameSize{55, 20};
inline constexpr QSize kVesselTagSize{85, 23};

// The name centred in box on white, as large as fits.
void DrawVesselName(QPainter& painter, const QRectF& box, const QString& name);
// The picture at kVesselNameSize device-independent pixels, drawn at the given device
// pixel ratio so that it stays crisp on a high-density screen.
QImage VesselNamePicture(const QString& name, qreal devicePixelRatio = 1.0);
// The same at another size.
QImage VesselNamePicture(const QString& name, const QSize& size, qreal devicePixelRatio = 1.0);

}  // namespace pictures
