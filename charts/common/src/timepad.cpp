/*
 * Builds the small window in which a moment is typed, and passes edits and reads on to its shared
 * time fields. The constructor lays out the row and the close button; Form_Load then fills the
 * fields from the clock, so it has to run before the pad's moment is of use.
 */
#include "chartcommon/timepad.h"

#include "platform/look.h"

#include <QGuiApplication>

#include <utility>

namespace charts {

namespace {

using platform::TimeField;

}  // namespace

TimePad::TimePad(const PadCarrier& carrier, QWidget* parent) : QWidget(parent, Qt::Window), carrier_(carrier) {
  setObjectName(QString::fromUtf8(carrier.padForm));
  setWindowTitle(QString::fromUtf8(carrier.caption));
  // Closing destroys the pad, so it must live on the heap, and its holder must drop the pointer on
  // close.
  setAttribute(Qt::WA_DeleteOnClose);
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint;
  // CustomizeWindowHint turns off the default title bar buttons, so minimising is offered just
  // where it is added here.
  if (!carrier.fixedBorder) flags |= Qt::WindowMinimizeButtonHint;
  setWindowFlags(flags);
  // The client area's top left at (270, 555) twips of the screen.
  setGeometry(QRect(QPoint(platform::Twips(270), platform::Twips(555)), QSize(platform::Twips(6165), platform::Twips(660))));
  setFixedSize(platform::Twips(6165), platform::Twips(660));

  const QColor face = platform::VbColor(platform::kButtonFace);
  platform::SetBackColor(this, face);
  buildTimePadRow(this, 120, face);
  Command1 = platform::MakeButton(this, QStringLiteral("Command1"), QStringLiteral("閉じる"), 5445, 150, 630, 345,
                                  QGuiApplication::font(), face);

  connect(Command1, &QAbstractButton::clicked, this, &TimePad::Command1_Click);
}

void TimePad::Form_Load() {
  fields->fill(platform::Clock::now());
  if (carrier_.paintsCloseButton) closeButtonColour_ = platform::kChosenModeColour;
}

void TimePad::Command1_Click() {
  // The action replaces the plain close, so it has to close the pad itself, as PadOwner's does.
  if (closeAction_) closeAction_();
  else close();
}

void TimePad::Text2_Change() { fields->change(TimeField::Year); }
void TimePad::Text4_Change() { fields->change(TimeField::Month); }
void TimePad::Text5_Change() { fields->change(TimeField::Day); }
void TimePad::Text6_Change() { fields->change(TimeField::Hour); }
void TimePad::Text7_Change() { fields->change(TimeField::Minute); }

std::optional<platform::CivilTime> TimePad::moment() const { return fields->moment(); }

}  // namespace charts
