#pragma once

// The wheel of the nine-palace eight-wind chart: a white centre disc, then rings of the
// eight outer palaces on the colours of their seasons, of the eight winds, of the organ each
// wind strikes with the character it brings, and of the tissue it reaches. South is at the
// top and east on the left, as the charts' hand runs: the sun's longitude L lies in the
// direction (-cos L, -sin L) from the centre. Each palace's sector spans the 45 degrees of
// longitude for which it holds (the north palace from 270 to 315), so the hand always points
// into the sector of the palace the chart names.

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

#include <array>

class QPainter;

namespace pictures {

// What a wind strikes, in the order of WindPalaces() (north first).
struct WindStrike {
  QString direction;  // 北, 北東, 東, 東南, ...
  QString organ;      // 腎, 大腸, ...
  QString character;  // 主寒; empty where the classic names none
  QString tissue;     // 骨與肩背之膂筋, ...
};
const std::array<WindStrike, 8>& WindStrikes();

// The picture's size and the wheel's centre, where the hand begins (3300, 3270 twips).
inline constexpr QSize kWindWheelSize{450, 445};
inline constexpr QPointF kWindWheelCentre{220, 218};
// The rings' outer radii in pixels of that size, from the centre out.
struct WindWheelRings {
  static constexpr double kCentre = 36;
  static constexpr double kPalaces = 80;
  static constexpr double kWinds = 120;
  static constexpr double kOrgans = 162;
  static constexpr double kTissues = 196;
};

void DrawWindWheel(QPainter& painter, const QRectF& box);
QImage WindWheelPicture(const QSize& size = kWindWheelSize);

}  // namespace pictures
