/*
 * Exercises starting programs, resolving their names, and opening web and help pages. The program
 * folder, the desktop and the message sink are process-wide, so a test sets them before its calls,
 * and those that set a folder clear it again at the end. The program start tests run real scripts
 * and look for the marker file these leave, while the page tests read what recorders captured
 * instead of opening anything.
 */
#include "platform/desktop.h"

#include "testsupport/testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace platform {
namespace {

// Writes an executable script that leaves a marker file when it runs: written aside and
// renamed into place, so that the marker is whole from the moment it exists.
void writeMarkerProgram(const QString& path, const QString& marker) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // arg() puts the marker path in each %1. The script echoes the window state from its
  // environment, so the marker shows both that it ran and which style it was given.
  f.write(QStringLiteral("#!/bin/sh\necho \"$VORNLEAF_WINDOW_STATE\" > '%1.part'\nmv '%1.part' '%1'\n")
              .arg(marker)
              .toUtf8());
  f.close();
  f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Runs the real starter with two folders: own is the program folder, and onPath stands first on
// PATH, where a lookup by search path would find a script at once.
class ProgramStart : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(own.isValid() && onPath.isValid() && markers.isValid());
    SetProgramFolder(own.path());
    SetDesktop(&real);  // the real starter, but messages recorded
    SetMessageSink(&recorded);
    savedPath = qgetenv("PATH");
    qputenv("PATH", (onPath.path() + ":" + QString::fromLocal8Bit(savedPath)).toLocal8Bit());
  }
  void TearDown() override {
    qputenv("PATH", savedPath);
    SetProgramFolder(QString());
  }
  QTemporaryDir own, onPath, markers;
  Desktop real;
  testsupport::RecordingMessages recorded;
  // Declared after real and recorded, so it is destroyed before them, while both still exist.
  testsupport::Recorders restore;  // puts the test-wide recorders back afterwards
  QByteArray savedPath;
};

TEST_F(ProgramStart, NeverFromTheSearchPath) {
  const QString marker = markers.filePath("ran");
  writeMarkerProgram(onPath.filePath("durer"), marker);
  SetMessageSink(&recorded);
  SetDesktop(&real);
  EXPECT_FALSE(StartProgram("durer"));
  EXPECT_FALSE(StartProgram("durer.exe"));
  // Gives a script started by mistake time to leave its marker; checked at once, the marker could
  // be missing merely because the script was still running.
  testsupport::ProcessEvents(300);
  EXPECT_FALSE(QFile::exists(marker));
  ASSERT_EQ(recorded.messages.size(), 2);
  EXPECT_TRUE(recorded.messages[0].contains("durer"));
}

TEST_F(ProgramStart, FromTheOwnFolderWithItsWindowStyle) {
  SetMessageSink(&recorded);
  SetDesktop(&real);
  const QString marker = markers.filePath("ran");
  writeMarkerProgram(own.filePath("vovi"), marker);
  // The file is named plain vovi, so this start also depends on the .EXE ending being dropped in
  // capitals.
  EXPECT_TRUE(StartProgram("vovi.EXE", WindowStyle::Minimized));
  ASSERT_TRUE(testsupport::WaitForFile(marker));
  QFile f(marker);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll().trimmed(), "minimized");
  EXPECT_TRUE(recorded.messages.isEmpty());
}

TEST(ResolveProgram, OnlyBareNamesInTheOwnFolder) {
  QTemporaryDir own;
  SetProgramFolder(own.path());
  QFile f(own.filePath("moon"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  EXPECT_EQ(ResolveProgram("moon"), std::nullopt);  // not executable
  f.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
  EXPECT_TRUE(ResolveProgram("moon").has_value());
  EXPECT_TRUE(ResolveProgram("moon.exe").has_value());
  // A name with a path in it is refused even where the target exists and is executable, as with
  // /bin/sh.
  EXPECT_EQ(ResolveProgram("../moon"), std::nullopt);
  EXPECT_EQ(ResolveProgram("/bin/sh"), std::nullopt);
  EXPECT_EQ(ResolveProgram(""), std::nullopt);
  SetProgramFolder(QString());
}

TEST(WebPages, OnlyHttpAndHttps) {
  testsupport::Recorders r;
  EXPECT_TRUE(OpenWebPage("https://www.jma.go.jp/"));
  EXPECT_TRUE(OpenWebPage("http://example.org/a?b=c"));
  EXPECT_FALSE(OpenWebPage("file:///etc/passwd"));
  EXPECT_FALSE(OpenWebPage("javascript:alert(1)"));
  EXPECT_FALSE(OpenWebPage("ftp://example.org/"));
  EXPECT_FALSE(OpenWebPage(""));
  // Of the six calls two reach the desktop, and the four refused ones, the empty address among
  // them, leave one message each.
  ASSERT_EQ(r.desktop.opened.size(), 2u);
  EXPECT_EQ(r.desktop.opened[0].toString(), "https://www.jma.go.jp/");
  EXPECT_EQ(r.messages.messages.size(), 4);
}

// A refused address is shown in the message, cut after 200 characters (never inside one), so
// that a long setting cannot make the box larger than the screen.
TEST(WebPages, ARefusedAddressIsShownCutShort) {
  // The start is 18 UTF-16 units long, so 182 letters fill the 200 exactly and nothing is cut. In
  // the last case 181 letters make 199 units and the face would take the 200th and 201st, so the
  // cut falls before it and the ellipsis follows 199 units.
  const QString start = QStringLiteral("ftp://example.org/");
  const QString longPath(10000, QLatin1Char('a'));
  const QString face = QString::fromUtf8("\xF0\x9F\x98\x80");  // one character, two UTF-16 units
  const struct {
    const char* name;
    QString address;
    QString shown;
  } cases[] = {
      {"short", start, start},
      {"exactly 200", start + longPath.left(200 - start.size()), start + longPath.left(200 - start.size())},
      {"10 KB", start + longPath, start + longPath.left(200 - start.size()) + QChar(0x2026)},
      {"a character across the cut", start + longPath.left(199 - start.size()) + face + longPath,
       start + longPath.left(199 - start.size()) + QChar(0x2026)},
  };
  for (const auto& c : cases) {
    testsupport::Recorders r;
    EXPECT_FALSE(OpenWebPage(c.address)) << c.name;
    ASSERT_EQ(r.messages.messages.size(), 1) << c.name;
    EXPECT_EQ(r.messages.messages[0],
              QStringLiteral("アドレス「%1」は開けません（http または https のアドレスだけを開きます）。").arg(c.shown))
        << c.name;
  }
}

TEST(HelpPages, FromTheProgramFolderOnly) {
  testsupport::Recorders r;
  QTemporaryDir own;
  SetProgramFolder(own.path());
  QFile f(own.filePath("help.html"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  EXPECT_TRUE(OpenHelpPage("help.html"));
  EXPECT_FALSE(OpenHelpPage("missing.html"));
  ASSERT_EQ(r.desktop.opened.size(), 1u);
  EXPECT_TRUE(r.desktop.opened[0].isLocalFile());
  EXPECT_EQ(r.messages.messages.size(), 1);
  // The temporary folder is deleted when the test ends, so the process-wide setting must not go on
  // naming it.
  SetProgramFolder(QString());
}

}  // namespace
}  // namespace platform
