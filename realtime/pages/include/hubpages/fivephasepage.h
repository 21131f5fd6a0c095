#pragma once

// The page "五行図": the five phases on a pentagon with their generating and overcoming
// cycles. The hub shows it from its five-phase figure, the five-movements charts from
// their button "五行図".

#include "hubpages/pagewindow.h"

namespace orrindel {

// Made the first time it is asked for; showing it again while open only brings it forward,
// and a click anywhere on it closes it.
class Form6 : public PageWindow {
  Q_OBJECT
 public:
  static Form6& Get();
  static Form6* IfLoaded();
  // Ends the page's run: the window goes.
  static void EndRun();
  ~Form6() override;

  void Form_Click() override;

 private:
  Form6();
};

}  // namespace orrindel
