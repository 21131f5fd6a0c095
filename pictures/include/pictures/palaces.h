#pragma once

// The nine-palace diagram: the eight trigram palaces around the centre, laid out with
// the south at the top, the north at the bottom, the east on the left and the west on
// the right; one palace lit.

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

#include <array>

class QPainter;

namespace pictures {

struct Palace {
  int number;      // the palace's number in the magic square, 1 to 9
  QString numeral; // 一 .. 九
  QString trigram; // 坎 .. 離, 中 for the centre
  QString name;    // 叶蟄 .. 招揺
  int row;         // 0 (south) to 2 (north)
  int column;      // 0 (east) to 2 (west)
};

const std::array<Palace, 9>& NinePalaces();

struct PalaceLook {
  QColor background{0xFF, 0xFF, 0xF4};
  QColor cell{0xF4, 0xEE, 0xDC};
  QColor litCell{0x30, 0xC0, 0x50};
  QColor line{0x40, 0x30, 0x20};
  QColor text{0x20, 0x20, 0x20};
  QColor litText{Qt::white};
};

// Draws the diagram filling box with the palace of that number lit (0: none lit).
void DrawNinePalaces(QPainter& painter, const QRectF& box, int litNumber, const PalaceLook& look = {});

// The hub's eight palace pictures, one for each 45-degree band of the sun's longitude
// beginning at 270 degrees (band 0: 270 to 315, the north palace; band 7: 225 to 270).
inline constexpr int kHubPalaceCount = 8;
int HubPalaceNumber(int band);
QImage HubPalacePicture(int band, const QSize& size);

}  // namespace pictures
