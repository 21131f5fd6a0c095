#pragma once

// Helpers of the picture tests: a picture saved as a snapshot for people to look at, and
// colours told apart by their main hue.

#include "testsupport/testsupport.h"

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QString>

#include <algorithm>
#include <string>

inline QString SavePictureSnapshot(const QImage& image, const QString& name) {
  QLabel label;
  label.setPixmap(QPixmap::fromImage(image));
  label.resize(image.size());
  return testsupport::SaveSnapshot(&label, name);
}

// The hue a field colour reads as: "green", "red", "yellow", "blue", "grey", or "other".
inline std::string HueOf(const QColor& c) {
  const int r = c.red(), g = c.green(), b = c.blue();
  if (std::max({r, g, b}) - std::min({r, g, b}) < 24) return "grey";
  if (g > r + 20 && g > b + 20) return "green";
  if (b > r + 20 && b >= g) return "blue";
  if (r > b + 40 && g > b + 40 && std::abs(r - g) < 60) return "yellow";
  if (r > g + 40 && r > b + 40) return "red";
  return "other";
}
