#include "pictures/windwheel.h"

#include "paint.h"
#include "pictures/palaces.h"
#include "pictures/windpalaces.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace pictures {

namespace {

using namespace paint;
using R = WindWheelRings;

// The field of a palace by the season its 45 days fall in: summer red at the top, autumn
// yellow on the right, winter blue at the bottom, spring green on the left. The inner ring
// takes the full colour, the outer rings paler tints of it.
QColor seasonColour(double from, int tint) {
  static const QColor kSeasons[] = {QColor(0xD8, 0x3A, 0x2A), QColor(0xE0, 0xB0, 0x20), QColor(0x2C, 0x58, 0xB8),
                                    QColor(0x2E, 0x9E, 0x48)};
  // Bands from 45 (summer), 135 (autumn), 225 (winter), 315 (spring).
  const int season = static_cast<int>(std::fmod(from - 45.0 + 360.0, 360.0) / 90.0) % 4;
  const QColor c = kSeasons[season];
  const double keep = tint == 0 ? 1.0 : tint == 1 ? 0.45 : tint == 2 ? 0.3 : 0.18;
  const auto mix = [keep](int v) { return static_cast<int>(std::lround(v * keep + 255 * (1 - keep))); };
  return QColor(mix(c.red()), mix(c.green()), mix(c.blue()));
}

// Text along the circle of that radius, centred on the longitude: in the upper half read
// clockwise with the letters' tops outward, in the lower half read anticlockwise with their
// tops toward the centre, so that every line reads from left to right.
void ArcText(QPainter& p, double radius, double longitude, const QString& text) {
  const QFontMetricsF metrics(p.font());
  const bool upper = std::sin(longitude * kPi / 180.0) > 1e-9;
  const double width = metrics.horizontalAdvance(text);
  double along = -width / 2;
  for (const QChar ch : text) {
    const double advance = metrics.horizontalAdvance(ch);
    const double offset = (along + advance / 2) / radius * 180.0 / kPi;
    const double at = upper ? longitude + offset : longitude - offset;
    p.save();
    FaceOutward(p, kWindWheelCentre, at);
    if (!upper) p.rotate(180);
    // After FaceOutward the point at the radius lies straight up (or down, turned).
    const double y = upper ? -radius : radius;
    p.drawText(QRectF(-advance, y - metrics.height() / 2, 2 * advance, metrics.height()), Qt::AlignCenter, ch);
    p.restore();
    along += advance;
  }
}

void ring(QPainter& p, double inner, double outer, int tint) {
  for (const WindPalace& w : WindPalaces()) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(seasonColour(w.longitude, tint));
    p.drawPath(RingSector(kWindWheelCentre, inner, outer, w.longitude, w.longitude + 45.0));
  }
}

}  // namespace

const std::array<WindStrike, 8>& WindStrikes() {
  static const std::array<WindStrike, 8> strikes{{
      {QStringLiteral("北"), QStringLiteral("腎"), QStringLiteral("主寒"), QStringLiteral("骨與肩背之膂筋")},
      {QStringLiteral("北東"), QStringLiteral("大腸"), {}, QStringLiteral("兩脇腋骨下及肢節")},
      {QStringLiteral("東"), QStringLiteral("肝"), QStringLiteral("主湿"), QStringLiteral("筋紐")},
      {QStringLiteral("東南"), QStringLiteral("胃"), QStringLiteral("主體重"), QStringLiteral("肌肉")},
      {QStringLiteral("南"), QStringLiteral("心"), QStringLiteral("主熱"), QStringLiteral("脈")},
      {QStringLiteral("南西"), QStringLiteral("脾"), QStringLiteral("主弱"), QStringLiteral("肌")},
      {QStringLiteral("西"), QStringLiteral("肺"), QStringLiteral("主燥"), QStringLiteral("皮膚")},
      {QStringLiteral("北西"), QStringLiteral("小腸"), {}, QStringLiteral("手太陽")},
  }};
  return strikes;
}

void DrawWindWheel(QPainter& painter, const QRectF& box) {
  QPainter& p = painter;
  p.save();
  ScaleToDesign(p, box, kWindWheelSize, Qt::black);

  ring(p, R::kOrgans, R::kTissues, 3);
  ring(p, R::kWinds, R::kOrgans, 2);
  ring(p, R::kPalaces, R::kWinds, 1);
  ring(p, R::kCentre, R::kPalaces, 0);

  const QFont mincho = PixelFont(QStringLiteral("IPAMincho"), 17, true);
  const QFont windFont = PixelFont(QStringLiteral("IPAMincho"), 16, true);
  const QFont organFont = PixelFont(QStringLiteral("IPAMincho"), 16, true);
  const QFont noteFont = PixelFont(QStringLiteral("IPAPGothic"), 12);
  const QFont tissueFont = PixelFont(QStringLiteral("IPAMincho"), 13, true);
  for (std::size_t k = 0; k < WindPalaces().size(); ++k) {
    const WindPalace& w = WindPalaces()[k];
    const WindStrike& s = WindStrikes()[k];
    const double middle = w.longitude + 22.5;
    p.setPen(Qt::white);
    p.setFont(mincho);
    ArcText(p, (R::kCentre + R::kPalaces) / 2, middle, NinePalaces()[static_cast<std::size_t>(w.number - 1)].name);
    p.setPen(kInk);
    p.setFont(windFont);
    ArcText(p, (R::kPalaces + R::kWinds) / 2, middle, w.wind);
    // The organ on the outer line of its ring, the character it brings under it.
    p.setFont(organFont);
    if (s.character.isEmpty()) {
      ArcText(p, (R::kWinds + R::kOrgans) / 2, middle, s.organ);
    } else {
      const bool upper = std::sin(middle * kPi / 180.0) > 0;
      const double outerLine = R::kOrgans - 12, innerLine = R::kWinds + 11;
      ArcText(p, upper ? outerLine : innerLine, middle, s.organ);
      p.setPen(kRedInk);
      p.setFont(noteFont);
      ArcText(p, upper ? innerLine : outerLine, middle, s.character);
    }
    p.setPen(kInk);
    p.setFont(tissueFont);
    ArcText(p, (R::kOrgans + R::kTissues) / 2, middle, s.tissue);
  }

  // The centre: the middle palace.
  p.setPen(QPen(kInk, 1));
  p.setBrush(Qt::white);
  p.drawEllipse(kWindWheelCentre, R::kCentre, R::kCentre);
  p.setPen(kInk);
  p.setFont(PixelFont(QStringLiteral("IPAMincho"), 15, true));
  CentredText(p, kWindWheelCentre + QPointF(0, -8), NinePalaces()[4].name);
  p.setFont(PixelFont(QStringLiteral("IPAPGothic"), 11));
  CentredText(p, kWindWheelCentre + QPointF(0, 11), QStringLiteral("中央"));

  // The compass outside the wheel, where each palace's band begins.
  p.setPen(QColor(0xF0, 0xF0, 0xF0));
  p.setFont(PixelFont(QStringLiteral("IPAPGothic"), 12, true));
  for (std::size_t k = 0; k < WindPalaces().size(); ++k) {
    const WindPalace& w = WindPalaces()[k];
    const bool diagonal = std::lround(w.longitude) % 90 != 0;
    CentredText(p, AtLongitude(kWindWheelCentre, R::kTissues + (diagonal ? 16 : 11), w.longitude),
                WindStrikes()[k].direction);
  }
  p.restore();
}

QImage WindWheelPicture(const QSize& size) { return Rendered(size, Qt::black, DrawWindWheel); }

}  // namespace pictures
