#pragma once

// What the main window's quiet routines compute: the moon drawn with circles by the
// spare timer, and the observer set from one of five city names.

#include <QString>

#include <optional>

namespace orrindel {

// The moon's elongation from the sun for the circle drawing: M - S, plus 360 when it is
// negative, 0 when the two are equal.
double CircleMoonElongation(double moonLongitude, double sunLongitude);

// The moon drawn with circles in a square picture of side w: a lit half disc and an
// ellipse over it whose vertical semi-axis is the disc's radius. A dark ellipse cuts a
// crescent out of the half; a lit one widens the half past the middle.
struct CircleMoon {
  enum class Half { None, Right, Left };
  Half half = Half::None;
  bool ellipse = false;
  bool ellipseLit = false;
  double centre = 0;           // x and y of the disc's centre, w/2
  double radius = 0;           // w/3
  double ellipseHalfWidth = 0; // r |cos D|
};

// The figure at elongation D (degrees): nothing at 0, 90, 180, 270 and 360 (and outside
// 0 to 360); a half and an ellipse in each quarter between.
CircleMoon CircleMoonAt(double D, double w);

struct CityPlace {
  float longitude = 0;  // degrees east
  float latitude = 0;   // degrees north
};

// The place of 大阪, 奈良, 東京, 那覇 or 札幌 with the settings window's values; nothing
// for any other name.
std::optional<CityPlace> FiveCityPlace(const QString& name);

}  // namespace orrindel
