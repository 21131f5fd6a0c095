/*
 * Tests how a file extension leads to the command of its default application, and how that command
 * is split into arguments and started. The XdgSandbox fixture points the XDG variables at a
 * temporary folder; its tests write desktop entries and association lists there, then query
 * AssociatedCommand, AssociatedLaunch, StartAssociated or RegQueryString. TrimAtNul and
 * ParseExecLine work on plain text and are tested without the fixture.
 */
#include "platform/association.h"

#include "testsupport/testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

namespace platform {

// GoogleTest finds this through the namespace of LaunchCommand, so it has to stay outside the
// unnamed namespace. Brackets around each part show where arguments begin and end: program viewer
// with the one argument "a b" prints as [viewer] [a b].
void PrintTo(const LaunchCommand& c, std::ostream* os) {
  *os << '[' << c.program.toStdString();
  for (const QString& a : c.arguments) *os << "] [" << a.toStdString();
  *os << ']';
}

namespace {

// A desktop of its own: the XDG folders point into a temporary folder that holds the
// mimeapps.list and desktop files a test writes; the MIME database is the system's.
class XdgSandbox : public ::testing::Test {
 protected:
  // SetUp saves and TearDown restores exactly these names. A test that changes another variable
  // has to add it here, or the change leaks into the tests that follow.
  static constexpr const char* kVariables[] = {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME",
                                               "XDG_DATA_DIRS", "XDG_CURRENT_DESKTOP"};

  void SetUp() override {
    ASSERT_TRUE(root.isValid());
    // An unset variable is kept as nullopt, apart from one set to an empty value, so that TearDown
    // can tell which to remove and which to set. This has to run before the qputenv calls below.
    for (const char* v : kVariables) saved.emplace_back(v, qEnvironmentVariableIsSet(v) ? std::optional(qgetenv(v)) : std::nullopt);
    for (const char* d : {"config", "etc-xdg", "data", "share"}) QDir(root.path()).mkpath(d);
    QDir(root.path()).mkpath("data/applications");
    QDir(root.path()).mkpath("share/applications");
    // Qt looks for MIME data in the XDG data folders, which now lie in the sandbox. The link keeps
    // the system's types within reach there; without such a folder on the system no link is made.
    if (QFileInfo(QStringLiteral("/usr/share/mime")).isDir())
      QFile::link(QStringLiteral("/usr/share/mime"), path("share/mime"));
    qputenv("XDG_CONFIG_HOME", path("config").toLocal8Bit());
    qputenv("XDG_CONFIG_DIRS", path("etc-xdg").toLocal8Bit());
    qputenv("XDG_DATA_HOME", path("data").toLocal8Bit());
    qputenv("XDG_DATA_DIRS", path("share").toLocal8Bit());
    // Starts without a current desktop, so that desktop-specific lists play no part unless a test
    // sets one.
    qunsetenv("XDG_CURRENT_DESKTOP");
  }
  void TearDown() override {
    for (const auto& [name, value] : saved) {
      if (value) qputenv(name, *value);
      else qunsetenv(name);
    }
  }

  QString path(const QString& relative) const { return root.filePath(relative); }

  // Creates the parent folders and replaces the whole file, so a table loop can write the same
  // path for case after case. A failed ASSERT leaves only this helper; the calling test is marked
  // as failed but goes on.
  void write(const QString& relative, const QString& text) {
    const QString p = path(relative);
    QDir().mkpath(QFileInfo(p).path());
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.toUtf8());
  }

  // A desktop entry in the user's applications folder (or wherever `relative` says).
  void writeEntry(const QString& relative, const QString& exec, const QString& extra = {}) {
    // Both texts go in with one arg() call, which does not look for place markers inside the
    // inserted text; field codes such as %f in exec pass through unchanged. The extra lines land
    // in the [Desktop Entry] group.
    write(relative, QStringLiteral("[Desktop Entry]\nType=Application\nName=Viewer\nExec=%1\n%2").arg(exec, extra));
  }

  void defaultForHtml(const QString& id, const QString& list = QStringLiteral("config/mimeapps.list")) {
    // Replaces the whole list, so the id given last is the only default left in it.
    write(list, QStringLiteral("[Default Applications]\ntext/html=%1\n").arg(id));
  }

