#include "platform/multilinebox.h"

#include "platform/look.h"
#include "testsupport/testsupport.h"

#include <QMimeData>
#include <QWidget>

#include <gtest/gtest.h>

namespace platform {
namespace {

// Nothing copied since login hands the box data without a single format; Qt's own paste
// ends the program on it.
TEST(MultiLineBox, PastesPlainTextAndNothingFromDataWithoutText) {
  struct Case {
    const char* name;
    const char* format;  // nullptr: data without a single format
    QByteArray bytes;
    QString text;
  };
  const Case cases[] = {
      {"nothing copied", nullptr, {}, QStringLiteral("晴れ")},
      {"a picture only", "image/png", QByteArray("\x89PNG", 4), QStringLiteral("晴れ")},
      {"an empty text", "text/plain", "", QStringLiteral("晴れ")},
      {"a term", "text/plain", QStringLiteral("春分").toUtf8(), QStringLiteral("晴れ春分")},
  };
  QWidget window;
  MultiLineBox* box = MakeMultiLineBox(&window, QStringLiteral("Text2"), 0, 0, 3270, 2115,
                                       JapaneseFont(QStringLiteral("ＭＳ Ｐゴシック"), 12, true));
  window.show();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    box->setPlainText(QStringLiteral("晴れ"));
    box->moveCursor(QTextCursor::End);
    auto* data = new QMimeData;
    if (c.format) data->setData(QString::fromLatin1(c.format), c.bytes);
    testsupport::Paste(box, data);
    EXPECT_EQ(box->toPlainText(), c.text);
  }
}

}  // namespace
}  // namespace platform
