#include "platform/app.h"

#include "platform/settings.h"
#include "testsupport/testsupport.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace platform {
namespace {

// Every program starts with Qt's own texts in Japanese; a missing translation file
// leaves the program running with the English ones.
TEST(ApplicationStart, QtsDialogButtonsReadJapanese) {
  QTemporaryDir empty;
  EXPECT_FALSE(LoadQtTranslations(empty.path()));

  testsupport::TempSettings store;
  const QString name = QApplication::applicationName();
  InitApplication(*qApp, QStringLiteral("platform_tests"));
  QApplication::setApplicationName(name);

  const QDialogButtonBox box(QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel);
  EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("キャンセル"));
  EXPECT_EQ(box.button(QDialogButtonBox::Yes)->text(), QStringLiteral("はい(&Y)"));
  EXPECT_EQ(box.button(QDialogButtonBox::No)->text(), QStringLiteral("いいえ(&N)"));
  EXPECT_FALSE(settings::Read(QStringLiteral("keido")).isEmpty()) << "the start also sets up the store";
  EXPECT_TRUE(LoadQtTranslations()) << "installed already";
}

}  // namespace
}  // namespace platform
