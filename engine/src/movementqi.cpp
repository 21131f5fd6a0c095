/*
 * Tells which movement and qi govern a year or a point within it. The year-level functions resolve
 * year, longitude and boundary to a sixty-year index through YearTableIndex and read a table with
 * it. Within the year, the longitude picks a step from bands that begin at 300 or 315 degrees, and
 * that step selects an entry in the host or guest order. When no index or step is found, the
 * result is the empty text.
 */
#include "engine/movementqi.h"

#include <cmath>
#include <cstdint>

#include "engine/years.h"

namespace engine {
namespace {

// The relation of the annual movement to the heaven qi, by year index.
constexpr std::array<std::string_view, 60> kRelationByYear{
    kOvercomingQiLeads, kGeneratingQiLeads, kGeneratingQiLeads, kSameYearMeeting, kGeneratingQiLeads,  // 0-4
    kGeneratingQiLeads, kOvercomingMovementLeads, kYearMeeting, kOvercomingQiLeads, kOvercomingQiLeads,  // 5-9
    kSameHeavenlyAccord, kSameYearMeeting, kSameHeavenlyAccord, kSameYearMeeting, kSameAccordAndMeetingFullWidthComma,  // 10-14
    kOvercomingMovementLeads, kYearMeeting, kOvercomingMovementLeads, kHeavenlyAccord, kGeneratingMovementLeads,  // 15-19
    kGeneratingMovementLeads, kGeneratingMovementLeads, kGeneratingMovementLeads, kGeneratingMovementLeads, kGeneratingQiLeads,  // 20-24
    kSupremeAccord, kHeavenlyAccord, kHeavenlyAccord, kHeavenlyAccord, kSupremeAccord,  // 25-29
    kOvercomingQiLeads, kGeneratingQiLeads, kGeneratingQiLeads, kSameYearMeeting, kGeneratingQiLeads,  // 30-34
    kGeneratingQiLeads, kOvercomingMovementLeads, kOvercomingQiLeads, kOvercomingQiLeads, kOvercomingQiLeads,  // 35-39
    kSameHeavenlyAccord, kSameYearMeeting, kSameHeavenlyAccord, kSameYearMeeting, kSameAccordAndMeetingIdeographicComma,  // 40-44
    kOvercomingMovementLeads, kOvercomingMovementLeads, kOvercomingMovementLeads, kHeavenlyAccord, kGeneratingMovementLeads,  // 45-49
    kGeneratingMovementLeads, kGeneratingMovementLeads, kGeneratingMovementLeads, kGeneratingMovementLeads, kGeneratingQiLeads,  // 50-54
    kHeavenlyAccord, kHeavenlyAccord, kHeavenlyAccord, kSupremeAccord, kSupremeAccord,  // 55-59
};

// value is a plain function pointer, so a lambda passed here cannot capture. It is called only
// with a non-negative index, which spares the tables a check for -1.
std::string YearValue(int year, double longitude, double longAtYearStart, double oukei,
                      std::string_view (*value)(int)) {
  const int k = YearTableIndex(year, longitude, longAtYearStart, oukei);
  if (k < 0) return {};
  return std::string(value(k));
}

struct Band {
  double lower;  // inclusive
  double upper;  // exclusive
  int step;      // counted from 1 at the start of the qi year
};

// Each movement covers 72 degrees. Step 1 crosses 0 and so needs two rows: 60 degrees up to 360
// and 12 more from 0.
constexpr std::array<Band, 6> kMovementBands300{
    {{300, 360, 1}, {0, 12, 1}, {12, 84, 2}, {84, 156, 3}, {156, 228, 4}, {228, 300, 5}}};
constexpr std::array<Band, 6> kMovementBands315{
    {{315, 360, 1}, {0, 27, 1}, {27, 99, 2}, {99, 171, 3}, {171, 243, 4}, {243, 315, 5}}};
constexpr std::array<Band, 6> kQiBands300{
    {{300, 360, 1}, {0, 60, 2}, {60, 120, 3}, {120, 180, 4}, {180, 240, 5}, {240, 300, 6}}};
// Each qi covers 60 degrees. From 315 the first one crosses 0 (45 + 15) and takes two rows; from
// 300 it ends exactly at 360.
constexpr std::array<Band, 7> kQiBands315{
    {{315, 360, 1}, {0, 15, 1}, {15, 75, 2}, {75, 135, 3}, {135, 195, 4}, {195, 255, 5}, {255, 315, 6}}};

// The step whose band holds the longitude, or 0.
template <std::size_t N>
int StepOf(const std::array<Band, N>& bands, double longitude) {
  // Stays 0 when no band matches: a negative longitude, 360 or more, or not a number.
  int step = 0;
  for (const Band& band : bands)
    if (band.lower <= longitude && longitude < band.upper) step = band.step;
  return step;
}

int MovementStep(double longitude, double oukei) {
  // The comparison is exact, so a boundary such as 300.4 has no bands and yields 0.
  if (oukei == 300) return StepOf(kMovementBands300, longitude);
  if (oukei == 315) return StepOf(kMovementBands315, longitude);
  return 0;
}

int QiStep(double longitude, double oukei) {
  if (oukei == 300) return StepOf(kQiBands300, longitude);
  if (oukei == 315) return StepOf(kQiBands315, longitude);
  return 0;
}

}  // namespace

std::string AnnualMovement(int year, double longitude, double longAtYearStart, double oukei) {
  // Indices 14 and 44 both read entry 4 of the ten-year cycle.
  return YearValue(year, longitude, longAtYearStart, oukei, [](int k) { return kAnnualMovementByYear[k % 10]; });
}

std::string HeavenQiOfYear(int year, double longitude, double longAtYearStart, double oukei) {
  return YearValue(year, longitude, longAtYearStart, oukei, [](int k) { return kHeavenQiByYear[k % 6]; });
}

std::string EarthQiOfYear(int year, double longitude, double longAtYearStart, double oukei) {
  return YearValue(year, longitude, longAtYearStart, oukei, [](int k) { return kEarthQiByYear[k % 6]; });
}

std::string MovementQiRelation(int year, double longitude, double longAtYearStart, double oukei) {
  // The relation needs the full index: entries 7 and 37 differ, so it cannot be folded like the
  // other tables.
  return YearValue(year, longitude, longAtYearStart, oukei, [](int k) { return kRelationByYear[k]; });
}

std::string HostMovement(double longitude, double oukei) {
  const int step = MovementStep(longitude, oukei);
  if (step == 0) return {};
  return std::string(kMovementsHostOrder[step - 1]);
}

// oukei is also an output: the caller's variable keeps the rounded value, even when no step is
// found afterwards. 299.6 becomes 300 and works; 314.5 becomes 314 and gives the empty text.
std::string HostQi(double longitude, double& oukei) {
  // Whole-number conversion: nearest, halves to even (the default rounding mode), 16-bit range.
  const double whole = std::nearbyint(oukei);
  // Written as a negated range test so that a value that is not a number is refused too, with
  // oukei left unchanged.
  if (!(whole >= INT16_MIN && whole <= INT16_MAX)) return {};
  oukei = whole;
  const int step = QiStep(longitude, oukei);
  if (step == 0) return {};
  return std::string(kQiHostOrder[step - 1]);
}

// Unlike HostQi, this takes oukei unrounded, so only exactly 300 or 315 gives a result.
std::string GuestQi(std::string_view heavenQi, double longitude, double oukei) {
  int position = -1;
  for (int i = 0; i < 6; ++i)
    if (kQiGuestOrder[i] == heavenQi) position = i;
  if (position < 0) return {};
  const int step = QiStep(longitude, oukei);
  if (step == 0) return {};
  // Step 3 is the year's heaven qi itself, and the other steps count from it. Adding 6 keeps the
  // index non-negative: position 0 at step 1 gives 4.
  return std::string(kQiGuestOrder[(position + step - 3 + 6) % 6]);
}

}  // namespace engine
