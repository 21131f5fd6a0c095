#include "timepoints/pointtable.h"

#include "engine/dayparts.h"
#include "engine/sexagenary.h"
#include "timepoints/dayhour.h"
#include "timepoints/doublehour.h"
#include "timepoints/stemmethod.h"

namespace timepoints {

PointTableView PointTableFill(const PointTableMoment& moment) {
  PointTableView view;
  view.dateFields = {std::to_string(moment.month), std::to_string(moment.day), std::to_string(moment.hour),
                     std::to_string(moment.minute)};

  // From 23:00 on, everything below is the following civil day's.
  const double jd0 = DoubleHourDay(moment.year, moment.month, moment.day, moment.hour);
  const std::string dayStem = engine::DayStem(jd0);
  const std::string dayBranch = engine::DayBranch(jd0);
  view.dayName = dayStem + dayBranch;
  view.hourName = HourStemBranch(jd0, moment.hour);

  if (const std::optional<int> slot = engine::DoubleHourSlot(moment.hour)) {
    view.markedRow = *slot;
    view.markedBranch = HourBranch(jd0, moment.hour);
  }

  // The days 壬子 and 癸丑 have day-hour pairs of their own in place of their stem's.
  const bool ownPairs = view.dayName == "壬子" || view.dayName == "癸丑";
  const std::string& dayHourKey = ownPairs ? view.dayName : dayStem;

  for (int i = 0; i < kDoubleHourCount; ++i) {
    PointTableRow& row = view.rows[static_cast<std::size_t>(i)];
    const int h = RowHour(i);
    const std::string name = HourStemBranch(jd0, h);
    const std::string hourStem = HourStem(jd0, h);
    row.stemMeridian = StemMethodMeridian(name);
    row.stemPoint = DayStemOpenPoint(dayStem, name);
    row.mainPoint = DayHourMainPoint(dayHourKey, h);
    row.partnerPoint = DayHourPartnerPoint(dayHourKey, h);
    // A day or hour without a name has no remainder, so no division is made without a divisor.
    if (const auto r = EightMethodRemainder(dayStem, dayBranch, hourStem, HourBranch(jd0, h)))
      row.numbersVessel = RemainderVessel(*r);
    row.hourStemVessel = HourStemVessel(hourStem);
    if (row.numbersVessel) row.numbersPoint = VesselOpeningPoint(*row.numbersVessel);
    if (row.hourStemVessel) row.hourStemPoint = VesselOpeningPoint(*row.hourStemVessel);
  }
  return view;
}

}  // namespace timepoints
