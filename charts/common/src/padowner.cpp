/*
 * Ties a chart window to its time pad, which is created on first need and forgotten when it
 * closes. An event filter on both windows follows their closing: the owner takes the pad with it,
 * while the pad merely clears the pointer. The pad's own button also returns the chart to real
 * time.
 */
#include "chartcommon/padowner.h"

#include "chartcommon/modebuttons.h"

#include <QEvent>

namespace charts {

PadOwner::PadOwner(QWidget* owner, const PadCarrier& carrier, platform::Timer& realTimer,
                   platform::Timer& lapseTimer)
    : QObject(owner), owner_(owner), carrier_(carrier), realTimer_(realTimer), lapseTimer_(lapseTimer) {
  owner->installEventFilter(this);
}

// The pad is created without a parent, so it has to be deleted here; after a close the pointer is
// null and this does nothing.
PadOwner::~PadOwner() { delete pad_.data(); }

// Null when the carrier names no such button or no child has that name; PaintModeButtons accepts
// both.
QAbstractButton* PadOwner::realTimeButton() const {
  return carrier_.realTimeButton ? owner_->findChild<QAbstractButton*>(QString::fromUtf8(carrier_.realTimeButton))
                                 : nullptr;
}

QAbstractButton* PadOwner::timeLapseButton() const {
  return carrier_.timeLapseButton ? owner_->findChild<QAbstractButton*>(QString::fromUtf8(carrier_.timeLapseButton))
                                  : nullptr;
}

void PadOwner::RealTimeClick() { ChooseRealTime(realTimer_, lapseTimer_, realTimeButton(), timeLapseButton()); }

void PadOwner::TimeLapseClick() {
  TimePad& p = pad();
  p.show();
  p.raise();
  p.activateWindow();
  ChooseTimeLapse(realTimer_, lapseTimer_, realTimeButton(), timeLapseButton());
}

void PadOwner::PadCloseClick() {
  closePad();
  RealTimeClick();
}

TimePad& PadOwner::pad() {
  if (!pad_) {
    pad_ = new TimePad(carrier_);
    pad_->setCloseAction([this] { PadCloseClick(); });
    pad_->installEventFilter(this);
    pad_->Form_Load();
  }
  return *pad_;
}

std::optional<platform::CivilTime> PadOwner::padMoment() {
  // An unreadable entry keeps the last good moment; the result is empty until one has been read.
  if (const auto read = pad().moment()) lastMoment_ = read;
  return lastMoment_;
}

void PadOwner::closePad() {
  if (pad_) pad_->close();
}

bool PadOwner::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Close) {
    if (watched == owner_) closePad();
    // However it closes, the pad deletes itself later: from now on it is gone, and the next
    // read creates a new one.
    else if (pad_ && watched == pad_.data()) pad_ = nullptr;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace charts
