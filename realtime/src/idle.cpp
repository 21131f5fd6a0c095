/*
 * Computes how a moon disc is lit from the moon's elongation, and reads the coordinates of five
 * listed cities. CircleMoonElongation yields degrees that fit the D of CircleMoonAt, while
 * FiveCityPlace works independently of both.
 */
#include "realtime/idle.h"

#include "engine/timebase.h"
#include "platform/basic.h"
#include "realtime/places.h"

#include <array>
#include <cmath>

namespace orrindel {

double CircleMoonElongation(double moonLongitude, double sunLongitude) {
  const double d = moonLongitude - sunLongitude;
  // Adding one turn makes 10 minus 350 come out as 20; a result within 0 to 360 needs longitudes
  // less than a turn apart.
  if (d < 0) return d + 360;
  if (d > 0) return d;
  return 0;
}

CircleMoon CircleMoonAt(double D, double w) {
  CircleMoon m;
  m.centre = w / 2;
  m.radius = w / 3;
  const double c = std::cos(D * engine::kDeg);
  if (D > 0 && D < 90) {
    m.half = CircleMoon::Half::Right;
    m.ellipseLit = false;
  } else if (D > 90 && D < 180) {
    m.half = CircleMoon::Half::Right;
    m.ellipseLit = true;
  } else if (D > 180 && D < 270) {
    m.half = CircleMoon::Half::Left;
    m.ellipseLit = true;
  } else if (D > 270 && D < 360) {
    m.half = CircleMoon::Half::Left;
    m.ellipseLit = false;
  } else {
    // Exactly 0, 90, 180, 270 or 360, or a value outside that range, keeps CircleMoon's defaults
    // for the half and the ellipse.
    return m;
  }
  m.ellipse = true;
  m.ellipseHalfWidth = m.radius * std::abs(c);
  return m;
}

std::optional<CityPlace> FiveCityPlace(const QString& name) {
  static const std::array<QString, 5> kCities{QStringLiteral("大阪"), QStringLiteral("奈良"), QStringLiteral("東京"),
                                             QStringLiteral("那覇"), QStringLiteral("札幌")};
  bool known = false;
  for (const QString& city : kCities) known = known || city == name;
  if (!known) return std::nullopt;
  const auto place = FindObservingPlace(name);
  if (!place) return std::nullopt;
  const auto longitude = platform::ReadSingle(QString::fromUtf8(place->longitude));
  const auto latitude = platform::ReadSingle(QString::fromUtf8(place->latitude));
  if (!longitude || !latitude) return std::nullopt;
  return CityPlace{*longitude, *latitude};
}

}  // namespace orrindel
