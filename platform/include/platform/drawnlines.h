#pragma once

// The lines a window's ticks draw over its picture: a hand, a trail of hands. A tick clears
// and draws again, or draws over what is there; what it leaves replaces what shows only once
// the tick is over, so that a tick drawing what shows already repaints nothing, and one that
// moves a hand repaints only the rectangle the old and the new lines cover. A hand moves a
// pixel in minutes or in days, and a window repainted whole each second costs a core's
// share many times that of a window that shows only the time.

#include <QColor>
#include <QLineF>
#include <QRect>

#include <vector>

class QPainter;
class QWidget;

namespace platform {

struct DrawnLine {
  QLineF twips;  // in twips of the surface, y downwards
  QColor colour;
  double width = 1;  // pixels
};

class DrawnLines {
 public:
  // The lines are drawn on `surface`, which repaints where they change.
  explicit DrawnLines(QWidget* surface);

  // Removes every line; what shows stays until the tick has drawn its own.
  void clear();
  // A line within a twip of one already drawn, in the same colour and width, adds nothing:
  // a tick moves a hand by a hair's breadth, and the same hand would pile up without end.
  void draw(const DrawnLine& line);
  // The lines as the ticks left them.
  const std::vector<DrawnLine>& lines() const { return lines_; }

  // Paints the lines over what the surface painted under them.
  void paint(QPainter& painter) const;
  // The rectangle a line covers on the surface, its pen and edge included, in pixels.
  static QRect Covers(const DrawnLine& line);

 private:
  void settleLater();
  // Once the tick is over: lines that match what shows keep the shape that shows, and the
  // rest repaint where the old and the new lines lie.
  void settle();

  QWidget* surface_;
  std::vector<DrawnLine> lines_;
  std::vector<DrawnLine> shown_;
  bool settling_ = false;
};

}  // namespace platform
