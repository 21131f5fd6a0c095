/*
 * Paints the half-sky pictures, the planet discs and the stored moons into fresh images, and
 * builds the integer keys that tell whether a picture would change. Each painter starts from
 * Blank, which sets the device pixel ratio; the half-sky and disc painters then scale the painter
 * so that they can draw in twips. An input added to one of these two painters must go into its key
 * as well, or an outdated picture would stay on show.
 */
#include "vovi/drawing.h"

#include "pictures/moon.h"
#include "platform/look.h"
#include "skycore/phase.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace vovi {

namespace {

constexpr double kTwipsPerPixel = 15;

// A ratio of zero or less is taken as 1. The image holds size × ratio device pixels, so 59 x 60 at
// 1.5 becomes 89 x 90, while drawing goes on in logical pixels because the image carries the
// ratio.
QImage Blank(const QSize& size, qreal dpr, const QColor& fill) {
  const qreal ratio = dpr > 0 ? dpr : 1.0;
  QImage image(size * ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(fill);
  return image;
}

// A length in twips as quarters of a device pixel; a value that is not finite counts as 0.
std::int64_t Quarters(double twips, qreal dpr) {
  // 15 twips at ratio 1 give 4. The clamp keeps the result within the range of a 64-bit integer.
  const double q = twips / kTwipsPerPixel * dpr * 4;
  return std::isfinite(q) ? std::llround(std::clamp(q, -1e15, 1e15)) : 0;
}

void StartKey(std::vector<std::int64_t>& key, const QSize& size, qreal dpr) {
  key.push_back(size.width());
  key.push_back(size.height());
  key.push_back(std::llround(dpr * 100));
}

}  // namespace

QImage HalfSkyImage(const QSize& size, qreal dpr, std::uint32_t background, std::span<const sky::SkyDot> dots) {
  QImage image = Blank(size, dpr, platform::VbColor(background));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(1 / kTwipsPerPixel, 1 / kTwipsPerPixel);
  p.setPen(Qt::NoPen);
  // The outline as a disc of the colour out to the pen's outer edge with the black fill inside
  // its inner edge, so that a mark smaller than its pen is a solid dot, as the desktop draws it.
  const double halfPen = kMarkPenPixels * kTwipsPerPixel / 2;
  for (const sky::SkyDot& d : dots) {
    if (!std::isfinite(d.at.x) || !std::isfinite(d.at.y) || !std::isfinite(d.style.radius)) continue;
    const QPointF centre(d.at.x, d.at.y);
    const double outer = d.style.radius + halfPen;
    // Half the pen is 22.5 twips: a radius of 60 gives a disc of 82.5 with a black core of 37.5,
    // while a radius of 15 gives −7.5 and so no core.
    const double inner = d.style.radius - halfPen;
    p.setBrush(platform::VbColor(d.style.colour));
    p.drawEllipse(centre, outer, outer);
    if (inner > 0) {
      p.setBrush(Qt::black);
      p.drawEllipse(centre, inner, inner);
    }
  }
  return image;
}

std::vector<std::int64_t> HalfSkyKey(const QSize& size, qreal dpr, std::uint32_t background,
                                     std::span<const sky::SkyDot> dots) {
  std::vector<std::int64_t> key;
  // Three numbers from StartKey, the background, and four for each dot. The dots keep their order,
  // since it decides which covers which.
  key.reserve(4 + 4 * dots.size());
  StartKey(key, size, dpr);
  key.push_back(background);
  for (const sky::SkyDot& d : dots) {
    key.push_back(Quarters(d.at.x, dpr));
    key.push_back(Quarters(d.at.y, dpr));
    key.push_back(Quarters(d.style.radius, dpr));
    key.push_back(d.style.colour);
  }
  return key;
}

QImage PlanetDiscImage(const QSize& size, qreal dpr, const sky::PlanetDisc& disc) {
  QImage image = Blank(size, dpr, Qt::black);
  if (!std::isfinite(disc.radius)) return image;
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(1 / kTwipsPerPixel, 1 / kTwipsPerPixel);
  // The painter's unit is a twip here, so this width makes one logical pixel.
  p.setPen(QPen(platform::VbColor(disc.outline), kTwipsPerPixel));
  p.setBrush(platform::VbColor(disc.fill));
  p.drawEllipse(QPointF(sky::kDiscCentre.x, sky::kDiscCentre.y), disc.radius, disc.radius);
  return image;
}

std::vector<std::int64_t> PlanetDiscKey(const QSize& size, qreal dpr, const sky::PlanetDisc& disc) {
  std::vector<std::int64_t> key;
  StartKey(key, size, dpr);
  key.push_back(Quarters(disc.radius, dpr));
  key.push_back(disc.outline);
  key.push_back(disc.fill);
  return key;
}

double StoredMoonElongation(int picture) {
  if (picture == kFirstStoredMoon) return 0;  // new
  if (picture == 24) return 180;              // full
  for (const sky::PhaseBand& b : sky::kSkyPhaseBands)
    if (b.picture == picture) return (b.from + b.to) / 2;
  // A number that no band carries falls back to the new moon's elongation.
  return 0;
}

QImage StoredMoonImage(int picture, qreal dpr) {
  if (picture < kFirstStoredMoon || picture > kLastStoredMoon) return {};
  QImage image = Blank(kStoredMoonSize, dpr, Qt::black);
  QPainter p(&image);
  pictures::DrawMoon(p, QRectF(QPointF(0, 0), QSizeF(kStoredMoonSize)), StoredMoonElongation(picture));
  return image;
}

}  // namespace vovi