  QTemporaryDir root;
  std::vector<std::pair<const char*, std::optional<QByteArray>>> saved;
};

// The extension is an in-out argument: "html" comes back as ".html", and one that already has its
// dot stays as it is.
TEST_F(XdgSandbox, ExtensionWithOrWithoutItsDot) {
  writeEntry("data/applications/viewer.desktop", "viewer --new-window %u");
  defaultForHtml("viewer.desktop");
  QString bare = "html", dotted = ".html";
  const QString fromBare = AssociatedCommand(bare, "/tmp/a b.html");
  EXPECT_EQ(fromBare, "viewer --new-window /tmp/a b.html");
  EXPECT_EQ(AssociatedCommand(dotted, "/tmp/a b.html"), fromBare);
  EXPECT_EQ(bare, ".html");
  EXPECT_EQ(dotted, ".html");

  QString forLaunch = "html";
  const auto launch = AssociatedLaunch(forLaunch, "/tmp/a b.html");
  ASSERT_TRUE(launch);
  // The text form above leaves the blank in "/tmp/a b.html" unquoted, so it cannot be split back
  // reliably; the launch form keeps the path as one argument.
  EXPECT_EQ(*launch, (LaunchCommand{"viewer", {"--new-window", "/tmp/a b.html"}}));
  EXPECT_EQ(forLaunch, ".html");
}

TEST_F(XdgSandbox, TextFormPutsTheFileInPlaceOfItsFieldCode) {
  struct Case {
    const char* name;
    const char* exec;
    const char* file;
    const char* text;
  };
  // Only the first field code is replaced here: "viewer %U --then %f" with x.html keeps its "%f",
  // whereas ParseExecLine drops further codes. A pair of double quotes ends the text, whether it
  // stands in the line or is left by an empty file, and the blank before it goes too.
  const Case cases[] = {
      {"quoted code, empty file: the program alone", R"(viewer "%f")", "", "viewer"},
      {"quoted code with a file", R"(viewer "%f")", "x.html", R"(viewer "x.html")"},
      {"no code: blank and file appended", "viewer --flag", "x.html", "viewer --flag x.html"},
      {"no code, empty file: trailing blank removed", "viewer --flag", "", "viewer --flag"},
      {"only the first code", "viewer %U --then %f", "x.html", "viewer x.html --then %f"},
      {"a percent sign is no code", "viewer --at=%%f %F", "x.html", "viewer --at=%%f x.html"},
      {"cut before a pair of double quotes", R"(viewer "" --x %f)", "x.html", "viewer"},
      {"string escapes decoded", R"(viewer\s--a %f)", "x.html", "viewer --a x.html"},
  };
  // Each case overwrites the same entry, so an Exec line remembered from the case before would
  // show up as a wrong result.
  for (const Case& c : cases) {
    writeEntry("data/applications/viewer.desktop", c.exec);
    defaultForHtml("viewer.desktop");
    QString extension = ".html";
    EXPECT_EQ(AssociatedCommand(extension, c.file), c.text) << c.name;
  }
}

TEST_F(XdgSandbox, NothingKnownGivesTheEmptyText) {
  writeEntry("data/applications/viewer.desktop", "viewer %f");
  defaultForHtml("viewer.desktop");
  struct Case {
    const char* name;
    const char* extension;
    const char* after;
  };
  // The dot is added even when nothing is found, so an empty extension comes back as ".". For .png
  // the type is known, but only text/html has an application in the sandbox.
  const Case cases[] = {
      {"extension no MIME type has", "qqzzunknownext", ".qqzzunknownext"},
      {"type without an application", ".png", ".png"},
      {"empty extension", "", "."},
      {"a path is no extension", "x/html", ".x/html"},
  };
  for (const Case& c : cases) {
    QString extension = c.extension;
    EXPECT_EQ(AssociatedCommand(extension, "x"), "") << c.name;
    EXPECT_EQ(extension, c.after) << c.name;
    // Set again before each call, because the call before has already put the dot in front.
    extension = c.extension;
    EXPECT_FALSE(AssociatedLaunch(extension, "x")) << c.name;
    extension = c.extension;
    EXPECT_FALSE(StartAssociated(extension, "x")) << c.name;
  }
}

// Two kinds of key are answered: an extension gives its MIME type, and a type followed by
// shell\open\command gives the Exec line with its field code still in it. The path may be split
// between key and subkey at will. A bare type has no value of its own, which reads as nullopt.
TEST_F(XdgSandbox, KeysOfTheAssociationData) {
  writeEntry("data/applications/viewer.desktop", "viewer %f");
  defaultForHtml("viewer.desktop");
  EXPECT_EQ(RegQueryString(RootKey::ClassesRoot, ".html", ""), "text/html");
  EXPECT_EQ(RegQueryString(RootKey::ClassesRoot, "text/html\\shell\\open\\command", ""), "viewer %f");
  EXPECT_EQ(RegQueryString(RootKey::ClassesRoot, "text/html", "shell\\open\\command"), "viewer %f");
  EXPECT_EQ(RegQueryString(RootKey::ClassesRoot, "text/html", ""), std::nullopt);
  EXPECT_EQ(RegQueryString(RootKey::ClassesRoot, ".qqzzunknownext", ""), std::nullopt);
  EXPECT_EQ(RegQueryString(RootKey::ClassesRoot, "image/png\\shell\\open\\command", ""), std::nullopt);
  // The same key that succeeded above finds nothing under a root other than ClassesRoot.
  EXPECT_EQ(RegQueryString(static_cast<RootKey>(0x80000001u), ".html", ""), std::nullopt);
  // No length limit on a value.
  const QString longExec = "viewer --" + QString(400, 'a') + " %f";
  writeEntry("data/applications/viewer.desktop", longExec);
  EXPECT_EQ(RegQueryString(RootKey::ClassesRoot, "text/html\\shell\\open\\command", ""), longExec);
}

// Which application wins, by the freedesktop order of lists and the state of the entries.
TEST_F(XdgSandbox, DefaultApplicationFollowsTheFreedesktopOrder) {
  struct Case {
    const char* name;
    std::map<QString, QString> files;  // relative path -> contents
    const char* desktop;               // XDG_CURRENT_DESKTOP, or nullptr
    const char* command;               // expected open command, "" for none
  };
  // Each entry runs a differently named program, so the command that comes back tells which entry
  // won.
  const QString a = "[Desktop Entry]\nType=Application\nExec=first %f\n";
  const QString b = "[Desktop Entry]\nType=Application\nExec=second %f\n";
  const QString hidden = "[Desktop Entry]\nType=Application\nHidden=true\nExec=hidden %f\n";
  // TryExec names a program that does not exist, which makes the entry count as not installed.
  const QString missingTry = "[Desktop Entry]\nType=Application\nTryExec=/nonexistent/qqzz\nExec=absent %f\n";
  auto defaults = [](const char* ids) { return QStringLiteral("[Default Applications]\ntext/html=%1\n").arg(ids); };
  // Some cases turn on a detail. With "X-Other:LXQt" the first desktop has no list, so the second
  // is tried, its name in lower case: lxqt-mimeapps.list. An entry with Hidden=true in the user's
  // folder masks the system's entry of the same id, so no command is left at all. A removal in the
  // configuration folder also strikes a.desktop from the additions of a lower list, which leaves
  // b.desktop. The id vendor-app.desktop is found as vendor/app.desktop.
  const std::vector<Case> cases = {
      {"user configuration before the data folders",
       {{"data/applications/a.desktop", a}, {"share/applications/b.desktop", b},
        {"config/mimeapps.list", defaults("a.desktop")}, {"share/applications/mimeapps.list", defaults("b.desktop")}},
       nullptr, "first %f"},
      {"system configuration before the user's data folder",
       {{"data/applications/a.desktop", a}, {"data/applications/b.desktop", b},
        {"etc-xdg/mimeapps.list", defaults("b.desktop")}, {"data/applications/mimeapps.list", defaults("a.desktop")}},
       nullptr, "second %f"},
      {"the first installed id of a list",
       {{"data/applications/b.desktop", b}, {"config/mimeapps.list", defaults("gone.desktop;b.desktop;")}},
       nullptr, "second %f"},
      {"nothing installed in one list: the next list",
       {{"share/applications/b.desktop", b}, {"config/mimeapps.list", defaults("gone.desktop")},
        {"share/applications/mimeapps.list", defaults("b.desktop")}},
       nullptr, "second %f"},
      {"desktop-specific list first",
       {{"data/applications/a.desktop", a}, {"data/applications/b.desktop", b},
        {"config/mimeapps.list", defaults("a.desktop")}, {"config/lxqt-mimeapps.list", defaults("b.desktop")}},
       "X-Other:LXQt", "second %f"},
      {"hidden and unrunnable entries are not installed",
       {{"data/applications/h.desktop", hidden}, {"data/applications/t.desktop", missingTry},
        {"data/applications/b.desktop", b}, {"config/mimeapps.list", defaults("h.desktop;t.desktop;b.desktop")}},
       nullptr, "second %f"},
      {"the user's entry hides the system's of the same id",
       {{"data/applications/a.desktop", hidden}, {"share/applications/a.desktop", a},
        {"config/mimeapps.list", defaults("a.desktop")}},
       nullptr, ""},
      {"a dash may stand for a sub-folder",
       {{"share/applications/vendor/app.desktop", b}, {"config/mimeapps.list", defaults("vendor-app.desktop")}},
       nullptr, "second %f"},
      {"added association without a default",
       {{"data/applications/a.desktop", a}, {"data/applications/b.desktop", b},
        {"config/mimeapps.list", "[Removed Associations]\ntext/html=a.desktop\n"},
        {"share/applications/mimeapps.list", "[Added Associations]\ntext/html=a.desktop;b.desktop\n"}},
       nullptr, "second %f"},
      {"the desktop cache last",
       {{"share/applications/b.desktop", b},
        {"share/applications/mimeinfo.cache", "[MIME Cache]\ntext/html=b.desktop;\n"}},
       nullptr, "second %f"},
      {"no list at all", {{"share/applications/b.desktop", b}}, nullptr, ""},
  };
  for (const Case& c : cases) {
    // Clears what the case before wrote; write() creates the folders again as needed. Under share
    // only applications is removed, because the link to the MIME data lies beside it and is made
    // just once, in SetUp.
    QDir(path("config")).removeRecursively();
    QDir(path("etc-xdg")).removeRecursively();
    QDir(path("data")).removeRecursively();
    QDir(path("share/applications")).removeRecursively();
    for (const auto& [file, text] : c.files) write(file, text);
    if (c.desktop) qputenv("XDG_CURRENT_DESKTOP", c.desktop);
    else qunsetenv("XDG_CURRENT_DESKTOP");
    EXPECT_EQ(RegQueryString(RootKey::ClassesRoot, "text/html\\shell\\open\\command", "").value_or("<none>"),
              *c.command ? QString(c.command) : QString("<none>"))
        << c.name;
  }
}

TEST(TrimAtNul, CutsAtTheFirstNul) {
  struct Case {
    const char* name;
    QString text;
    QString trimmed;
  };
  // A QString made from a C string stops at the first NUL, so the NULs have to be added as
  // characters.
  const QChar nul(0);
  const Case cases[] = {
      {"no NUL: unchanged", "text/html ", "text/html "},
      {"starts with NUL: empty", QString(nul) + "abc", ""},
      {"cut at the first of several", QString("ab") + nul + "cd" + nul + "ef", "ab"},
      {"empty", "", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(TrimAtNul(c.text), c.trimmed) << c.name;
}

// Checks the split into program and arguments, where nullopt means that the line yields no
// command: a quote left open, or nothing but blanks.
TEST(ParseExecLine, QuotingAndFieldCodes) {
  struct Case {
    const char* name;
    const char* exec;
    const char* file;
    std::optional<LaunchCommand> command;
  };
  // Supplies the values for %i, %c and %k, in that order.
  const DesktopEntryFields entry{"viewer-icon", "Viewer", "/apps/viewer.desktop"};
  // Whether an argument was written empty matters: "" in the line stays as an empty argument, but
  // "%f" with an empty file disappears. The file is appended only if the line has no file code,
  // and a second code adds nothing: "run %f %u" with f gives just one f. %i becomes two arguments,
  // --icon and the icon's name, while the deprecated %d and %m give none.
  const Case cases[] = {
      {"quoted program and argument with escapes",
       R"("/opt/my app/run" --title "a \"quoted\" \$word\\" %f)", "f.html",
       LaunchCommand{"/opt/my app/run", {"--title", R"(a "quoted" $word\)", "f.html"}}},
      {"blanks in runs separate once", "run   -a    %F", "f", LaunchCommand{"run", {"-a", "f"}}},
      {"list and url codes with empty file give nothing", "run %U -x %F", "", LaunchCommand{"run", {"-x"}}},
      {"quoted code with empty file gives nothing", R"(run "%f")", "", LaunchCommand{"run", {}}},
      {"empty quoted argument stays", R"(run "" %f)", "f", LaunchCommand{"run", {"", "f"}}},
      {"code inside an argument", "run --file=%f", "f g", LaunchCommand{"run", {"--file=f g"}}},
      {"the file only once", "run %f %u", "f", LaunchCommand{"run", {"f"}}},
      {"no code: the file appended", "run -n", "f", LaunchCommand{"run", {"-n", "f"}}},
      {"entry codes, percent and deprecated codes", "run %i %c %k %% %d %m %f", "f",
       LaunchCommand{"run", {"--icon", "viewer-icon", "Viewer", "/apps/viewer.desktop", "%", "f"}}},
      {"unterminated quote", R"(run "open)", "f", std::nullopt},
      {"empty line", "  ", "f", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseExecLine(c.exec, c.file, entry), c.command) << c.name;
}

// A file name reaches the program as one argument, whatever it holds: no shell reads it.
TEST_F(XdgSandbox, StartHandsTheFileOverAsOneArgument) {
  QTemporaryDir bin;
  ASSERT_TRUE(bin.isValid());
  // The blank in the script's name also puts the quoting of the program to the test.
  const QString script = bin.filePath("open it.sh");
  {
    QFile f(script);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Writes its arguments one a line, then moves the file into place when complete.
    f.write(QStringLiteral("#!/bin/sh\nout=\"$1\"; shift\n"
                           "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$out.part\"\n"
                           "mv \"$out.part\" \"$out\"\n")
                .toUtf8());
    // The script has to be closed before it is started: its text must be written out, and Linux
    // refuses to execute a file that is still open for writing.
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  // Blanks, quotes, separators and command substitutions: a shell would split these names or act
  // on them.
  const QStringList names = {"my notes.html", R"(say "hi".html)", "a;b.html", "$(touch pwned).html",
                             "`id` 'x' \\ & | > y.html"};
  for (int i = 0; i < names.size(); ++i) {
    // A new output name for each round, so that the wait below cannot be satisfied by the file of
    // an earlier one.
    const QString out = bin.filePath(QStringLiteral("args%1").arg(i));
    // arg() fills only the numbered markers; %f stays for the code under test. The output path is
    // the script's first argument, which it shifts away before it lists the rest.
    writeEntry("data/applications/viewer.desktop",
               QStringLiteral("\"%1\" \"%2\" --one %f").arg(script, out));
    defaultForHtml("viewer.desktop");
    QString extension = "html";
    ASSERT_TRUE(StartAssociated(extension, names[i])) << names[i].toStdString();
    // The script runs as a process of its own, so its output may appear some time after the start
    // has returned.
    ASSERT_TRUE(testsupport::WaitForFile(out)) << names[i].toStdString();
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << names[i].toStdString();
    // One line for --one and one for the name: "my notes.html" split at its blank would give three
    // lines.
    EXPECT_EQ(QString::fromUtf8(f.readAll()), "--one\n" + names[i] + "\n") << names[i].toStdString();
  }
  // Had a shell read the third-last kind of name, its touch command would have left this file in
  // the working directory.
  EXPECT_FALSE(QFile::exists(QDir::current().filePath("pwned")));
}

}  // namespace
}  // namespace platform
