#pragma once

// The eight outer palaces of the nine-palace diagram with the wind of each, the trigram
// that stands there and the solar term that opens its 45 days, and the picture of them:
// an octagon of the eight palaces around the central one on a dark blue field, south at
// the top and east on the left.

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

#include <array>

class QPainter;

namespace pictures {

struct WindPalace {
  int number;        // the palace's number in the magic square (its row of NinePalaces())
  double longitude;  // the solar longitude of the term that opens it; also its direction
                     // on the charts: 270 north (bottom), 0 east (left), 90 south (top)
  int trigramLines;  // its trigram drawn from the bottom line up, the bottom line the
                     // highest bit (坎 2, 艮 1, 震 4, 巽 3, 離 5, 坤 0, 兌 6, 乾 7)
  int phase;         // the trigram's phase: 0 木, 1 火, 2 土, 3 金, 4 水
  QString wind;      // 大剛風 ..
  QString term;      // 冬至 ..
};

// From the north clockwise on the screen: north, north-east, east, ..., north-west.
const std::array<WindPalace, 8>& WindPalaces();

// The picture's size as stored in its window.
inline constexpr QSize kWindPalaceSize{500, 436};
// The field behind the octagon: &H00800000&.
inline constexpr QRgb kWindPalaceField = 0xFF000080;

void DrawWindPalaces(QPainter& painter, const QRectF& box);
QImage WindPalacePicture(const QSize& size);

}  // namespace pictures
