#pragma once

// The accurately drawn moon: on a black picture, the half-disc of the quarter in which the
// phase angle lies and the ellipse that narrows it to a crescent or widens it past the half,
// all in yellow; optionally the disc's grey outline. The disc's centre lies at (W/2, W/2) and
// its radius is W/3, W the picture's width, whatever its height.

#include <QImage>
#include <QSize>
#include <QSizeF>

class QPainter;

namespace pictures {

// Which half of the disc a phase angle lights and how its ellipse is painted; none at the
// quarter bounds 0, 90, 180 and 270 (and outside 0 to 360), where nothing is drawn.
enum class PhaseQuarter { kNone, kWaxingCrescent, kWaxingGibbous, kWaningGibbous, kWaningCrescent };
PhaseQuarter QuarterOf(double phaseAngle);

// Half-width of the ellipse over the disc's radius: |cos q|, q taken with pi to nine digits.
double EllipseShare(double phaseAngle);

// Paints a picture of the given size (logical pixels) from its top-left corner.
void DrawMoonPhase(QPainter& painter, const QSizeF& size, double phaseAngle, bool outline);
// The same picture as an image of size x devicePixelRatio pixels that carries that ratio.
QImage MoonPhaseImage(const QSize& size, double devicePixelRatio, double phaseAngle, bool outline);

}  // namespace pictures
