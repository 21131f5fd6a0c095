#include "platform/app.h"

#include "pictures/programicons.h"
#include "platform/settings.h"
#include "testsupport/testsupport.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QIcon>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWidget>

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
  InitApplication(QStringLiteral("platform_tests"));
  QApplication::setApplicationName(name);

  const QDialogButtonBox box(QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel);
  EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("キャンセル"));
  EXPECT_EQ(box.button(QDialogButtonBox::Yes)->text(), QStringLiteral("はい(&Y)"));
  EXPECT_EQ(box.button(QDialogButtonBox::No)->text(), QStringLiteral("いいえ(&N)"));
  EXPECT_FALSE(settings::Read(QStringLiteral("keido")).isEmpty()) << "the start also sets up the store";
  EXPECT_TRUE(LoadQtTranslations()) << "installed already";
}

// The program's name gives every window of it the program's icon.
TEST(ApplicationStart, EveryWindowCarriesTheProgramsIcon) {
  testsupport::TempSettings store;
  const QString name = QApplication::applicationName();
  InitApplication(QStringLiteral("brenthaw"));
  QApplication::setApplicationName(name);
  const QWidget window;
  EXPECT_EQ(window.windowIcon().pixmap(QSize(32, 32), 1.0).toImage(),
            pictures::ProgramIconImage(QStringLiteral("brenthaw"), 32, 1));
  QApplication::setWindowIcon(QIcon());
}

}  // namespace
}  // namespace platform
