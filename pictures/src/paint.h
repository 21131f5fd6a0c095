#pragma once

// Drawing helpers shared by the pictures of this library: fonts in pixels, the colours
// of the five phases, and drawing on a circle in the charts' convention, where the
// longitude 0 lies to the left of the centre and 90 above it, so that the longitude
// grows clockwise on the screen.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

namespace pictures::paint {

inline constexpr double kPi = 3.14159265358979323846;

// An image of that size filled with one colour.
QImage Blank(const QSize& size, const QColor& fill);
// An opaque image for a screen of some density: size device-independent pixels at the
// device pixel ratio (at least 1), drawn on in device-independent pixels so that it stays
// crisp.
QImage Blank(const QSize& size, const QColor& fill, qreal devicePixelRatio);

// An image of that size filled with one colour, then drawn on by draw(painter, box) with
// the box the whole image; a null image for an empty size.
template <class Draw>
QImage Rendered(const QSize& size, const QColor& fill, Draw draw) {
  if (size.isEmpty()) return {};
  QImage image = Blank(size, fill);
  QPainter painter(&image);
  draw(painter, QRectF(QPointF(0, 0), QSizeF(size)));
  return image;
}

// Readies the painter to draw a picture laid out in pixels of its design size into box:
// smooth lines and text, the box filled, then scaled so that design pixels fill the box.
// The caller saves and restores the painter around it.
void ScaleToDesign(QPainter& painter, const QRectF& box, const QSize& design, const QColor& fill);

// The ink of the charts' text and lines on their light rings, their red for what stands
// out (the eight major terms, the directions), and the brown of their rules.
inline const QColor kInk(0x20, 0x1C, 0x18);
inline const QColor kRedInk(0x9A, 0x10, 0x10);
inline const QColor kRule(0x50, 0x40, 0x30);

// A picture's name in two lines from the point at the top left: the title in a bold
// Mincho face and a note under it in a smaller Gothic one.
void CornerTitle(QPainter& painter, const QPointF& at, const QString& title, const QColor& titleInk,
                 const QString& note, const QColor& noteInk);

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

// Characters one under another in the painter's font and pen, centred on x from the top y
// down; the height they take.
double VerticalText(QPainter& painter, double x, double top, const QString& text);

// Turns the painter about the centre so that its "up" points outward at the longitude,
// its origin at the centre; the caller saves and restores the painter around it.
void FaceOutward(QPainter& painter, const QPointF& centre, double longitude);

// The 24 solar terms on the ring between the radii: each term's field in the tint of its
// season, the rules between the terms reaching in to ruleInner (heavier before the eight
// that open a season or stand at a solstice or equinox), and each name upright, the eight
// in red, centred on nameRadius and raised by nameRaise pixels.
void TermRing(QPainter& painter, const QPointF& centre, double inner, double outer, double ruleInner,
              double namePixels, double nameRadius, double nameRaise = 0);

// A trigram (3) or hexagram (6) in box, drawn from its bottom line up: line i counted
// from the bottom is whole (yang) when bit (count - 1 - i) of bits is set, so the bottom
// line is the highest bit (乾 is 7 or 63, 震 is 4, 復 is 32). Broken lines have a gap in
// the middle.
void DrawLines(QPainter& painter, const QRectF& box, int bits, int count, const QColor& colour);

}  // namespace pictures::paint
