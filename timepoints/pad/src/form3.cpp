/*
 * Builds the pad's window and keeps moment_ in step with its boxes, leaving the pad's lifetime to
 * Loaded. An edit passes through the row's carry rules first and keepMoment after them, so
 * moment() only hands back what was last kept.
 */
#include "pointpad/form3.h"

#include "platform/look.h"

#include <QCloseEvent>

#include <utility>

namespace pointpad {

namespace {

// Belongs to no pad, so an action set once still runs after the pad has been unloaded and loaded
// again.
std::function<void()>& closeAction() {
  static std::function<void()> action;
  return action;
}

}  // namespace

Form3& Form3::Get() { return Loaded::Get(); }
Form3* Form3::IfLoaded() { return Loaded::IfLoaded(); }

Form3& Form3::Show() {
  Loaded::Show();
  return Loaded::Get();
}

void Form3::Unload() { Loaded::Unload(); }

void Form3::SetCloseAction(std::function<void()> action) { closeAction() = std::move(action); }

Form3::Form3() : QWidget(nullptr) {
  setObjectName(QStringLiteral("Form3"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setWindowTitle(QStringLiteral("タイムパッド"));
  build();
}

Form3::~Form3() { Loaded::Forget(this); }

void Form3::build() {
  const QSize size(platform::Twips(6165), platform::Twips(660));
  setFixedSize(size);
  setGeometry(QRect(QPoint(platform::Twips(255), platform::Twips(540)), size));

  const QColor face = platform::VbColor(platform::kButtonFace);
  buildTimePadRow(this, 120, face);
  Command1 = platform::MakeButton(this, QStringLiteral("Command1"), QStringLiteral("閉じる"), 5445, 150, 630, 345,
                                  font(), face);
  connect(Command1, &QPushButton::clicked, this, &Form3::Command1_Click);

  // After the carry rules, which the fields connected first: the moment is taken once a
  // change and all its carries have ended.
  for (QLineEdit* b : {Text2, Text4, Text5, Text6, Text7})
    connect(b, &QLineEdit::textChanged, this, &Form3::keepMoment);
}

void Form3::Form_Load() {
  const platform::CivilTime now = platform::Clock::now();
  // The seconds are dropped here: a clock at 14:03:27 is kept as 14:03:00.
  moment_ = {now.year, now.month, now.day, now.hour, now.minute, 0, 0};
  fields->fill(moment_);
}

void Form3::keepMoment() {
  if (const auto read = fields->wholeMoment()) moment_ = *read;
}

void Form3::Command1_Click() {
  // Unloading comes first so that the action finds no pad loaded; from here on no member may be
  // touched.
  Unload();
  // A copy: the action may set another one.
  if (const std::function<void()> action = closeAction()) action();
}

void Form3::closeEvent(QCloseEvent* event) {
  event->accept();
  // A pad that Loaded has already let go must not unload whichever pad is loaded now.
  if (Loaded::IfLoaded() == this) Unload();
}

}  // namespace pointpad
