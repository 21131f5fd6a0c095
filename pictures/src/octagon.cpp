/*
 * Paints a chart of nested octagons: a centre cell, a band of eight palace cells around it, and an
 * outer ring that names a vessel for each side. One size, the outer apothem, is worked out from
 * the box, and the bands, fonts and pen width are scaled from it. The loop over the palaces turns
 * each grid position into a direction and paints the cell and the ring side lying that way; the
 * centre follows, since it has no direction. The painter's pen, brush and font carry over from
 * step to step, so each shape sets its outline pen again after text has changed it.
 */
#include "pictures/octagon.h"

#include "paint.h"
#include "pictures/palaces.h"


#include <QFont>
#include <QPainter>
#include <QPolygonF>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pictures {
namespace {

constexpr int kCentre = 5;
// The palace whose vessel the centre borrows.
constexpr int kCentreLodge = 2;

// The image each trigram stands for, by palace number.
QString TrigramImage(int number) {
  // Built once, on the first call. The fifth entry is empty because palace 5 is the centre.
  static const std::array<QString, 9> images{
      QStringLiteral("水"), QStringLiteral("地"), QStringLiteral("雷"), QStringLiteral("風"), QString(),
      QStringLiteral("天"), QStringLiteral("沢"), QStringLiteral("山"), QStringLiteral("火")};
  // There is no range check: number must be 1 to 9. For example, 2 reads index 1, 地.
  return images[static_cast<std::size_t>(number - 1)];
}

// Apothems of the three octagons (centre, palaces, ring) as fractions of the outer one.
constexpr double kCentreApothem = 0.34;
// With an outer apothem of 100 the centre reaches to 34, the palace cells from 34 to 75 and the
// ring from 75 to 100, so a cell is 41 deep and a ring side 25.
constexpr double kPalaceApothem = 0.75;

// The smaller limit wins, so the figure fits both ways: a 1000 by 1000 box gives min(366, 256) =
// 256.
double OuterApothem(const QRectF& box) { return std::min(box.width() * 0.366, box.height() * 0.256); }

// A point at apothem a in the direction of angle (radians) from the centre, on the octagon
// whose sides face the eight directions: the corners lie half a side (22.5 degrees) off.
QPointF Corner(const QPointF& centre, double apothem, double angle) {
  // The apothem reaches the middle of a side, and a corner lies farther out by 1 / cos 22.5°:
  // apothem 100 puts the corners at about 108.2.
  const double r = apothem / std::cos(std::numbers::pi / 8);
  return centre + QPointF(r * std::cos(angle), r * std::sin(angle));
}

QPolygonF Octagon(const QPointF& centre, double apothem) {
  QPolygonF octagon;
  // Starting at 22.5 degrees puts the corners between the eight directions, which leaves a flat
  // side facing each of them.
  for (int k = 0; k < 8; ++k) octagon << Corner(centre, apothem, std::numbers::pi / 8 + k * std::numbers::pi / 4);
  return octagon;
}

// The band of one side between two apothems.
QPolygonF SideBand(const QPointF& centre, double inner, double outer, double angle) {
  const double half = std::numbers::pi / 8;
  // The corners go round the outline, in to out and back, so that the polygon does not cross
  // itself. Neighbouring bands share the corners at half a step, so they meet without a gap.
  return QPolygonF{} << Corner(centre, inner, angle - half) << Corner(centre, outer, angle - half)
                     << Corner(centre, outer, angle + half) << Corner(centre, inner, angle + half);
}

// Text centred on a point in a box of that size, one line or more.
void BoxedText(QPainter& painter, const QPointF& at, double width, double height, const QString& text) {
  // Without a word-wrap flag only a newline in the text starts a new line, and Qt clips what does
  // not fit the box.
  painter.drawText(QRectF(at.x() - width / 2, at.y() - height / 2, width, height), Qt::AlignCenter, text);
}

}  // namespace

QPointF EightPalaceOctagonCentre(const QRectF& box) {
  return QPointF(box.left() + box.width() * 0.5, box.top() + box.height() * 0.536);
}

