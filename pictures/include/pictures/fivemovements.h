#pragma once

// The five-movements six-qi diagram of the year and the bracket arrow beside its panels.
//
// The diagram is laid out on a 7170 x 7305 twips surface (478 x 487 pixels) with its centre
// at (3600, 3700) twips, so that a hand drawn in twips from that centre towards longitude L,
// to (3600 - r cos L, 3700 - r sin L), meets it: longitude 0 (春分) lies on the left, 90
// (夏至) at the top, 180 (秋分) on the right and 270 (冬至) at the bottom. Outward from the
// centre: the five host movements (72 degrees each), the six host qi (60 degrees each), both
// rings beginning at the year start, the half-year separator with 司天 beside the heaven qi's
// place at the top and 在泉 beside the earth qi's at the bottom, the 24 term names and the
// twelve civil months coloured by season.

#include <QImage>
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

// The size the diagram is laid out for: its surface's twips at 15 twips a pixel.
inline constexpr QSize kFiveMovementsSize{478, 487};

void DrawFiveMovementsDiagram(QPainter& painter, const QRectF& box, const FiveMovementsLook& look);
QImage FiveMovementsDiagramPicture(const QSize& size, const FiveMovementsLook& look);

// A bracket down the right of box whose lower end turns left into an arrow head, on a
// transparent background: the suppressed movement that erupts.
void DrawBracketArrow(QPainter& painter, const QRectF& box);
QImage BracketArrowPicture(const QSize& size);

}  // namespace pictures
