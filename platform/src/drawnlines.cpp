/*
 * Keeps a list of lines given in twips and paints them in pixels on a widget, repainting just
 * where the picture changed. Clearing and drawing edit lines_ at once but only queue a settle, so
 * a clear followed by the same lines drawn again costs no repaint. The settle compares lines_ with
 * shown_, the list as last settled, and has the surface update the difference.
 */
#include "platform/drawnlines.h"

#include <QMetaObject>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr double kTwipsPerPixel = 15.0;

bool Near(const QPointF& a, const QPointF& b) { return std::abs(a.x() - b.x()) < 1.0 && std::abs(a.y() - b.y()) < 1.0; }

bool Same(const DrawnLine& a, const DrawnLine& b) {
  return Near(a.twips.p1(), b.twips.p1()) && Near(a.twips.p2(), b.twips.p2()) && a.colour == b.colour &&
         a.width == b.width;
}

QLineF Pixels(const QLineF& twips) {
  return QLineF(twips.p1() / kTwipsPerPixel, twips.p2() / kTwipsPerPixel);
}

}  // namespace

DrawnLines::DrawnLines(QWidget* surface) : surface_(surface) {}

void DrawnLines::clear() {
  if (lines_.empty()) return;
  lines_.clear();
  settleLater();
}

void DrawnLines::draw(const DrawnLine& line) {
  if (std::any_of(lines_.begin(), lines_.end(), [&](const DrawnLine& l) { return Same(l, line); })) return;
  lines_.push_back(line);
  settleLater();
}

void DrawnLines::settleLater() {
  if (settling_) return;
  settling_ = true;
  QMetaObject::invokeMethod(surface_, [this] { settle(); }, Qt::QueuedConnection);
}

void DrawnLines::settle() {
  settling_ = false;
  // Lines are painted in order, one over the other: from the first that differs on, every
  // old and new line repaints.
  std::size_t same = 0;
  while (same < lines_.size() && same < shown_.size() && Same(lines_[same], shown_[same])) ++same;
  QRect dirty;
  for (std::size_t i = same; i < shown_.size(); ++i) dirty |= Covers(shown_[i]);
  for (std::size_t i = same; i < lines_.size(); ++i) dirty |= Covers(lines_[i]);
  // Matched lines keep their old ends, as they are not repainted. Otherwise small moves would add
  // up unseen: 100, 100.9, then 101.8 is measured from 100 and repaints.
  std::copy(shown_.begin(), shown_.begin() + static_cast<std::ptrdiff_t>(same), lines_.begin());
  shown_ = lines_;
  if (!dirty.isEmpty()) surface_->update(dirty);
}

QRect DrawnLines::Covers(const DrawnLine& line) {
  const QLineF l = Pixels(line.twips);
  // Half the pen on either side (a round cap past either end) and a pixel of antialiased edge.
  const double margin = line.width / 2 + 1;
  // Normalized because a line may run left or up. The margin gives a level line some height: a
  // width of 1 adds 1.5 on each side.
  return QRectF(l.p1(), l.p2()).normalized().adjusted(-margin, -margin, margin, margin).toAlignedRect();
}

void DrawnLines::paint(QPainter& painter) const {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  for (const DrawnLine& l : lines_) {
    painter.setPen(QPen(l.colour, l.width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(Pixels(l.twips));
  }
  painter.restore();
}

}  // namespace platform
