#include "skycore/phase.h"

namespace sky {
namespace {

std::optional<int> FirstBandHolding(double e) {
  for (const PhaseBand& b : kSkyPhaseBands)
    if (b.from <= e && e <= b.to) return b.picture;
  return std::nullopt;
}

}  // namespace

std::optional<int> SkyPhasePicture(double d) {
  // Two selections, the second winning: d itself, then d + 360. Only d = 0 matches both, and
  // both give the new moon.
  std::optional<int> picture = FirstBandHolding(d);
  if (const std::optional<int> turned = FirstBandHolding(d + 360)) picture = turned;
  return picture;
}

}  // namespace sky
