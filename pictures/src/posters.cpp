/*
 * Paints two posters, a meridian chart and a book advertisement, into a box given by the caller.
 * The picture functions make an image of the wanted size and run the matching drawing function
 * over the whole of it. Places and sizes are fractions of the box, with minimums that keep thin
 * lines and small letters visible. Later shapes cover earlier ones, so the order of the calls
 * matters. Each drawing function saves the painter's state and restores it at the end.
 */
#include "pictures/posters.h"

#include <QColor>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <vector>

namespace pictures {

namespace {

// The size is cut to whole pixels and held at 5 or more, since Qt rejects a pixel size of zero:
// 4.9 gives 5, 20.7 gives 20.
QFont pixelFont(const QString& family, double pixels, bool bold = false) {
  QFont f(family);
  f.setPixelSize(std::max(5, static_cast<int>(pixels)));
  f.setBold(bold);
  return f;
}

QImage blank(const QSize& size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  return image;
}

// The right half of the figure's outline, from the neck down the arm and back up under
// it, then down the leg to the crotch; x in head units from the midline, y from the
// crown down to the soles at 8.
constexpr std::array<std::array<double, 2>, 20> kHalfOutline{{{0.25, 1.0},
                                                              {1.1, 1.4},
                                                              {1.5, 2.2},
                                                              {1.7, 3.6},
                                                              {1.8, 4.4},
                                                              {1.85, 4.9},
                                                              {1.55, 4.95},
                                                              {1.45, 4.35},
                                                              {1.25, 3.5},
                                                              {1.05, 2.5},
                                                              {0.95, 2.3},
                                                              {0.8, 3.6},
                                                              {0.95, 4.3},
                                                              {0.85, 6.0},
                                                              {0.6, 7.6},
                                                              {0.7, 8.0},
                                                              {0.2, 8.0},
                                                              {0.22, 7.6},
                                                              {0.22, 6.0},
                                                              {0.05, 4.6}}};

struct Channel {
  // The alpha byte is left at zero, so the colour has to go through QColor::fromRgb, which ignores
  // it; fromRgba would make the line transparent.
  QRgb colour;
  std::vector<std::array<double, 2>> path;  // right side; drawn mirrored too, unless on the midline
};

const std::vector<Channel>& channels() {
  static const std::vector<Channel> c{
      {0xC03030, {{0.0, 1.1}, {0.0, 2.5}, {0.0, 4.5}}},                                      // front midline
      {0xD07818, {{0.35, 1.2}, {0.4, 2.2}, {0.35, 3.6}, {0.5, 4.4}, {0.55, 6.0}, {0.42, 7.6}, {0.45, 7.95}}},
      {0x2860C0, {{0.95, 1.6}, {1.3, 2.4}, {1.5, 3.6}, {1.65, 4.4}, {1.7, 4.85}}},
      {0x208850, {{0.3, 7.8}, {0.3, 6.0}, {0.2, 4.8}, {0.6, 3.9}, {0.65, 2.6}}},
      {0x8040A0, {{1.15, 1.55}, {1.55, 2.5}, {1.72, 3.7}, {1.8, 4.6}}},
  };
  return c;
}

}  // namespace

void DrawMeridianChartPoster(QPainter& painter, const QRectF& box) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  QLinearGradient sky(box.topLeft(), box.bottomLeft());
  sky.setColorAt(0.0, QColor(0xE8, 0xF2, 0xFA));
  sky.setColorAt(1.0, QColor(0xC8, 0xDC, 0xEE));
  painter.fillRect(box, sky);

