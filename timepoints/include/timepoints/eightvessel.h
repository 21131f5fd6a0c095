#pragma once

// The eight extraordinary vessels and the two ways of choosing the one that opens
// at a double hour: by the numbers of the day's and the hour's stem and branch, and
// by the hour's stem alone.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace timepoints {

// In the order of the vessels' name pictures on the point table window.
enum class EightVessel : std::uint8_t { Du, Ren, YangWei, YinWei, YangQiao, YinQiao, Chong, Dai };
inline constexpr int kEightVesselCount = 8;

// The vessel's name, e.g. "督脈" (the text its name picture shows); empty for a value
// that is none of the eight.
std::string VesselName(EightVessel vessel);
// The point that opens the vessel, e.g. "後谿"; empty for a value that is none of the eight.
std::string VesselOpeningPoint(EightVessel vessel);

// The four numbers of the numbers method, each by the text in its place (a day's stem,
// a day's branch, an hour's stem, an hour's branch), and the divisor by the day's stem:
// 9 on 甲丙戊庚壬 days, 6 on 乙丁己辛癸 days. Empty for a text that is not such a name.
std::optional<int> DayStemNumber(std::string_view dayStem);
std::optional<int> DayBranchNumber(std::string_view dayBranch);
std::optional<int> HourStemNumber(std::string_view hourStem);
std::optional<int> HourBranchNumber(std::string_view hourBranch);
std::optional<int> EightMethodDivisor(std::string_view dayStem);

// The numbers method: the four numbers of day stem, day branch, hour stem and hour
// branch added (the sum), and the sum's remainder by 9 on 甲丙戊庚壬 days or by 6 on
// 乙丁己辛癸 days. Each is empty when any text is not one of the ten stems or twelve
// branches in its place, so the two are there together and the divisor is never missing.
std::optional<int> EightMethodSum(std::string_view dayStem, std::string_view dayBranch, std::string_view hourStem,
                                  std::string_view hourBranch);
std::optional<int> EightMethodRemainder(std::string_view dayStem, std::string_view dayBranch,
                                        std::string_view hourStem, std::string_view hourBranch);

// The vessel of a remainder 0 to 8; empty for any other number.
std::optional<EightVessel> RemainderVessel(int remainder);

// The hour-stem method: the vessel of the double hour's stem; empty for a text that
// is not one of the ten stems.
std::optional<EightVessel> HourStemVessel(std::string_view hourStem);

}  // namespace timepoints
