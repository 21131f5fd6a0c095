#pragma once

// Small indicator pictures: the lamps of the moon's influence and the arrows of a
// waxing or waning moon.

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSize>

class QPainter;

namespace pictures {

enum class InfluenceLamp { Red, Yellow, Neutral, Green };

// The lamp's own colour.
QColor LampColor(InfluenceLamp lamp);
// A lit round lamp centred in box, on the given background.
void DrawInfluenceLamp(QPainter& painter, const QRectF& box, InfluenceLamp lamp, const QColor& background = Qt::black);
QImage InfluenceLampPicture(InfluenceLamp lamp, const QSize& size, const QColor& background = Qt::black);

enum class MoonTrend { Waxing, Waning };

// An arrow filling box: pointing up for a waxing moon, down for a waning one, on a
// transparent background.
void DrawTrendArrow(QPainter& painter, const QRectF& box, MoonTrend trend);
QImage TrendArrowPicture(MoonTrend trend, const QSize& size);

}  // namespace pictures
