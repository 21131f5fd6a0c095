#pragma once

// Drawing helpers shared by the pictures of this library: fonts in pixels, the colours
// of the five phases, and drawing on a circle in the charts' convention, where the
// longitude 0 lies to the left of the centre and 90 above it, so that the longitude
// grows clockwise on the screen.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

namespace pictures::paint {

inline constexpr double kPi = 3.14159265358979323846;

// An image of that size filled with one colour.
QImage Blank(const QSize& size, const QColor& fill);

// A font of that height in pixels (never below 5).
QFont PixelFont(const QString& family, double pixels, bool bold = false);

// The colour of each phase in the usual scheme: 0 木 green, 1 火 red, 2 土 yellow,
// 3 金 white-grey, 4 水 blue.
QColor PhaseColour(int phase);

// A phase colour brought two thirds of the way to white, for fields that carry text.
QColor PhaseField(int phase);

// The pale tint of the season a longitude falls in, the seasons beginning at the four
// 立 (spring at 315 degrees): spring green, summer rose, autumn straw, winter blue.
QColor SeasonTint(double longitude);

// The point at that radius from the centre in the direction of the longitude (degrees).
QPointF AtLongitude(const QPointF& centre, double radius, double longitude);

// The part of the ring between the two radii from the longitude `from` clockwise to `to`.
QPainterPath RingSector(const QPointF& centre, double inner, double outer, double from, double to);

// One line of text centred on a point, in the painter's font and pen.
void CentredText(QPainter& painter, const QPointF& at, const QString& text);

// Turns the painter about the centre so that its "up" points outward at the longitude,
// its origin at the centre; the caller saves and restores the painter around it.
void FaceOutward(QPainter& painter, const QPointF& centre, double longitude);

// A trigram (3) or hexagram (6) in box, drawn from its bottom line up: line i counted
// from the bottom is whole (yang) when bit (count - 1 - i) of bits is set, so the bottom
// line is the highest bit (乾 is 7 or 63, 震 is 4, 復 is 32). Broken lines have a gap in
// the middle.
void DrawLines(QPainter& painter, const QRectF& box, int bits, int count, const QColor& colour);

}  // namespace pictures::paint