  // The figure on the left, eight head units tall, above the plain strip at the bottom.
  const double unit = box.height() * 0.72 / 8;
  // With 0.72 of the height shared by 8 units, a box 1000 high has a unit of 90, the crown at 80
  // and the soles at 80 + 8 * 90 = 800.
  const QPointF crown(box.left() + box.width() * 0.27, box.top() + box.height() * 0.08);
  auto at = [&](double x, double y) { return QPointF(crown.x() + x * unit, crown.y() + y * unit); };
  QPolygonF outline;
  for (const auto& p : kHalfOutline) outline << at(p[0], p[1]);
  // The left half is the right one with x negated, walked backwards so that the outline goes on
  // from the crotch up to the neck. In forward order the polygon would cross itself. drawPolygon
  // joins the last point (-0.25, 1.0) to the first (0.25, 1.0).
  for (auto it = kHalfOutline.rbegin(); it != kHalfOutline.rend(); ++it) outline << at(-(*it)[0], (*it)[1]);
  painter.setPen(QPen(QColor(0x90, 0x70, 0x58), std::max(1.0, unit * 0.04)));
  painter.setBrush(QColor(0xF6, 0xDE, 0xC8));
  painter.drawPolygon(outline);
  // The head reaches from y = -0.02 to 1.02, so it overlaps the top of the neck at 1.0 and leaves
  // no gap.
  painter.drawEllipse(at(0, 0.5), unit * 0.45, unit * 0.52);

  for (const Channel& ch : channels()) {
    for (const double side : {1.0, -1.0}) {
      // A line on the midline would be mirrored onto itself. The exact comparison works because
      // the table holds a literal 0.0, and only the first point is looked at.
      if (side < 0 && ch.path.front()[0] == 0.0) continue;
      QPainterPath line;
      for (std::size_t i = 0; i < ch.path.size(); ++i) {
        const QPointF p = at(side * ch.path[i][0], ch.path[i][1]);
        if (i == 0) line.moveTo(p);
        else line.lineTo(p);
      }
      // drawPath fills even an open path with the current brush, so the brush left by the head or
      // by the previous line's points must be cleared first.
      painter.setBrush(Qt::NoBrush);
      painter.setPen(QPen(QColor::fromRgb(ch.colour), std::max(1.0, unit * 0.05)));
      painter.drawPath(line);
      // Points along the channel: its ends and the middle of every stretch.
      painter.setPen(Qt::NoPen);
      painter.setBrush(QColor::fromRgb(ch.colour).darker(130));
      for (std::size_t i = 0; i < ch.path.size(); ++i) {
        const QPointF p = at(side * ch.path[i][0], ch.path[i][1]);
        painter.drawEllipse(p, unit * 0.07, unit * 0.07);
        // The last point has no stretch after it: three points give 3 end marks and 2 middle ones,
        // five give 5 and 4.
        if (i + 1 < ch.path.size()) {
          const QPointF q = at(side * ch.path[i + 1][0], ch.path[i + 1][1]);
          painter.drawEllipse((p + q) / 2, unit * 0.06, unit * 0.06);
        }
      }
    }
  }

  // The name and what it is, on the right.
  const QRectF text(box.left() + box.width() * 0.5, box.top() + box.height() * 0.16, box.width() * 0.46,
                    box.height() * 0.6);
  // Shares of the box's height from here down: name 0.16 to 0.30, rule at 0.32, subtitle 0.34 to
  // 0.42, description 0.44 to 0.64.
  painter.setPen(QColor(0x18, 0x38, 0x70));
  painter.setFont(pixelFont(QStringLiteral("IPAPGothic"), box.height() * 0.1, true));
  painter.drawText(QRectF(text.left(), text.top(), text.width(), box.height() * 0.14), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("brindlecoat"));
  painter.setPen(QPen(QColor(0x18, 0x38, 0x70), std::max(1.0, box.height() * 0.004)));
  const double rule = text.top() + box.height() * 0.16;
  painter.drawLine(QPointF(text.left(), rule), QPointF(text.right(), rule));
  painter.setFont(pixelFont(QStringLiteral("IPAPGothic"), box.height() * 0.045, true));
  painter.drawText(QRectF(text.left(), rule + box.height() * 0.02, text.width(), box.height() * 0.08),
                   Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("経絡・経穴図の表示ソフト"));
  painter.setFont(pixelFont(QStringLiteral("IPAPGothic"), box.height() * 0.034));
  painter.setPen(QColor(0x30, 0x30, 0x30));
  painter.drawText(QRectF(text.left(), rule + box.height() * 0.12, text.width(), box.height() * 0.2),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                   QStringLiteral("十四経脈の流れと経穴の位置を人体図の上に示します。"));
  painter.restore();
}

