/*
 * Draws three round emblems, each centred in its box and scaled to the shorter side: a sun and
 * moon inside a ring of branches, a star of five phases joined by arrows, and two rings of six qi
 * around a disc. Each drawing function saves the painter, fills the whole box first and restores
 * the painter at the end, so the caller's pen, brush and font survive. The picture functions run
 * the same drawing on a new image. The five phases are tied together by index alone: names, qi,
 * points, lines and colours all count from 木 as 0.
 */
#include "pictures/emblems.h"

#include "paint.h"
#include "pictures/moon.h"

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace pictures {

namespace {

constexpr double kPi = 3.14159265358979323846;

QImage blank(const QSize& size, const QColor& fill) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(fill);
  return image;
}

// Fractions are cut off and 5 pixels is the floor, since Qt rejects a pixel size of zero or less.
QFont pixelFont(const QString& family, double pixels, bool bold = false) {
  QFont f(family);
  f.setPixelSize(std::max(5, static_cast<int>(pixels)));
  f.setBold(bold);
  return f;
}

// The line runs backwards, from the tip to the start, so its angle points along the shaft; the
// barbs lie 0.4 radians (about 23 degrees) to either side of it. Pen and brush are the caller's.
void arrowHead(QPainter& painter, const QPointF& from, const QPointF& to, double size) {
  const QLineF line(to, from);
  const double a = std::atan2(line.dy(), line.dx());
  QPolygonF head;
  head << to << to + QPointF(std::cos(a + 0.4) * size, std::sin(a + 0.4) * size)
       << to + QPointF(std::cos(a - 0.4) * size, std::sin(a - 0.4) * size);
  painter.drawPolygon(head);
}

}  // namespace

void DrawSplashLogo(QPainter& painter, const QRectF& box) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.fillRect(box, Qt::black);
  const double side = std::min(box.width(), box.height());
  const QPointF c = box.center();
  const double ring = side * 0.46;

  // Ring of the twelve branches, 子 at the bottom (north), counted clockwise as seen
  // on a south-up chart.
  static const QString kBranches = QStringLiteral("子丑寅卯辰巳午未申酉戌亥");
  painter.setPen(QPen(QColor(0xC8, 0xA0, 0x40), std::max(1.0, side * 0.012)));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(c, ring, ring);
  painter.drawEllipse(c, ring * 0.74, ring * 0.74);
  painter.setFont(pixelFont(QStringLiteral("IPAMincho"), side * 0.09, true));
  painter.setPen(QColor(0xF0, 0xD8, 0x90));
  for (int i = 0; i < 12; ++i) {
    // With y growing downwards, a quarter turn is the bottom and rising angles run clockwise: i =
    // 3 gives a = pi, so 卯 stands on the left, and i = 6 puts 午 at the top.
    const double a = kPi / 2 + i * kPi / 6;
    // 0.87 is midway between the two circles, at 0.74 and 1.0 of the ring.
    const QPointF at(c.x() + std::cos(a) * ring * 0.87, c.y() + std::sin(a) * ring * 0.87);
    const double half = side * 0.06;
    painter.drawText(QRectF(at.x() - half, at.y() - half, 2 * half, 2 * half), Qt::AlignCenter, kBranches.at(i));
  }

  // The sun above, the moon below, inside the ring.
  const double body = ring * 0.3;
  const QPointF sun(c.x(), c.y() - ring * 0.3);
  QRadialGradient glow(sun, body);
  glow.setColorAt(0.0, QColor(0xFF, 0xF0, 0xA0));
  glow.setColorAt(1.0, QColor(0xE0, 0x50, 0x10));
  painter.setPen(Qt::NoPen);
  painter.setBrush(glow);
  painter.drawEllipse(sun, body, body);
  // The sun's lower edge touches the centre; the extra 0.02 here keeps the moon just clear of it.
  // The moon reaches down to 0.62 of the ring, inside the inner circle at 0.74.
  const QPointF moon(c.x(), c.y() + ring * 0.32);
  MoonLook look;
  look.background = Qt::black;
  look.discShare = 1.0;
  DrawMoon(painter, QRectF(moon.x() - body, moon.y() - body, 2 * body, 2 * body), 60.0, look);
  painter.restore();
}

QImage SplashLogoPicture(const QSize& size) {
  // An empty size gives a null image, before a painter is opened on it.
  if (size.isEmpty()) return {};
  QImage image = blank(size, Qt::black);
  QPainter p(&image);
  DrawSplashLogo(p, QRectF(QPointF(0, 0), QSizeF(size)));
  return image;
}

