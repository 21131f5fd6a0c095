#pragma once

// plinthor's window: the chart of the nine palaces in the ring of the 64 hexagrams, loaded
// from the program folder, with the sun's hand and longitude, live or from its time pad.

#include "picturechart/picturechart.h"

namespace plinthor {

// The hand reaches the ring of the hexagrams from the chart's centre.
inline constexpr charts::ChartHand kHand{3920, 3890, 3300, 2, 255, 0, 105};

extern const charts::PictureChartLayout kLayout;

class Form1 : public charts::PictureChart {
 public:
  explicit Form1(QWidget* parent = nullptr) : charts::PictureChart(kLayout, parent) {}
};

}  // namespace plinthor
