#pragma once

// The five movements and six qi: the values of a whole qi year, and the host movement, host
// qi and guest qi of the step of the year in force. Every lookup draws its texts from the one
// set of constants below, so that a text produced by one lookup compares equal in another.

#include <array>
#include <string>
#include <string_view>

namespace engine {

// The six qi.
inline constexpr std::string_view kJueYinWindWood = "厥陰風木";
inline constexpr std::string_view kShaoYinSovereignFire = "少陰君火";
inline constexpr std::string_view kShaoYangMinisterialFire = "少陽相火";
inline constexpr std::string_view kTaiYinDampEarth = "太陰湿土";
inline constexpr std::string_view kYangMingDryMetal = "陽明燥金";
inline constexpr std::string_view kTaiYangColdWater = "太陽寒水";

// The five movements.
inline constexpr std::string_view kWoodMovement = "木運";
inline constexpr std::string_view kFireMovement = "火運";
inline constexpr std::string_view kEarthMovement = "土運";
inline constexpr std::string_view kMetalMovement = "金運";
inline constexpr std::string_view kWaterMovement = "水運";

// The annual movements: a movement in excess (太過) or deficiency (不及).
inline constexpr std::string_view kWoodExcess = "木運太過";
inline constexpr std::string_view kWoodDeficiency = "木運不及";
inline constexpr std::string_view kFireExcess = "火運太過";
inline constexpr std::string_view kFireDeficiency = "火運不及";
inline constexpr std::string_view kEarthExcess = "土運太過";
inline constexpr std::string_view kEarthDeficiency = "土運不及";
inline constexpr std::string_view kMetalExcess = "金運太過";
inline constexpr std::string_view kMetalDeficiency = "金運不及";
inline constexpr std::string_view kWaterExcess = "水運太過";
inline constexpr std::string_view kWaterDeficiency = "水運不及";

// Relations of the annual movement to the heaven qi. The two texts joining 同天符 and 歳会
// differ in their comma: full-width U+FF0C and ideographic U+3001.
inline constexpr std::string_view kHeavenlyAccord = "天符";
inline constexpr std::string_view kSupremeAccord = "太乙天符";
inline constexpr std::string_view kYearMeeting = "歳会";
inline constexpr std::string_view kSameHeavenlyAccord = "同天符";
inline constexpr std::string_view kSameAccordAndMeetingFullWidthComma = "同天符，歳会";
inline constexpr std::string_view kSameAccordAndMeetingIdeographicComma = "同天符、歳会";
inline constexpr std::string_view kSameYearMeeting = "同歳会";
inline constexpr std::string_view kGeneratingQiLeads = "相生・六気中心";
inline constexpr std::string_view kGeneratingMovementLeads = "相生・五運中心";
inline constexpr std::string_view kOvercomingQiLeads = "相克・六気中心";
inline constexpr std::string_view kOvercomingMovementLeads = "相克・五運中心";

// The five movements in host order, step 1 first.
inline constexpr std::array<std::string_view, 5> kMovementsHostOrder{kWoodMovement, kFireMovement, kEarthMovement,
                                                                     kMetalMovement, kWaterMovement};
// The six qi in host order, step 1 first.
inline constexpr std::array<std::string_view, 6> kQiHostOrder{kJueYinWindWood,   kShaoYinSovereignFire,
                                                              kShaoYangMinisterialFire, kTaiYinDampEarth,
                                                              kYangMingDryMetal, kTaiYangColdWater};
// The six qi in guest order: the host order with its third and fourth entries exchanged.
inline constexpr std::array<std::string_view, 6> kQiGuestOrder{kJueYinWindWood,          kShaoYinSovereignFire,
                                                               kTaiYinDampEarth,         kShaoYangMinisterialFire,
                                                               kYangMingDryMetal,        kTaiYangColdWater};

// Values of a qi year for year index k (k = 4 is 甲子): the annual movement is entry k mod 10,
// the heaven qi entry k mod 6, the earth qi entry k mod 6 of its list.
inline constexpr std::array<std::string_view, 10> kAnnualMovementByYear{
    kMetalExcess, kWaterDeficiency, kWoodExcess,  kFireDeficiency, kEarthExcess,
    kMetalDeficiency, kWaterExcess, kWoodDeficiency, kFireExcess, kEarthDeficiency};
inline constexpr std::array<std::string_view, 6> kHeavenQiByYear{kShaoYangMinisterialFire, kYangMingDryMetal,
                                                                 kTaiYangColdWater,        kJueYinWindWood,
                                                                 kShaoYinSovereignFire,    kTaiYinDampEarth};
inline constexpr std::array<std::string_view, 6> kEarthQiByYear{kJueYinWindWood,   kShaoYinSovereignFire,
                                                                kTaiYinDampEarth,  kShaoYangMinisterialFire,
                                                                kYangMingDryMetal, kTaiYangColdWater};

// Values of the qi year in force, by the year-table row rule (see YearTableIndex) with the start
// of the qi year, oukei, as its boundary. year: the civil year (a negative one replaced by
// (year mod 60) + 60 by the caller); longitude: the sun's apparent longitude of the moment;
// longAtYearStart: the sun's longitude at 00:00 Japan time on the 1 January the caller takes
// as the turn of the civil year. The empty text where no row matches.
std::string AnnualMovement(int year, double longitude, double longAtYearStart, double oukei);
std::string HeavenQiOfYear(int year, double longitude, double longAtYearStart, double oukei);
std::string EarthQiOfYear(int year, double longitude, double longAtYearStart, double oukei);
std::string MovementQiRelation(int year, double longitude, double longAtYearStart, double oukei);

// The movement of the fifth of the qi year in force, counted in steps of 72 degrees from
// oukei. Only the starts 300 and 315 have steps; any other oukei gives the empty text.
std::string HostMovement(double longitude, double oukei);
// The qi of the sixth of the qi year in force, steps of 60 degrees from oukei. oukei is first
// rounded to a 16-bit whole number (halves to even) and stored back into the caller's variable;
// a value outside that range is left as it is and gives the empty text.
std::string HostQi(double longitude, double& oukei);
// The guest qi of the step in force: the guest order walked forward from the entry two places
// before the heaven qi, so that step 3 carries the heaven qi. heavenQi must be one of the six
// qi texts (HeavenQiOfYear of the same moment), else the result is empty.
std::string GuestQi(std::string_view heavenQi, double longitude, double oukei);

}  // namespace engine