// A litPalace that matches no palace lights nothing. The painter's state is saved on entry and
// restored at the end, so the caller's pen, font and hints survive.
void DrawEightPalaceOctagon(QPainter& painter, const QRectF& box, const OctagonVessels& vessels, int litPalace,
                            const OctagonLook& look) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.fillRect(box, look.background);

  const QPointF centre = EightPalaceOctagonCentre(box);
  const double outer = OuterApothem(box);
  const double palace = outer * kPalaceApothem;
  const double middle = outer * kCentreApothem;
  const double cellDepth = palace - middle;
  const double ringDepth = outer - palace;
  const QPen pen(look.line, std::max(1.0, outer * 0.012));
  const QFont numeral = paint::PixelFont(QStringLiteral("IPAMincho"), cellDepth * 0.34, true);
  const QFont trigram = paint::PixelFont(QStringLiteral("IPAMincho"), cellDepth * 0.3, true);
  const QFont vessel = paint::PixelFont(QStringLiteral("IPAPGothic"), ringDepth * 0.42);
  // Lighting the centre also lights the ring side of palace 2, while the inner cell of palace 2
  // stays unlit because cells compare with litPalace itself.
  const int ringLit = litPalace == kCentre ? kCentreLodge : litPalace;

  for (const Palace& p : NinePalaces()) {
    if (p.number == kCentre) continue;
    // Row and column count from 0 with the centre at 1, 1. Rows grow downwards like the screen's
    // y, so row 0, column 1 gives atan2(-1, 0), straight up.
    const double angle = std::atan2(p.row - 1.0, p.column - 1.0);
    const QPointF along(std::cos(angle), std::sin(angle));

    const bool cellLit = p.number == litPalace;
    painter.setPen(pen);
    painter.setBrush(cellLit ? look.lit : look.cell);
    painter.drawPolygon(SideBand(centre, middle, palace, angle));
    painter.setPen(cellLit ? look.litText : look.text);
    const double cellMiddle = (middle + palace) / 2;
    // The length of an octagon's side at this apothem, 2a tan 22.5°: about 45 for a = 54.5.
    const double cellWidth = 2 * cellMiddle * std::tan(std::numbers::pi / 8);
    painter.setFont(numeral);
    // The shift is along the screen's y and not along the direction, so the numeral stands above
    // the trigram on every side. The two boxes, each 0.4 of the depth high, just meet at the
    // cell's middle.
    BoxedText(painter, centre + along * cellMiddle - QPointF(0, cellDepth * 0.2), cellWidth, cellDepth * 0.4,
                p.numeral);
    painter.setFont(trigram);
    BoxedText(painter, centre + along * cellMiddle + QPointF(0, cellDepth * 0.2), cellWidth, cellDepth * 0.4,
                p.trigram + TrigramImage(p.number));

    const bool ringIsLit = p.number == ringLit;
    painter.setPen(pen);
    painter.setBrush(ringIsLit ? look.lit : look.ring);
    painter.drawPolygon(SideBand(centre, palace, outer, angle));
    painter.setPen(ringIsLit ? look.litText : look.text);
    painter.setFont(vessel);
    const double ringMiddle = (palace + outer) / 2;
    const double ringSide = 2 * ringMiddle * std::tan(std::numbers::pi / 8);
    const QString& name = vessels[static_cast<std::size_t>(p.number - 1)];
    if (p.row == 1) {
      // The east and west sides stand upright: their names run down, a character a line.
      QStringList characters;
      for (const QChar c : name) characters << QString(c);
      // Width and height change places here, as the long way of these two sides is vertical.
      BoxedText(painter, centre + along * ringMiddle, ringDepth, ringSide, characters.join(QLatin1Char('\n')));
    } else {
      BoxedText(painter, centre + along * ringMiddle, ringSide, ringDepth, name);
    }
  }

  // This relies on the palaces being stored in order of their numbers, as do the vessels.
  const Palace& mid = NinePalaces()[kCentre - 1];
  painter.setPen(pen);
  painter.setBrush(litPalace == kCentre ? look.lit : look.cell);
  painter.drawPolygon(Octagon(centre, middle));
  painter.setPen(litPalace == kCentre ? look.litText : look.text);
  painter.setFont(trigram);
  BoxedText(painter, centre - QPointF(0, middle * 0.35), middle * 1.6, middle * 0.6, mid.trigram + mid.numeral);
  BoxedText(painter, centre + QPointF(0, middle * 0.35), middle * 1.6, middle * 0.6, mid.name);
  painter.restore();
}

QImage EightPalaceOctagonPicture(const OctagonVessels& vessels, int litPalace, qreal devicePixelRatio) {
  QImage image = paint::Blank(kOctagonPictureSize, OctagonLook{}.background, devicePixelRatio);
  QPainter painter(&image);
  // The box is in device-independent pixels: at a ratio of 2 the image has twice as many pixels
  // each way, but the layout stays the same.
  DrawEightPalaceOctagon(painter, QRectF(QPointF(0, 0), QSizeF(kOctagonPictureSize)), vessels, litPalace);
  return image;
}

}  // namespace pictures
