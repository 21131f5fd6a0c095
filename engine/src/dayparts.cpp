#include "engine/dayparts.h"

#include <cmath>

namespace engine {

int KeOfDay(double t) {
  const double ke = t < 21600 ? std::floor((t + 64800) / 864) : std::floor((t - 21600) / 864);
  return static_cast<int>(ke);
}

}  // namespace engine
