#pragma once

// The five-movements six-qi diagram of the year and the bracket arrow beside its panels.
//
// The diagram is laid out in twips of a 7170 x 7305 surface with its centre at (3600, 3700),
// so that a hand drawn in twips from that centre towards longitude L, to
// (3600 - r cos L, 3700 - r sin L), meets it: longitude 0 (春分) lies on the left, 90 (夏至)
// at the top, 180 (秋分) on the right and 270 (冬至) at the bottom. Outward from the centre:
// the five host movements (72 degrees each), the six host qi (60 degrees each), both rings
// beginning at the year start, the half-year separator between 司天 and 在泉, the 24 term
// names and the twelve civil months coloured by season.

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>

class QPainter;

namespace pictures {

struct FiveMovementsLook {
  // The longitude at which the first host movement and the first host qi begin (300 or 315).
  double yearStart = 300;
  // A small red cross at the centre.
  bool centreCross = false;
};

// The size of the drawing surface in twips and its centre.
inline constexpr double kFiveMovementsWidthTwips = 7170;
inline constexpr double kFiveMovementsHeightTwips = 7305;
inline constexpr QPointF kFiveMovementsCentreTwips{3600, 3700};

// Radii of the rings in twips: the centre disc, the host movements, the host qi, the term
// names and the months.
inline constexpr double kCentreDiscRadius = 600;
inline constexpr double kMovementRingRadius = 880;
inline constexpr double kHostQiRingRadius = 2350;
inline constexpr double kTermRingRadius = 2950;
inline constexpr double kMonthRingRadius = 3500;

// The point at longitude L and radius r (twips) of the diagram drawn into box.
QPointF FiveMovementsPoint(const QRectF& box, double longitude, double radiusTwips);

void DrawFiveMovementsDiagram(QPainter& painter, const QRectF& box, const FiveMovementsLook& look);
QImage FiveMovementsDiagramPicture(const QSize& size, const FiveMovementsLook& look);

// A bracket down the right of box whose lower end turns left into an arrow head, on a
// transparent background: the suppressed movement that erupts.
void DrawBracketArrow(QPainter& painter, const QRectF& box);
QImage BracketArrowPicture(const QSize& size);

}  // namespace pictures