QImage MeridianChartPosterPicture(const QSize& size) {
  // True when either side is zero or negative; the caller then gets a null image and no painter is
  // opened.
  if (size.isEmpty()) return {};
  QImage image = blank(size);
  QPainter p(&image);
  DrawMeridianChartPoster(p, QRectF(QPointF(0, 0), QSizeF(size)));
  return image;
}

void DrawBookPoster(QPainter& painter, const QRectF& box, const QString& title) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  QLinearGradient paper(box.topLeft(), box.bottomLeft());
  paper.setColorAt(0.0, QColor(0xFB, 0xF6, 0xE8));
  paper.setColorAt(1.0, QColor(0xEE, 0xE2, 0xC6));
  painter.fillRect(box, paper);

  // The cover on the left with a shadow, a gold frame and the title set vertically.
  const QRectF cover(box.left() + box.width() * 0.08, box.top() + box.height() * 0.07, box.width() * 0.3,
                     box.height() * 0.72);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 0, 60));
  // The shadow is painted before the cover, so only the strip shifted out to the right and below
  // stays visible.
  painter.drawRect(cover.translated(box.width() * 0.012, box.height() * 0.015));
  painter.setBrush(QColor(0x1E, 0x2A, 0x5A));
  painter.drawRect(cover);
  const QColor gold(0xD8, 0xB8, 0x60);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(gold, std::max(1.0, box.height() * 0.004)));
  // All four margins come from the cover's width, so the frame keeps the same distance from every
  // edge whatever the cover's proportions.
  painter.drawRect(cover.adjusted(cover.width() * 0.06, cover.width() * 0.06, -cover.width() * 0.06,
                                  -cover.width() * 0.06));
  // An empty title counts as one character to avoid dividing by zero below; the drawing loop uses
  // the real length and then writes nothing.
  const int count = std::max(1, static_cast<int>(title.size()));
  // Square cells, limited by the width for a short title and by the height for a long one. On a
  // cover 240 by 432, 4 characters get min(72, 86.4) = 72 and 8 get min(72, 43.2) = 43.2.
  const double cell = std::min(cover.width() * 0.3, cover.height() * 0.8 / count);
  painter.setFont(pixelFont(QStringLiteral("IPAMincho"), cell * 0.85, true));
  painter.setPen(QColor(0xF8, 0xF0, 0xD8));
  // Centres the column on the cover: 8 cells of 43.2 are 345.6 high and start 172.8 above the
  // middle.
  const double top = cover.center().y() - cell * count / 2;
  for (int i = 0; i < title.size(); ++i)
    painter.drawText(QRectF(cover.center().x() - cell / 2, top + i * cell, cell, cell), Qt::AlignCenter, title.mid(i, 1));

  // The title again on the right, with the subjects the book treats.
  const QRectF text(box.left() + box.width() * 0.46, box.top() + box.height() * 0.18, box.width() * 0.5,
                    box.height() * 0.55);
  painter.setPen(QColor(0x1E, 0x2A, 0x5A));
  painter.setFont(pixelFont(QStringLiteral("IPAMincho"), box.height() * 0.07, true));
  painter.drawText(QRectF(text.left(), text.top(), text.width(), box.height() * 0.12), Qt::AlignLeft | Qt::AlignVCenter,
                   title);
  const double rule = text.top() + box.height() * 0.14;
  painter.setPen(QPen(gold.darker(130), std::max(1.0, box.height() * 0.004)));
  painter.drawLine(QPointF(text.left(), rule), QPointF(text.right(), rule));
  painter.setPen(QColor(0x30, 0x30, 0x30));
  painter.setFont(pixelFont(QStringLiteral("IPAMincho"), box.height() * 0.036));
  painter.drawText(QRectF(text.left(), rule + box.height() * 0.03, text.width(), box.height() * 0.3),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                   QStringLiteral("二十四節気・七十二候から五運六気まで、暦と運気の考え方を解説します。"));
  painter.restore();
}

QImage BookPosterPicture(const QSize& size, const QString& title) {
  if (size.isEmpty()) return {};
  QImage image = blank(size);
  QPainter p(&image);
  DrawBookPoster(p, QRectF(QPointF(0, 0), QSizeF(size)), title);
  return image;
}

}  // namespace pictures
