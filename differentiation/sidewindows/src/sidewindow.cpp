/*
 * Gives the side windows a common frame, font and button style. Each form's constructor calls
 * DressSideWindow on itself first, then makes its buttons with SideButton, which paints them in
 * the same face colour as the window.
 */
#include "sidewindow.h"

#include "platform/controls.h"
#include "platform/look.h"

#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace grellion2 {

namespace {
const QColor kFace = platform::VbColor(platform::kButtonFace);
}  // namespace

void DressSideWindow(QWidget* window, const QString& name, const QString& caption, int width, int height, bool tool) {
  window->setObjectName(name);
  window->setWindowTitle(caption);
  // CustomizeWindowHint switches off the default title bar set, so only the parts listed here
  // appear. The flags are set before the window is shown, since Qt hides a visible window when
  // they change.
  window->setWindowFlags((tool ? Qt::Tool : Qt::Window) | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  platform::FixAndCentre(window, width, height);
  platform::SetBackColor(window, kFace);
}

QFont SideWindowFont(double points, bool bold) {
  return platform::JapaneseFont(QStringLiteral("ＭＳ Ｐゴシック"), points, bold);
}

QPushButton* SideButton(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                        int height, const QFont& font) {
  QPushButton* b = platform::MakeButton(parent, name, caption, left, top, width, height, font, kFace);
  // The room the style leaves for the caption: the button less its bevel and margins.
  QStyleOptionButton option;
  option.initFrom(b);
  const int margins = 2 * (b->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, b) +
                           b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, b));
  // The fitting uses b->width(), which is in pixels like the style's margins; the width parameter
  // is in twips and could not be compared with them.
  b->setFont(platform::FittedFont(font, caption, b->width() - margins));
  return b;
}

}  // namespace grellion2
