/*
 * Fills the two constant edition tables by position, in the order of the Edition struct's fields,
 * so a field added or moved there must be matched in both lists here.
 */
#include "fivephase/edition.h"

#include "engine/years.h"

namespace fivephase {

const Edition kHalvostrand{
    "halvostrand",
    300,
    engine::YearSexagenaryFromGreatColdStart,
    "大寒起始",
    1200,
    {{{2250, 4185}, {2205, 2970}, {3315, 2460}, {4395, 3000}, {4365, 4215}, {3330, 4665}}},
    {300, true},
    true,
    true,
    true,
};

const Edition kMirrowen{
    "mirrowen",
    315,
    engine::YearSexagenaryFromSpringStart,
    "立春起始",
    1110,
    {{{2130, 3870}, {2400, 2715}, {3750, 2520}, {4515, 3315}, {4170, 4440}, {2970, 4650}}},
    {315, false},
    false,
    false,
    false,
};

}  // namespace fivephase
