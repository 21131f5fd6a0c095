/*
 * Keeps at most one five-phase page alive through a function-local static pointer: Get fills it,
 * and both EndRun and the destructor empty it.
 */
#include "hubpages/fivephasepage.h"

#include "pictures/emblems.h"
#include "platform/controls.h"

namespace orrindel {

namespace {

Form6*& instance() {
  static Form6* page = nullptr;
  return page;
}

}  // namespace

Form6& Form6::Get() {
  if (!instance()) instance() = new Form6;
  return *instance();
}

Form6* Form6::IfLoaded() { return instance(); }

void Form6::EndRun() {
  if (Form6* page = instance()) {
    // Cleared before the delete, so that nothing run during destruction can reach the dying page
    // through IfLoaded.
    instance() = nullptr;
    delete page;
  }
}

Form6::~Form6() {
  if (instance() == this) instance() = nullptr;
}

Form6::Form6() : PageWindow(QStringLiteral("Form6"), QStringLiteral("五行図"), 3600, 3585, false) {
  setPicture(platform::ScreenPicture(this, size(), pictures::FivePhasePicture));
}

void Form6::Form_Click() { close(); }

}  // namespace orrindel
