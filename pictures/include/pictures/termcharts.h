#pragma once

// The charts of the 24 solar terms laid around a centre: the terms with the five qi, the
// same arranged for Japan's climate, and the terms with the Luo Shu. The longitude 0
// (春分) lies to the left of the centre, 90 (夏至) above it, 180 to the right and 270
// below, so that a hand drawn from the centre towards the sun's longitude points at the
// term in force.

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

#include <array>
#include <span>

class QPainter;

namespace pictures {

enum class TermChartDesign { FiveQi, JapanClimate, LuoShu };

// The size the charts are drawn for, and the centre in it (3350, 3320 twips).
inline constexpr QSize kTermChartSize{447, 446};
// The centre in a picture of any size, scaled from the design size.
QPointF TermChartCentre(const QSize& size);

// The 24 terms by longitude: term k runs from 15k to 15k + 15 degrees, 春分 first.
const std::array<QString, 24>& SolarTermNames();
// The usual day on which each term begins, as "month/day" ("3/21"), 春分 first.
const std::array<const char*, 24>& SolarTermUsualDays();

// A sector of the five qi on the chart.
struct QiSector {
  double from;   // the longitude where it begins
  double to;     // where it ends, clockwise; above 360 when it runs over 0
  int phase;     // 0 木, 1 火, 2 土, 3 金, 4 水
  QString qi;    // 風, 熱, 湿, 燥, 寒
  QString note;  // the season or weather written under the qi
};

// The sectors of a design in the order of the longitude; none for the Luo Shu.
std::span<const QiSector> QiSectors(TermChartDesign design);

void DrawTermChart(QPainter& painter, const QRectF& box, TermChartDesign design);
QImage TermChartPicture(TermChartDesign design, const QSize& size = kTermChartSize);

}  // namespace pictures
