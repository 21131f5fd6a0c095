/*
 * Derives one tick's texts from its stem and branch names. The double hour's name gives the
 * meridian, which in turn picks the figure.
 */
#include "sarnovek/display.h"

#include "meridianflow/stemduty.h"
#include "timepoints/meridianflow.h"
#include "timepoints/stemmethod.h"

namespace sarnovek {

Display SarnovekDisplay(const pointframe::TickNames& names) {
  Display d;
  d.dayName = names.dayStem + names.dayBranch;
  d.dayStem = names.dayStem;
  d.hourName = names.hourStemBranch;
  d.meridian = timepoints::StemMethodMeridian(d.hourName);
  d.openPoint = timepoints::DayStemOpenPoint(d.dayStem, d.hourName);
  d.pointPhase = meridianflow::DayStemPointPhase(d.dayStem, d.hourName);
  d.duty = meridianflow::DayStemMeridian(d.dayStem, d.hourName);
  // Needs d.meridian set above; without an hour name the figure stays empty.
  d.figure = timepoints::FlowPlaceOfMeridian(d.meridian);
  return d;
}

}  // namespace sarnovek
