#pragma once

// The body pictures of the eight extraordinary vessels: a standing figure on a grey
// ground with the course of one vessel drawn in green, its points marked, and the point
// that opens it in red with its name. The vessel is named by its text ("督脈"); 督脈 is
// seen from the back, the others from the front.

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

namespace pictures {

inline constexpr QSize kVesselBodySize{300, 533};

// Draws the figure filling box; a name the pictures do not know gives the figure alone.
void DrawVesselBody(QPainter& painter, const QRectF& box, const QString& vesselName);
// The picture at kVesselBodySize device-independent pixels, drawn at the device pixel ratio.
QImage VesselBodyPicture(const QString& vesselName, qreal devicePixelRatio = 1.0);

}  // namespace pictures
