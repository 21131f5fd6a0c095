#pragma once

// A still picture of a chart window of the 28 lunar mansions, title bar included: its
// mode and function buttons, a row for the solar term and its day, and the ring of the
// mansions round the four directional animals (青龍 east on the left, 朱雀 south at the
// top, 白虎 west on the right, 玄武 north at the bottom) with the sun's hand.

#include <QImage>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>

#include <array>

class QPainter;

namespace pictures {

// The 28 mansions from 角, the first of the east, in their traditional order.
const std::array<QString, 28>& LunarMansions();

// The picture's size as stored (a 256-colour picture).
inline constexpr QSize kMansionChartSize{413, 410};
// Where the picture draws its 閉じる button, in pixels of that size.
inline constexpr QRect kMansionCloseButton{348, 51, 49, 20};

void DrawMansionChart(QPainter& painter, const QRectF& box);
QImage MansionChartPicture(const QSize& size);

}  // namespace pictures
