#pragma once

// The 64 hexagrams on the ring of the circular arrangement, around the nine palaces and
// the 24 solar terms: 復 just left of the bottom (the winter solstice), the yang lines
// growing up the left side to 乾 just left of the top (the summer solstice), 姤 just
// right of it, the yin lines growing down the right side to 坤. The longitude runs as on
// every chart of the suite: 0 to the left of the centre, 90 above it.

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

namespace pictures {

// A hexagram is named by its lines read from the bottom up as binary digits, the bottom
// line the highest: 0 is 坤, 32 復, 63 乾.
QString HexagramName(int lines);

// The hexagram in slot 0 to 63 of the ring, counted clockwise on the screen from the
// bottom; each slot spans 5.625 degrees of longitude from 270 + 5.625 × slot.
int HexagramOnRing(int slot);
// The hexagram of the slot that holds the longitude (degrees, any value).
int HexagramAtLongitude(double longitude);

// The size the chart is drawn for, and its centre (3920, 3890 twips), where the hand
// begins; the hand of 3300 twips ends on the ring of the hexagrams' lines, which lies
// between the two radii below (pixels of the design size).
inline constexpr QSize kHexagramChartSize{526, 521};
QPointF HexagramChartCentre(const QSize& size);
inline constexpr double kHexagramLinesInner = 203;
inline constexpr double kHexagramLinesOuter = 225;

void DrawHexagramChart(QPainter& painter, const QRectF& box);
QImage HexagramChartPicture(const QSize& size = kHexagramChartSize);

}  // namespace pictures
