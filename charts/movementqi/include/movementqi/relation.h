#pragma once

// The relation of the year's movement to its heaven qi as the five-movements chart names it:
// the engine's classes, with the four generating and overcoming classes carrying the name of
// the relation after a full-width blank.

#include <string>
#include <string_view>

namespace movementqi {

inline constexpr std::string_view kSmoothTransformation = "相生・六気中心　順化";  // heaven qi generates movement
inline constexpr std::string_view kHeavenlyPunishment = "相克・六気中心　天刑";    // heaven qi overcomes movement
inline constexpr std::string_view kMinorReversal = "相生・五運中心　小逆";         // movement generates heaven qi
inline constexpr std::string_view kDisharmony = "相克・五運中心　不和";            // movement overcomes heaven qi

// The class of the qi year in force, chosen by the year-table row rule with oukei as the
// boundary (engine::YearTableIndex): the arguments and the choice of the year of
// engine::AnnualMovement. The empty text where no row matches (L = 0, a negative year that is
// not a multiple of 60).
//
// Two years read differently in some bands, as the chart has always shown them: 乙丑 from
// oukei to the equinox of its own civil year ends in one more full-width blank, and 甲辰 in its
// own civil year joins 同天符 and 歳会 by the ideographic comma "、" where the following
// January, before oukei, has the full-width "，".
std::string MovementQiRelationExtended(int year, double longitude, double longAtYearStart, double oukei);

}  // namespace movementqi
