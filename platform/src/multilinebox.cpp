/*
 * Builds a multi-line box that takes in plain text only: the check that offers a paste or drop and
 * the insertion itself share one test, so they agree on what is acceptable.
 */
#include "platform/multilinebox.h"

#include "platform/controls.h"
#include "platform/look.h"

#include <QMimeData>

namespace platform {

namespace {
bool HoldsText(const QMimeData* source) {
  return source && !source->formats().isEmpty() && source->hasText() && !source->text().isEmpty();
}
}  // namespace

bool MultiLineBox::canInsertFromMimeData(const QMimeData* source) const { return HoldsText(source); }

void MultiLineBox::insertFromMimeData(const QMimeData* source) {
  // Insertion tests again for itself, and a read-only box stays unchanged.
  if (isReadOnly() || !HoldsText(source)) return;
  insertPlainText(source->text());
  ensureCursorVisible();
}

MultiLineBox* MakeMultiLineBox(QWidget* parent, const QString& name, int left, int top, int width, int height,
                               const QFont& font) {
  auto* box = new MultiLineBox(parent);
  box->setObjectName(name);
  box->setFont(font);
  SetBackColor(box, Qt::white);
  PlaceTwips(box, left, top, width, height);
  return box;
}

}  // namespace platform
