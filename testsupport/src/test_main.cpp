// The main of every test program: Qt on the offscreen platform, the suite's style and
// fonts, a settings store and a data folder in temporary folders, and recorders so that
// no test ever shows a message box, starts a program, opens a browser or writes to the
// user's data folder.

#include "testsupport/testsupport.h"

#include "platform/app.h"
#include "platform/settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <gtest/gtest.h>

namespace testsupport {
RecordingMessages& testWideMessages();
RecordingDesktop& testWideDesktop();
}  // namespace testsupport

int main(int argc, char** argv) {
  // Two screens, the second of a high device pixel ratio (testsupport.h).
  QTemporaryFile screens(QDir::tempPath() + QStringLiteral("/screens-XXXXXX.json"));
  if (!screens.open() || screens.write(testsupport::ScreensConfiguration()) < 0 || !screens.flush()) return 2;
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens.fileName()));
  qunsetenv("VORNLEAF_WINDOW_STATE");
  ::testing::InitGoogleTest(&argc, argv);
  const platform::Application app(argc, argv);
  QTemporaryDir settingsDir;
  platform::settings::UseFolder(settingsDir.path());
  testsupport::TempDataFolder dataFolder;
  platform::SetMessageSink(&testsupport::testWideMessages());
  platform::SetDesktop(&testsupport::testWideDesktop());
  return RUN_ALL_TESTS();
}
