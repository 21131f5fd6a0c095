/*
 * Finds the extraordinary vessel, and its opening point, for a day and hour given as stem and
 * branch texts. There are two independent ways. In the first, EightMethodSum adds four table
 * numbers, EightMethodRemainder divides by the day stem's divisor, and RemainderVessel turns the
 * remainder into a vessel. In the second, HourStemVessel reads the vessel from the hour's stem
 * alone. Either result goes to VesselName or VesselOpeningPoint for its text, and a key without a
 * row gives an empty optional.
 */
#include "timepoints/eightvessel.h"

#include <array>

namespace timepoints {
namespace {

struct VesselRow {
  std::string_view name;
  std::string_view point;
};

// In the order of EightVessel.
constexpr std::array<VesselRow, kEightVesselCount> kVessels = {{
    {"督脈", "後谿"},
    {"任脈", "列缺"},
    {"陽維脈", "外関"},
    {"陰維脈", "内関"},
    {"陽蹻脈", "申脈"},
    {"陰蹻脈", "照海"},
    {"衝脈", "公孫"},
    {"帯脈", "臨泣"},
}};

// One row of the tables read by Lookup. Rows are found by key, so their order carries no meaning
// and equal numbers can stand side by side.
struct Number {
  std::string_view key;
  int value;
};

constexpr Number kDayStemNumbers[] = {
    {"甲", 10}, {"己", 10}, {"乙", 9}, {"庚", 9}, {"丁", 8},
    {"壬", 8},  {"丙", 7},  {"辛", 7}, {"戊", 7}, {"癸", 7},
};

constexpr Number kDayBranchNumbers[] = {
    {"辰", 10}, {"戌", 10}, {"丑", 10}, {"未", 10}, {"申", 9}, {"酉", 9},
    {"寅", 8},  {"卯", 8},  {"巳", 7},  {"午", 7},  {"亥", 7}, {"子", 7},
};

constexpr Number kHourStemNumbers[] = {
    {"甲", 9}, {"己", 9}, {"乙", 8}, {"庚", 8}, {"丙", 7},
    {"辛", 7}, {"丁", 6}, {"壬", 6}, {"戊", 5}, {"癸", 5},
};

constexpr Number kHourBranchNumbers[] = {
    {"子", 9}, {"午", 9}, {"丑", 8}, {"未", 8}, {"寅", 7}, {"申", 7},
    {"卯", 6}, {"酉", 6}, {"辰", 5}, {"戌", 5}, {"巳", 4}, {"亥", 4},
};

// A divisor of 9 leaves remainders 0 to 8 and one of 6 leaves 0 to 5, so on the days with 6 the
// last three entries of kRemainderVessels are not reached.
constexpr Number kDivisors[] = {
    {"甲", 9}, {"丙", 9}, {"戊", 9}, {"庚", 9}, {"壬", 9},
    {"乙", 6}, {"丁", 6}, {"己", 6}, {"辛", 6}, {"癸", 6},
};

// Remainders 0 to 8.
constexpr std::array<EightVessel, 9> kRemainderVessels = {
    EightVessel::Ren,     EightVessel::YangQiao, EightVessel::YinQiao, EightVessel::YangWei, EightVessel::Dai,
    EightVessel::YinQiao, EightVessel::Chong,    EightVessel::Du,      EightVessel::YinWei,
};

struct StemVessel {
  std::string_view stem;
  EightVessel vessel;
};

constexpr StemVessel kHourStemVessels[] = {
    {"甲", EightVessel::Chong},   {"壬", EightVessel::Chong},    {"乙", EightVessel::YangQiao},
    {"癸", EightVessel::YangQiao}, {"丙", EightVessel::YinWei},   {"丁", EightVessel::YinQiao},
    {"戊", EightVessel::Dai},      {"己", EightVessel::Ren},      {"庚", EightVessel::YangWei},
    {"辛", EightVessel::Du},
};

// Compares the whole text, so a two-character name or a trailing blank finds nothing. The table
// size is deduced, which lets tables of ten and twelve rows share this one scan.
template <std::size_t N>
std::optional<int> Lookup(const Number (&table)[N], std::string_view key) {
  for (const Number& n : table)
    if (n.key == key) return n.value;
  return std::nullopt;
}

// A value cast from any other number than the eight has no row.
VesselRow Row(EightVessel vessel) {
  // A negative value becomes a very large index here, so the single comparison below covers both
  // ends of the table.
  const auto index = static_cast<std::size_t>(vessel);
  return index < kVessels.size() ? kVessels[index] : VesselRow{};
}

}  // namespace

std::string VesselName(EightVessel vessel) { return std::string(Row(vessel).name); }

std::string VesselOpeningPoint(EightVessel vessel) { return std::string(Row(vessel).point); }

std::optional<int> DayStemNumber(std::string_view dayStem) { return Lookup(kDayStemNumbers, dayStem); }
std::optional<int> DayBranchNumber(std::string_view dayBranch) { return Lookup(kDayBranchNumbers, dayBranch); }
std::optional<int> HourStemNumber(std::string_view hourStem) { return Lookup(kHourStemNumbers, hourStem); }
std::optional<int> HourBranchNumber(std::string_view hourBranch) { return Lookup(kHourBranchNumbers, hourBranch); }
std::optional<int> EightMethodDivisor(std::string_view dayStem) { return Lookup(kDivisors, dayStem); }

std::optional<int> EightMethodSum(std::string_view dayStem, std::string_view dayBranch, std::string_view hourStem,
                                  std::string_view hourBranch) {
  const auto dayStemNumber = DayStemNumber(dayStem);
  const auto dayBranchNumber = DayBranchNumber(dayBranch);
  const auto hourStemNumber = HourStemNumber(hourStem);
  const auto hourBranchNumber = HourBranchNumber(hourBranch);
  // One missing number voids the whole sum, so a partial sum is never returned. With all four
  // present it lies between 23 (7+7+5+4) and 38 (10+10+9+9).
  if (!dayStemNumber || !dayBranchNumber || !hourStemNumber || !hourBranchNumber) return std::nullopt;
  return *dayStemNumber + *dayBranchNumber + *hourStemNumber + *hourBranchNumber;
}

std::optional<int> EightMethodRemainder(std::string_view dayStem, std::string_view dayBranch,
                                        std::string_view hourStem, std::string_view hourBranch) {
  const auto sum = EightMethodSum(dayStem, dayBranch, hourStem, hourBranch);
  const auto divisor = EightMethodDivisor(dayStem);
  // The divisor hangs on the day's stem alone. For a 戊午 day and 乙卯 hour the sum is 7+7+8+6 = 28,
  // and 28 % 9 = 1, which RemainderVessel reads as YangQiao.
  if (!sum || !divisor) return std::nullopt;
  return *sum % *divisor;
}

std::optional<EightVessel> RemainderVessel(int remainder) {
  // The sign is tested before the cast to an unsigned index, where -1 would turn into a huge
  // number.
  if (remainder < 0 || remainder >= static_cast<int>(kRemainderVessels.size())) return std::nullopt;
  return kRemainderVessels[static_cast<std::size_t>(remainder)];
}

std::optional<EightVessel> HourStemVessel(std::string_view hourStem) {
  for (const StemVessel& row : kHourStemVessels)
    if (row.stem == hourStem) return row.vessel;
  return std::nullopt;
}

}  // namespace timepoints
