#include "hubpages/fivephasepage.h"

#include "pictures/emblems.h"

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
    instance() = nullptr;
    delete page;
  }
}

Form6::~Form6() {
  if (instance() == this) instance() = nullptr;
}

Form6::Form6() : PageWindow(QStringLiteral("Form6"), QStringLiteral("五行図"), 3600, 3585, false) {
  // Drawn at the screen's pixel ratio, so that the figure stays sharp on a high-density screen.
  const qreal dpr = devicePixelRatioF();
  QPixmap figure = QPixmap::fromImage(pictures::FivePhasePicture(size() * dpr));
  figure.setDevicePixelRatio(dpr);
  setPicture(figure);
}

void Form6::Form_Click() { close(); }

}  // namespace orrindel
