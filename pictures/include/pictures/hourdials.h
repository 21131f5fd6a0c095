#pragma once

// The dials of the double-hour clocks: 350 x 500 pictures behind a 24-hour hand whose centre
// lies at (2600, 3580) twips of the window (173.3, 238.7 pixels). A ring of the twelve
// branches, 午 at the top, 子 at the bottom, 卯 on the left and 酉 on the right, its day half
// (卯 through 午 to 酉) light and its night half dark, reaches a little beyond the hand's
// 1650 twips; each design fills the inside and the outside of the ring with its own subject,
// puts its title at the top right and a small green arrow of the hand's turning at the
// bottom right, on black.

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>

class QPainter;

namespace pictures {

inline constexpr QSize kHourDialSize{350, 500};
inline constexpr QPointF kHourDialCentre{2600.0 / 15, 3580.0 / 15};

enum class HourDial {
  // The twelve double hours: the organs of their meridians inside the ring, their old names
  // outside; titled 十二時辰 (the picture file), 子午流注 納干法 (the stem-based program's
  // window) or 子午流注 納支法 (the branch-based chart's window).
  kDoubleHours,
  kStemMethod,
  kBranchMethod,
  // 子午流注: the meridian of each double hour, by hand or foot, yin or yang, and organ,
  // coloured by its phase, with the clock hours of each double hour.
  kMeridianFlow,
  // 後天易図: the eight trigrams in the later-heaven order round the centre, 離 above and 坎
  // below, with the numbers of the nine palaces.
  kLaterHeaven,
  // 十二藏気: the organ of each double hour on the field of its phase, yin organs and yang
  // ones told apart.
  kOrganQi,
};

// Draws the dial filling box (scaled from 350 x 500).
void DrawHourDial(QPainter& painter, const QRectF& box, HourDial dial);
// The dial at 350 x 500 device-independent pixels, drawn at the device pixel ratio.
QImage HourDialPicture(HourDial dial, qreal devicePixelRatio = 1.0);

}  // namespace pictures
