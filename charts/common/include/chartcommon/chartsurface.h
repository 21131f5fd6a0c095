#pragma once

// The surface a chart's hand is drawn on (a whole window or a picture box), and the one
// place where a chart tick's result is written into a window.
//
// What a tick draws is not kept by the picture: it lasts until the surface is cleared (the
// pad's tick clears before drawing) or its picture changes, and the clock's tick draws over
// what is there, so a hand drawn by the pad's last tick stays beside the clock's until then.
// A tick that draws what shows already repaints nothing (platform/drawnlines.h).

#include "chartcommon/charttick.h"
#include "platform/controls.h"
#include "platform/drawnlines.h"

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QPixmap>
#include <QWidget>

#include <functional>
#include <vector>

class QLineEdit;

namespace charts {

class ChartSurface : public QWidget {
 public:
  explicit ChartSurface(QWidget* parent = nullptr);

  // A picture drawn for a device pixel ratio (an image of size x dpr with that ratio set),
  // drawn again whenever the surface's ratio changes, so it stays crisp on any screen.
  using PictureSource = std::function<QImage(qreal devicePixelRatio)>;
  // The background picture, at the surface's top left in its own size; a new picture
  // removes what ticks drew.
  void setPicture(PictureSource source);
  // A loaded picture (a picture file), the same way.
  void setPicture(const QPixmap& picture);
  // The background picture as last drawn.
  const QPixmap& picture() const { return picture_; }

  using Stroke = platform::DrawnLine;
  // Removes every stroke.
  void clearDrawing();
  // A straight line in twips of the surface; a line the same as one already drawn adds nothing.
  void drawLine(const QLineF& twips, const QColor& colour, int widthPixels);
  void drawHand(const ChartHand& hand, double longitude);
  const std::vector<Stroke>& strokes() const { return strokes_.lines(); }

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  bool followRatio() { return drawing_.follow(devicePixelRatioF(), picture_); }

  platform::RatioDrawing<QPixmap> drawing_;
  QPixmap picture_;
  platform::DrawnLines strokes_{this};
};

// Where a chart window shows its tick; absent boxes are not written.
struct ChartTickTargets {
  QWidget* window = nullptr;       // its caption
  ChartSurface* surface = nullptr; // the hand
  ChartHand hand;
  QLineEdit* longitude = nullptr;
  QLineEdit* term = nullptr;       // the term name, its description as tooltip
  QLineEdit* day = nullptr;        // the day within the term
};

// Clears the surface when the view asks, writes the caption, the longitude, the term and
// day (only when the view has them: otherwise the boxes keep their texts), and draws the hand.
void ApplyChartTick(const ChartTickView& view, const ChartTickTargets& targets);

}  // namespace charts
