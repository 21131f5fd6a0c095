#include "pictures/moon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace pictures {

namespace {

constexpr double kPi = 3.14159265358979323846;

double reduce(double e) {
  if (!std::isfinite(e)) return 0.0;
  double r = std::fmod(e, 360.0);
  if (r < 0) r += 360.0;
  return r;
}

// Upper ends of the hub's elongation bands; the first band starts at 0, the last
// one ends at 360 and shows the first picture again.
constexpr std::array<double, 52> kBandEnds{
    10,  15,  23,  29,  33,  40,  52,  56,  66,  70,  76,  79,  84,  88,  92,  95,  98,  103,
    107, 110, 123, 128, 138, 145, 152, 170, 190, 198, 203, 206, 217, 222, 232, 235, 239, 242,
    244, 253, 260, 267, 273, 277, 283, 290, 297, 305, 315, 323, 331, 340, 350, 360};

std::array<double, kHubPhaseCount> middles() {
  std::array<double, kHubPhaseCount> m{};
  m[0] = 0.0;  // the band 350..360 joins 0..10 around the new moon
  for (int i = 1; i < kHubPhaseCount; ++i) m[i] = (kBandEnds[i - 1] + kBandEnds[i]) / 2.0;
  return m;
}

}  // namespace

double LitFraction(double elongation) { return (1.0 - std::cos(reduce(elongation) * kPi / 180.0)) / 2.0; }

void DrawMoon(QPainter& painter, const QRectF& box, double elongation, const MoonLook& look) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.fillRect(box, look.background);

  const double r = std::min(box.width(), box.height()) * look.discShare / 2.0;
  const QPointF c = box.center();
  painter.setPen(Qt::NoPen);
  painter.setBrush(look.unlit);
  painter.drawEllipse(c, r, r);

  // The terminator is a half ellipse of half-width r cos E; the lit part lies between
  // it and the limb on the side of the sun.
  const double e = reduce(elongation);
  const double k = std::cos(e * kPi / 180.0);
  const bool waxing = e < 180.0;
  // As seen from the north: waxing lit from x = r cos E to the right limb, waning from
  // the left limb to x = -r cos E; the southern view is the mirror image.
  const double mirror = look.side == LitSide::WaxingOnRight ? 1.0 : -1.0;
  const double limbSign = mirror * (waxing ? 1.0 : -1.0);
  const double terminator = mirror * (waxing ? k : -k);
  constexpr int kSteps = 180;
  QPolygonF lit;
  for (int i = 0; i <= kSteps; ++i) {  // limb, top to bottom
    const double a = -kPi / 2 + kPi * i / kSteps;
    lit << QPointF(c.x() + limbSign * r * std::cos(a), c.y() + r * std::sin(a));
  }
  for (int i = kSteps; i >= 0; --i) {  // terminator, bottom to top
    const double a = -kPi / 2 + kPi * i / kSteps;
    lit << QPointF(c.x() + terminator * r * std::cos(a), c.y() + r * std::sin(a));
  }
  if (LitFraction(e) > 1e-6) {
    painter.setBrush(look.lit);
    painter.drawPolygon(lit);
  }
  painter.restore();
}

QImage MoonImage(double elongation, const QSize& size, const MoonLook& look) {
  if (size.isEmpty()) return {};
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(look.background);
  QPainter p(&image);
  DrawMoon(p, QRectF(QPointF(0, 0), QSizeF(size)), elongation, look);
  return image;
}

const std::array<double, kHubPhaseCount>& HubPhaseElongations() {
  static const std::array<double, kHubPhaseCount> m = middles();
  return m;
}

QImage HubPhasePicture(int index, const QSize& size) {
  if (index < 0 || index >= kHubPhaseCount) return {};
  return MoonImage(HubPhaseElongations()[static_cast<std::size_t>(index)], size);
}

}  // namespace pictures
