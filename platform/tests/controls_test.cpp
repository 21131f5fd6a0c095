#include "platform/controls.h"

#include "platform/look.h"

#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A long text written into a narrow box shows its beginning, as a text box shows it, also
// when the program writes the same text again (a tick whose value did not change).
TEST(TextBox, ProgramWritesShowTheTextFromItsFirstCharacter) {
  QWidget window;
  QLineEdit* box = platform::MakeTextBox(&window, QStringLiteral("Text6"), 0, 0, 600, 225,
                                         platform::JapaneseFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));
  window.show();
  const QString longitude = QStringLiteral("46.1790724563921");
  for (int write = 0; write < 3; ++write) {
    box->setText(longitude);
    EXPECT_EQ(box->cursorPosition(), 0) << "write " << write;
  }
  box->setText(QStringLiteral("359.999999999999"));
  EXPECT_EQ(box->cursorPosition(), 0);
}

}  // namespace
