/*
 * Defines the constant layout from which the shared chart window builds plinthor's.
 */
#include "plinthor/form1.h"

namespace plinthor {

const charts::PictureChartLayout kLayout{
    "plinthor", "plinthor　", 7890, 8235, 0x800000, 6990, 105, 0, 420, "plinthor図.bmp", kHand,
    charts::carriers::kPlinthor};

}  // namespace plinthor
