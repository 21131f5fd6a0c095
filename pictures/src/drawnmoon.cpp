#include "pictures/drawnmoon.h"

#include <QPainter>

#include <cmath>

namespace pictures {

namespace {

const QColor kYellow(255, 255, 0);    // &H0000FFFF
const QColor kOutline(100, 100, 100); // &H00646464

}  // namespace

PhaseQuarter QuarterOf(double q) {
  // Bounds strict: at the quarters cos q is 0 or the ellipse would be the whole disc.
  if (q > 0 && q < 90) return PhaseQuarter::kWaxingCrescent;
  if (q > 90 && q < 180) return PhaseQuarter::kWaxingGibbous;
  if (q > 180 && q < 270) return PhaseQuarter::kWaningGibbous;
  if (q > 270 && q < 360) return PhaseQuarter::kWaningCrescent;
  return PhaseQuarter::kNone;
}

double EllipseShare(double q) { return std::abs(std::cos(q * 3.14159265 / 180)); }

void DrawMoonPhase(QPainter& painter, const QSizeF& size, double phaseAngle, bool outline) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.fillRect(QRectF(QPointF(0, 0), size), Qt::black);

  const double w = size.width();
  const QPointF c(w / 2, w / 2);
  const double r = w / 3;
  const QRectF disc(c.x() - r, c.y() - r, 2 * r, 2 * r);

  const PhaseQuarter quarter = QuarterOf(phaseAngle);
  if (quarter != PhaseQuarter::kNone) {
    const bool rightHalf = quarter == PhaseQuarter::kWaxingCrescent || quarter == PhaseQuarter::kWaxingGibbous;
    const bool crescent = quarter == PhaseQuarter::kWaxingCrescent || quarter == PhaseQuarter::kWaningCrescent;
    // The half-disc: a sector from the bottom through the right to the top, or from the top
    // through the left to the bottom (Qt counts sixteenths of a degree counterclockwise).
    painter.setPen(QPen(kYellow, 1));
    painter.setBrush(kYellow);
    painter.drawPie(disc, (rightHalf ? -90 : 90) * 16, 180 * 16);
    // The ellipse: black cuts the half down to a crescent, yellow widens it past the half.
    const QColor ellipse = crescent ? QColor(Qt::black) : kYellow;
    painter.setPen(QPen(ellipse, 1));
    painter.setBrush(ellipse);
    painter.drawEllipse(c, r * EllipseShare(phaseAngle), r);
  }
  if (outline) {
    painter.setPen(QPen(kOutline, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(c, r, r);
  }
  painter.restore();
}

QImage MoonPhaseImage(const QSize& size, double devicePixelRatio, double phaseAngle, bool outline) {
  if (size.isEmpty()) return {};
  const double dpr = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
  QImage image((QSizeF(size) * dpr).toSize(), QImage::Format_RGB32);
  image.setDevicePixelRatio(dpr);
  QPainter painter(&image);
  DrawMoonPhase(painter, QSizeF(size), phaseAngle, outline);
  return image;
}

}  // namespace pictures
