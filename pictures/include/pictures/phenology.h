#pragma once

// The strips of the phenology chart: the year's days from top to bottom, twelve pixel rows
// a day, beside one another: the plants and the animals (each sign of the season as a bar
// of twenty-one days round its normal date, green within three days of it, yellow within
// seven, light red within ten), the course of the climate, the 24 solar terms, and the date
// scale. Day n of the common year (1 to 365) takes rows 466 + 12n to 477 + 12n of every
// strip; there is no 29 February. The rows above 1 January and below 31 December carry on
// into the year before and after, so the strips read on across the turn of the year.

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

#include <array>
#include <span>

class QPainter;
class QRectF;

namespace pictures {

inline constexpr int kPhenologyRows = 5340;
inline constexpr int kPhenologyRowsPerDay = 12;
// The first row of day n of the common year.
constexpr int PhenologyDayRow(int n) { return 466 + kPhenologyRowsPerDay * n; }

// The day of a common year's date, 1 January being 1.
int CommonDayOfYear(int month, int day);
// The day of the common year on which each term usually begins, 春分 first.
const std::array<int, 24>& SolarTermStartDays();

enum class PhenologyStrip { Plants, Animals, Climate, Terms };
// 180, 180, 140 and 27 pixels wide, kPhenologyRows high.
constexpr QSize PhenologyStripSize(PhenologyStrip strip) {
  switch (strip) {
    case PhenologyStrip::Plants:
    case PhenologyStrip::Animals: return {180, kPhenologyRows};
    case PhenologyStrip::Climate: return {140, kPhenologyRows};
    case PhenologyStrip::Terms: break;
  }
  return {27, kPhenologyRows};
}

// A sign of the season and its normal date (a common year's month and day).
struct PhenologySign {
  QString name;  // サクラ開花
  int month;
  int day;
};
// The plants' and the animals' signs in the order of the year; none for the other strips.
std::span<const PhenologySign> PhenologySigns(PhenologyStrip strip);

// A spell of the climate's course, from one date to another of the same common year.
struct ClimateSpell {
  QString name;  // 梅雨
  QString note;  // 梅雨前線が停滞
  QRgb tint;     // its field
  int fromMonth;
  int fromDay;
  int toMonth;
  int toDay;
};
std::span<const ClimateSpell> ClimateSpells();

// The normal daily mean temperature the climate strip draws as a curve, degrees Celsius, for
// day n of the common year (a smooth curve with its low at the end of January and its high
// at the end of July).
double NormalTemperature(int n);

void DrawPhenologyStrip(QPainter& painter, const QRectF& box, PhenologyStrip strip);
QImage PhenologyStripPicture(PhenologyStrip strip, const QSize& size);

// The date scale, 27 x kPhenologyRows: on a blue ground a white label for every day, the
// month ("1月") on its first day and the day's number on the others.
inline constexpr QSize kDateScaleSize{27, kPhenologyRows};
QImage DateScalePicture(qreal devicePixelRatio = 1);

// The legend of the signs' bars, 60 x 320: a sample bar (サクラ) on a scale of plus and
// minus ten days with its colours and the arrow at the normal date.
inline constexpr QSize kPhenologyLegendSize{60, 320};
QImage PhenologyLegendPicture(qreal devicePixelRatio = 1);

}  // namespace pictures
