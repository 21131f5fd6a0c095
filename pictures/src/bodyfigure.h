#pragma once

// The standing figure of the body pictures (the eight vessels, the twelve meridians), seen
// from the front or the back, in pixels of a 300 x 533 picture on a grey ground. The figure
// stands on the middle line x = 150; courses are given for its left half (the viewer's
// left) and mirrored to the right.

#include <QColor>
#include <QPainter>
#include <QPointF>

namespace pictures::body {

inline constexpr double kMiddle = 150;
inline const QColor kGround(0xB4, 0xB4, 0xB4);

struct Spot {
  double x;
  double y;
};

inline QPointF At(const Spot& s) { return QPointF(s.x, s.y); }
inline QPointF Mirrored(const Spot& s) { return QPointF(2 * kMiddle - s.x, s.y); }

// The figure, with the hair over the back of the head when seen from the back, else the eyes.
void DrawFigure(QPainter& painter, bool back);

}  // namespace pictures::body
