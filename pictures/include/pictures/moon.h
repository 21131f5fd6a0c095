#pragma once

// The moon drawn at a given elongation from the sun: a lit disc part bounded by the
// limb and the terminator, the unlit part dim, on any background. Every moon-phase
// picture of the suite comes from here.

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSize>

#include <array>

class QPainter;

namespace pictures {

// Which limb a waxing moon shows lit: on the right as seen from the northern
// hemisphere, on the left from the southern.
enum class LitSide { WaxingOnRight, WaxingOnLeft };

struct MoonLook {
  QColor lit{0xF4, 0xF0, 0xD8};
  QColor unlit{0x26, 0x26, 0x2E};
  QColor background{Qt::black};
  LitSide side = LitSide::WaxingOnRight;
  // The disc's diameter as a share of the picture's smaller side.
  double discShare = 0.84;
};

// Draws the moon at elongation E (degrees, moon minus sun, any value; reduced to
// [0, 360)) inside box, centred, the background filled first.
void DrawMoon(QPainter& painter, const QRectF& box, double elongation, const MoonLook& look = {});
QImage MoonImage(double elongation, const QSize& size, const MoonLook& look = {});

// The illuminated share of the disc (0 new, 1 full) at elongation E.
double LitFraction(double elongation);

// The hub's 51 moon-phase pictures: the elongation shown by each, the middle of its
// band, in the order of the bands (the first is the new moon, the 27th the full moon).
inline constexpr int kHubPhaseCount = 51;
const std::array<double, kHubPhaseCount>& HubPhaseElongations();
// Picture i (0 to 50) of the set; a null image for any other i.
QImage HubPhasePicture(int index, const QSize& size);

}  // namespace pictures
