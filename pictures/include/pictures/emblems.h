#pragma once

// The hub's decorative pictures: the splash logo, the five phases on a pentagon, and
// the figure of the guest qi laid over the host qi.

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

#include <array>

class QPainter;

namespace pictures {

// Sun and moon on a ring of the twelve branches, on black.
void DrawSplashLogo(QPainter& painter, const QRectF& box);
QImage SplashLogoPicture(const QSize& size);

// The five phases in the order of the generating cycle: 木 火 土 金 水.
const std::array<QString, 5>& FivePhaseNames();
// Their qi: 風 熱 湿 燥 寒.
const std::array<QString, 5>& FivePhaseQi();
// Where each phase sits on a pentagon inscribed in box: 木 at the top, then 火, 土, 金
// and 水 clockwise; radius is the share of half the smaller side.
std::array<QPointF, 5> FivePhasePoints(const QRectF& box, double radius = 0.72);
// The ten lines of the figure: the generating cycle around it (five sides), then the
// overcoming star inside (木 to 土, 火 to 金, 土 to 水, 金 to 木, 水 to 火).
std::array<std::array<QPointF, 2>, 10> FivePhaseLines(const QRectF& box, double radius = 0.72);
// The whole figure with names, qi and arrows, on a light background.
void DrawFivePhases(QPainter& painter, const QRectF& box);
QImage FivePhasePicture(const QSize& size);

// Two rings of the six qi: the host qi outside in their fixed order from 厥陰風木, the
// guest qi inside turned by the given number of steps.
void DrawGuestHostFigure(QPainter& painter, const QRectF& box, int guestTurn = 2);
QImage GuestHostPicture(const QSize& size, int guestTurn = 2);

}  // namespace pictures