const std::array<QString, 5>& FivePhaseNames() {
  static const std::array<QString, 5> names{QStringLiteral("木"), QStringLiteral("火"), QStringLiteral("土"),
                                            QStringLiteral("金"), QStringLiteral("水")};
  return names;
}

// Same order as FivePhaseNames(), because DrawFivePhases writes both under one index.
const std::array<QString, 5>& FivePhaseQi() {
  static const std::array<QString, 5> qi{QStringLiteral("風"), QStringLiteral("熱"), QStringLiteral("湿"),
                                         QStringLiteral("燥"), QStringLiteral("寒")};
  return qi;
}

// The radius is a share of half the shorter side. For a 200 x 100 box at the origin and 0.8, r is
// 40: 木 lies at (100, 10) and 火 at about (138, 38).
std::array<QPointF, 5> FivePhasePoints(const QRectF& box, double radius) {
  std::array<QPointF, 5> points{};
  const double r = std::min(box.width(), box.height()) / 2.0 * radius;
  const QPointF c = box.center();
  for (int i = 0; i < 5; ++i) {
    const double a = -kPi / 2 + i * 2 * kPi / 5;  // from the top, clockwise on screen
    points[static_cast<std::size_t>(i)] = QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
  }
  return points;
}

std::array<std::array<QPointF, 2>, 10> FivePhaseLines(const QRectF& box, double radius) {
  const auto p = FivePhasePoints(box, radius);
  std::array<std::array<QPointF, 2>, 10> lines{};
  for (std::size_t i = 0; i < 5; ++i) {
    lines[i] = {p[i], p[(i + 1) % 5]};
    lines[i + 5] = {p[i], p[(i + 2) % 5]};
  }
  return lines;
}

void DrawFivePhases(QPainter& painter, const QRectF& box) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.fillRect(box, QColor(0xFF, 0xFC, 0xF0));
  const double side = std::min(box.width(), box.height());
  const double node = side * 0.11;
  // Points and lines must be taken with the same box and radius, or the arrows would miss the
  // nodes.
  const auto points = FivePhasePoints(box);
  const auto lines = FivePhaseLines(box);
  const double head = side * 0.035;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const bool generating = i < 5;
    const QColor colour = generating ? QColor(0x30, 0x70, 0x30) : QColor(0xA0, 0x30, 0x30);
    painter.setPen(QPen(colour, std::max(1.0, side * 0.008), generating ? Qt::SolidLine : Qt::DashLine));
    painter.setBrush(colour);
    QLineF l(lines[i][0], lines[i][1]);
    // Stop at the node's edge so that the arrow head shows.
    const double len = l.length();
    // Where two nodes touch or overlap no shaft is left; skipping also keeps a zero length out of
    // the divisions below. With node 33 and length 150 the shaft runs from 0.22 to 0.78 of the
    // line.
    if (len <= 2 * node) continue;
    const QPointF from = l.pointAt(node / len);
    const QPointF to = l.pointAt(1.0 - node / len);
    painter.drawLine(from, to);
    // A thin solid pen for the head, which would otherwise get the dashed outline of the second
    // cycle.
    painter.setPen(QPen(colour, 1));
    arrowHead(painter, from, to, head);
  }
  for (std::size_t i = 0; i < points.size(); ++i) {
    painter.setPen(QPen(paint::PhaseColour(static_cast<int>(i)).darker(160), std::max(1.0, side * 0.01)));
    painter.setBrush(paint::PhaseColour(static_cast<int>(i)).lighter(150));
    painter.drawEllipse(points[i], node, node);
    painter.setPen(Qt::black);
    painter.setFont(pixelFont(QStringLiteral("IPAMincho"), node * 0.95, true));
    painter.drawText(QRectF(points[i].x() - node, points[i].y() - node * 1.05, 2 * node, 1.3 * node),
                     Qt::AlignHCenter | Qt::AlignBottom, FivePhaseNames()[i]);
    painter.setFont(pixelFont(QStringLiteral("IPAPGothic"), node * 0.55));
    painter.drawText(QRectF(points[i].x() - node, points[i].y() + node * 0.2, 2 * node, 0.75 * node),
                     Qt::AlignHCenter | Qt::AlignTop, FivePhaseQi()[i]);
  }
  painter.restore();
}

