/*
 * Supplies the drawing steps the charts have in common: making blank images, fitting a design to a
 * box, choosing fonts and tints, and placing shapes and text around a circle. The circle helpers
 * build on AtLongitude's mapping of longitude to screen, and RingSector translates the same
 * mapping into Qt's arc angles. TermRing combines them with the season tints and centred text. The
 * painting helpers leave the pen, brush, font or transform they set in place, so a caller that
 * needs the earlier state must save it.
 */
#include "paint.h"

#include "pictures/termcharts.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

namespace pictures::paint {

QImage Blank(const QSize& size, const QColor& fill) {
  // This format has an alpha channel, so a translucent fill stays translucent.
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(fill);
  return image;
}

QImage Blank(const QSize& size, const QColor& fill, qreal devicePixelRatio) {
  const qreal dpr = std::max<qreal>(1.0, devicePixelRatio);
  // Rounding up keeps a fractional ratio from cutting off the last part pixel: a width of 101 at
  // 1.25 is 126.25 and becomes 127.
  QImage image(QSize(static_cast<int>(std::ceil(size.width() * dpr)), static_cast<int>(std::ceil(size.height() * dpr))),
               QImage::Format_RGB32);
  // Must be set before a painter opens on the image, because the painter takes its scale from it.
  image.setDevicePixelRatio(dpr);
  image.fill(fill);
  return image;
}

void ScaleToDesign(QPainter& painter, const QRectF& box, const QSize& design, const QColor& fill) {
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  // The box is in the caller's coordinates, so it is filled before the transform changes them.
  painter.fillRect(box, fill);
  painter.translate(box.topLeft());
  // Scaling comes after the move, so the box's offset is not scaled too. The axes scale
  // separately: a box of other proportions than the design stretches the picture. The design's
  // sides must not be zero.
  painter.scale(box.width() / design.width(), box.height() / design.height());
}

QFont PixelFont(const QString& family, double pixels, bool bold) {
  QFont f(family);
  // Qt takes whole pixel sizes above zero only, so 13.94 becomes 14, and a tiny picture still gets
  // a valid size.
  f.setPixelSize(std::max(5, static_cast<int>(std::lround(pixels))));
  f.setBold(bold);
  return f;
}

QColor PhaseColour(int phase) {
  static constexpr std::array<QRgb, 5> kColours{0x2E9E48, 0xD83A2A, 0xC8A020, 0xB8B8B8, 0x2848A8};
  // The remainder of a negative number is negative in C++, hence the added 5: phase -1 gives -1,
  // then 4, the blue.
  return QColor::fromRgb(kColours[static_cast<std::size_t>(((phase % 5) + 5) % 5)]);
}

QColor PhaseField(int phase) {
  const QColor c = PhaseColour(phase);
  // For phase 0 the red part 46 becomes (46 + 510) / 3 = 185.
  return QColor((c.red() + 255 * 2) / 3, (c.green() + 255 * 2) / 3, (c.blue() + 255 * 2) / 3);
}

QColor SeasonTint(double longitude) {
  // Adding 45 moves the start of spring to 0, and the second fmod brings negative values into
  // range: 315 gives 0, spring, and -50 gives 355, winter. A longitude on a boundary belongs to
  // the season it opens.
  const double l = std::fmod(std::fmod(longitude + 45.0, 360.0) + 360.0, 360.0);
  if (l < 90) return QColor(0xDC, 0xF0, 0xD6);
  if (l < 180) return QColor(0xFB, 0xE2, 0xD2);
  if (l < 270) return QColor(0xF6, 0xF0, 0xD8);
  return QColor(0xD8, 0xE2, 0xF4);
}

QPointF AtLongitude(const QPointF& centre, double radius, double longitude) {
  const double a = longitude * kPi / 180.0;
  // Both parts are subtracted: cosine so that 0 points left, sine because the screen's y grows
  // downwards.
  return {centre.x() - radius * std::cos(a), centre.y() - radius * std::sin(a)};
}

QPainterPath RingSector(const QPointF& centre, double inner, double outer, double from, double to) {
  // Qt counts arc angles anticlockwise from three o'clock: the longitude L lies at 180 - L.
  const QRectF out(centre.x() - outer, centre.y() - outer, 2 * outer, 2 * outer);
  const QRectF in(centre.x() - inner, centre.y() - inner, 2 * inner, 2 * inner);
  // The range must not wrap: a sector from 350 to 10 has to be passed as 350 to 370, or the sweep
  // becomes -340 and runs the other way.
  const double sweep = to - from;
  QPainterPath path;
  path.arcMoveTo(out, 180.0 - from);
  path.arcTo(out, 180.0 - from, -sweep);
  if (inner > 0) {
    // arcTo first joins the current point to the new arc's start with a straight line, which makes
    // the edge at `to`. The inner arc then runs back, and closing the path makes the edge at
    // `from`.
    path.arcTo(in, 180.0 - to, sweep);
  } else {
    // With no inner radius the sector is a pie slice with its tip at the centre.
    path.lineTo(centre);
  }
  path.closeSubpath();
  return path;
}

void CornerTitle(QPainter& painter, const QPointF& at, const QString& title, const QColor& titleInk,
                 const QString& note, const QColor& noteInk) {
  painter.setPen(titleInk);
  painter.setFont(PixelFont(QStringLiteral("IPAMincho"), 15, true));
  painter.drawText(QRectF(at.x(), at.y(), 200, 20), Qt::AlignLeft | Qt::AlignVCenter, title);
  painter.setPen(noteInk);
  painter.setFont(PixelFont(QStringLiteral("IPAPGothic"), 12));
  painter.drawText(QRectF(at.x(), at.y() + 20, 200, 16), Qt::AlignLeft | Qt::AlignVCenter, note);
}

void CentredText(QPainter& painter, const QPointF& at, const QString& text) {
  // The box is only room to centre in; it is this large because Qt clips text that overflows it.
  const QRectF box(at.x() - 400, at.y() - 200, 800, 400);
  painter.drawText(box, Qt::AlignCenter, text);
}

double VerticalText(QPainter& painter, double x, double top, const QString& text) {
  const QFontMetricsF metrics(painter.font());
  const double step = metrics.height() * 0.92;
  double y = top;
  for (const QChar ch : text) {
    painter.drawText(QRectF(x - step, y, 2 * step, step), Qt::AlignCenter, ch);
    y += step;
  }
  // The step times the number of characters, so 0 for an empty text.
  return y - top;
}

void FaceOutward(QPainter& painter, const QPointF& centre, double longitude) {
  painter.translate(centre);
  // At 90 outward is already up, so nothing turns; at 0 the painter turns 90 degrees anticlockwise
  // and up points left. A point at (0, -r) then lies at radius r.
  painter.rotate(longitude - 90.0);
}

void TermRing(QPainter& painter, const QPointF& centre, double inner, double outer, double ruleInner,
              double namePixels, double nameRadius, double nameRaise) {
  painter.setPen(Qt::NoPen);
  // All the fields are painted before any rule or name, since a later field would cover half of
  // the rule on its edge.
  for (int k = 0; k < 24; ++k) {
    // The tint is taken at the field's middle, clear of the season boundaries, which fall on its
    // edges.
    painter.setBrush(SeasonTint(15.0 * k + 7.5));
    painter.drawPath(RingSector(centre, inner, outer, 15.0 * k, 15.0 * k + 15.0));
  }
  painter.setBrush(Qt::NoBrush);
  painter.setFont(PixelFont(QStringLiteral("IPAMincho"), namePixels, true));
  for (int k = 0; k < 24; ++k) {
    const bool major = k % 3 == 0;
    painter.setPen(QPen(kRule, major ? 1.6 : 0.8));
    painter.drawLine(AtLongitude(centre, ruleInner, 15.0 * k), AtLongitude(centre, outer, 15.0 * k));
    painter.setPen(major ? kRedInk : kInk);
    CentredText(painter, AtLongitude(centre, nameRadius, 15.0 * k + 7.5) - QPointF(0, nameRaise),
                SolarTermNames()[static_cast<std::size_t>(k)]);
  }
}

void DrawLines(QPainter& painter, const QRectF& box, int bits, int count, const QColor& colour) {
  if (count <= 0) return;
  // Bars two thirds of a line's share thick, the gap of a broken line a fifth of the width.
  const double share = box.height() / (count - 1.0 / 3.0);
  const double thick = share * 2.0 / 3.0;
  const double gap = box.width() / 5.0;
  for (int i = 0; i < count; ++i) {
    const double top = box.bottom() - thick - i * share;
    const bool whole = (bits >> (count - 1 - i)) & 1;
    if (whole) {
      painter.fillRect(QRectF(box.left(), top, box.width(), thick), colour);
    } else {
      const double half = (box.width() - gap) / 2.0;
      painter.fillRect(QRectF(box.left(), top, half, thick), colour);
      painter.fillRect(QRectF(box.right() - half, top, half, thick), colour);
    }
  }
}

}  // namespace pictures::paint
