#pragma once

// The octagon of the eight trigram palaces that the eight-vessel programs show behind
// their fields: the eight palaces around the centre 中五 招揺, laid out as the nine-palace
// diagram (south, 九 離, at the top; east, 三 震, on the left), each with the name of
// its vessel on the outer ring; one palace and its vessel lit in green. Each program
// pairs palaces and vessels in its own way, so the names come from the caller.

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

#include <array>

class QPainter;

namespace pictures {

// The picture the windows show at the top left of their client area; the octagon lies
// in the band the windows leave free between their upper fields and their result lines.
inline constexpr QSize kOctagonPictureSize{350, 500};

// The vessel on the ring beside each palace, by palace number: [0] beside 一 坎 ..
// [8] beside 九 離. The centre ([4]) has no side of its own.
using OctagonVessels = std::array<QString, 9>;

struct OctagonLook {
  QColor background{Qt::black};
  QColor cell{0xF4, 0xEE, 0xDC};
  QColor ring{0xDC, 0xE4, 0xEE};
  QColor lit{0x30, 0xC0, 0x50};
  QColor line{0x40, 0x30, 0x20};
  QColor text{0x20, 0x20, 0x20};
  QColor litText{Qt::white};
};

// Draws the octagon in box with palace litPalace (1 to 9) lit, none for any other number.
// The centre lodges with 坤: palace 5 lights the centre and the vessel beside 二 坤.
void DrawEightPalaceOctagon(QPainter& painter, const QRectF& box, const OctagonVessels& vessels, int litPalace,
                            const OctagonLook& look = {});
// The centre of the octagon drawn in box.
QPointF EightPalaceOctagonCentre(const QRectF& box);
// The picture at kOctagonPictureSize device-independent pixels, drawn at the device pixel ratio.
QImage EightPalaceOctagonPicture(const OctagonVessels& vessels, int litPalace, qreal devicePixelRatio = 1.0);

}  // namespace pictures