QImage FivePhasePicture(const QSize& size) {
  if (size.isEmpty()) return {};
  QImage image = blank(size, Qt::white);
  QPainter p(&image);
  DrawFivePhases(p, QRectF(QPointF(0, 0), QSizeF(size)));
  return image;
}

// The outer ring stays fixed, while the inner ring shows the same six qi moved clockwise by
// guestTurn sectors.
void DrawGuestHostFigure(QPainter& painter, const QRectF& box, int guestTurn) {
  // The six qi in their order: 厥陰風木 少陰君火 少陽相火 太陰湿土 陽明燥金 太陽寒水,
  // each coloured by its phase and marked by its key character.
  static constexpr std::array<int, 6> kPhaseOfQi{0, 1, 1, 2, 3, 4};
  // 君 and 相 share the fire phase and so one colour; only these marks tell them apart.
  static const std::array<QString, 6> kMarks{QStringLiteral("風"), QStringLiteral("君"), QStringLiteral("相"),
                                             QStringLiteral("湿"), QStringLiteral("燥"), QStringLiteral("寒")};
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.fillRect(box, QColor(0xFF, 0xFC, 0xF0));
  const double side = std::min(box.width(), box.height());
  const QPointF c = box.center();
  const double outer = side * 0.48;
  const double middle = side * 0.32;
  const double inner = side * 0.14;
  // At 48 the outer ring's marks already fall to the smallest font pixelFont allows, so smaller
  // figures show colours alone.
  const bool marks = side >= 48;
  auto ring = [&](double r1, double r2, int turn, double lighten) {
    for (int i = 0; i < 6; ++i) {
      // The remainder of a negative number is negative in C++, hence the added 6. With turn 1,
      // sector 0 shows qi 5 and sector 1 shows qi 0; turns six apart look the same.
      const int qi = ((i - turn) % 6 + 6) % 6;
      // Sectors start at the top and run clockwise.
      const double start = 90.0 - i * 60.0;
      QPainterPath sector;
      // arcMoveTo starts the path on the outer arc; without it a line would run in from the
      // origin. Qt's angles grow counterclockwise, so the outer arc sweeps by -60 and the inner
      // one returns by +60, the straight sides coming from arcTo's joining line and the closing.
      sector.arcMoveTo(QRectF(c.x() - r2, c.y() - r2, 2 * r2, 2 * r2), start);
      sector.arcTo(QRectF(c.x() - r2, c.y() - r2, 2 * r2, 2 * r2), start, -60.0);
      sector.arcTo(QRectF(c.x() - r1, c.y() - r1, 2 * r1, 2 * r1), start - 60.0, 60.0);
      sector.closeSubpath();
      painter.setPen(QPen(QColor(0x50, 0x40, 0x30), std::max(1.0, side * 0.01)));
      painter.setBrush(paint::PhaseColour(kPhaseOfQi[static_cast<std::size_t>(qi)]).lighter(static_cast<int>(lighten)));
      painter.drawPath(sector);
      if (marks) {
        const double a = (start - 30.0) * kPi / 180.0;
        const double rm = (r1 + r2) / 2.0;
        // The sine is subtracted because these angles grow counterclockwise while y grows
        // downwards.
        const QPointF at(c.x() + rm * std::cos(a), c.y() - rm * std::sin(a));
        const double half = (r2 - r1) * 0.45;
        painter.setPen(Qt::black);
        painter.setFont(pixelFont(QStringLiteral("IPAMincho"), half * 1.3, true));
        painter.drawText(QRectF(at.x() - half, at.y() - half, 2 * half, 2 * half), Qt::AlignCenter,
                         kMarks[static_cast<std::size_t>(qi)]);
      }
    }
  };
  // Both rings share the middle radius, and the paler host colours set them apart. The disc comes
  // last, over the inner ring's edge.
  ring(middle, outer, 0, 140);
  ring(inner, middle, guestTurn, 115);
  painter.setPen(QPen(QColor(0x50, 0x40, 0x30), std::max(1.0, side * 0.01)));
  painter.setBrush(QColor(0xFF, 0xF4, 0xD0));
  painter.drawEllipse(c, inner, inner);
  painter.restore();
}

QImage GuestHostPicture(const QSize& size, int guestTurn) {
  if (size.isEmpty()) return {};
  QImage image = blank(size, Qt::white);
  QPainter p(&image);
  DrawGuestHostFigure(p, QRectF(QPointF(0, 0), QSizeF(size)), guestTurn);
  return image;
}

}  // namespace pictures
