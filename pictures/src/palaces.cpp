/*
 * Paints the nine palaces as a three by three grid with one palace lit, and maps a band to the
 * palace it lights. One fixed table holds each palace's text and cell, and the drawing loops over
 * it inside whatever box it is given. A number that matches no palace gives a grid with nothing
 * lit.
 */
#include "pictures/palaces.h"

#include <QFont>
#include <QPainter>

#include <algorithm>

namespace pictures {

const std::array<Palace, 9>& NinePalaces() {
  // The last two numbers are the cell, 0 to 2 each way, each cell used once; so placed, the palace
  // numbers add up to 15 along each row, column and diagonal.
  static const std::array<Palace, 9> palaces{{
      {1, QStringLiteral("一"), QStringLiteral("坎"), QStringLiteral("叶蟄"), 2, 1},
      {2, QStringLiteral("二"), QStringLiteral("坤"), QStringLiteral("玄委"), 0, 2},
      {3, QStringLiteral("三"), QStringLiteral("震"), QStringLiteral("倉門"), 1, 0},
      {4, QStringLiteral("四"), QStringLiteral("巽"), QStringLiteral("陰洛"), 0, 0},
      {5, QStringLiteral("五"), QStringLiteral("中"), QStringLiteral("招揺"), 1, 1},
      {6, QStringLiteral("六"), QStringLiteral("乾"), QStringLiteral("新洛"), 2, 2},
      {7, QStringLiteral("七"), QStringLiteral("兌"), QStringLiteral("倉果"), 1, 2},
      {8, QStringLiteral("八"), QStringLiteral("艮"), QStringLiteral("天留"), 2, 0},
      {9, QStringLiteral("九"), QStringLiteral("離"), QStringLiteral("上天"), 0, 1},
  }};
  return palaces;
}

void DrawNinePalaces(QPainter& painter, const QRectF& box, int litNumber, const PalaceLook& look) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.fillRect(box, look.background);
  const double margin = std::min(box.width(), box.height()) * 0.03;
  const QRectF grid = box.adjusted(margin, margin, -margin, -margin);
  const double cw = grid.width() / 3.0;
  const double ch = grid.height() / 3.0;

  QFont big(QStringLiteral("IPAMincho"));
  // Rounded down from the cell's shorter side: a 300 by 300 box has a margin of 9 and cells of 94,
  // so 33 here and 18 below. The floors keep the size positive in a tiny box.
  big.setPixelSize(std::max(6, static_cast<int>(std::min(cw, ch) * 0.36)));
  big.setBold(true);
  QFont small(QStringLiteral("IPAPGothic"));
  small.setPixelSize(std::max(5, static_cast<int>(std::min(cw, ch) * 0.2)));

  for (const Palace& p : NinePalaces()) {
    const QRectF cell(grid.left() + p.column * cw, grid.top() + p.row * ch, cw, ch);
    const bool lit = p.number == litNumber;
    painter.setPen(QPen(look.line, std::max(1.0, margin * 0.4)));
    painter.setBrush(lit ? look.litCell : look.cell);
    painter.drawRect(cell);
    painter.setPen(lit ? look.litText : look.text);
    painter.setFont(big);
    painter.drawText(QRectF(cell.left(), cell.top() + ch * 0.06, cw, ch * 0.5), Qt::AlignCenter,
                     p.numeral + p.trigram);
    painter.setFont(small);
    painter.drawText(QRectF(cell.left(), cell.top() + ch * 0.56, cw, ch * 0.36), Qt::AlignCenter, p.name);
  }
  painter.restore();
}

int HubPalaceNumber(int band) {
  // The outer palaces in ring order, each beside the one before, without the middle 5: band 0
  // gives 1, band 4 gives 9.
  static constexpr std::array<int, kHubPalaceCount> kNumbers{1, 8, 3, 4, 9, 2, 7, 6};
  if (band < 0 || band >= kHubPalaceCount) return 0;
  return kNumbers[static_cast<std::size_t>(band)];
}

QImage HubPalacePicture(int band, const QSize& size) {
  // The band is tested here too, since a palace number of 0 would yield an unlit grid instead of a
  // null image.
  if (size.isEmpty() || band < 0 || band >= kHubPalaceCount) return {};
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter p(&image);
  DrawNinePalaces(p, QRectF(QPointF(0, 0), QSizeF(size)), HubPalaceNumber(band));
  return image;
}

}  // namespace pictures
