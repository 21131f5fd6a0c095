// Every window of every program, and Qt's own message boxes, menus and tooltips, look as on a plain
// desktop whatever colour scheme and fonts the desktop sets. Qt takes the desktop's theme from the
// session's environment and configuration as a program makes its application, so each desktop is a
// start of its own: desktopprobe starts every program in a process on an X server of the test's own
// (Xvfb), with a home and configuration folder made for that desktop.

#include "testsupport/testsupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace {

// What a start shows: for every control, its palette's colours and its font, by field.
using Shown = std::map<QString, std::map<QString, QString>>;

// Breeze Dark, as KDE Plasma writes it into ~/.config/kdeglobals, with the fonts Plasma sets.
constexpr char kBreezeDark[] = R"([Colors:Button]
BackgroundAlternate=30,87,116
BackgroundNormal=49,54,59
DecorationFocus=61,174,233
DecorationHover=61,174,233
ForegroundActive=61,174,233
ForegroundInactive=161,169,177
ForegroundLink=29,153,243
ForegroundNegative=218,68,83
ForegroundNeutral=246,116,0
ForegroundNormal=252,252,252
ForegroundPositive=39,174,96
ForegroundVisited=155,89,182

[Colors:Selection]
BackgroundAlternate=30,87,116
BackgroundNormal=61,174,233
DecorationFocus=61,174,233
DecorationHover=61,174,233
ForegroundActive=252,252,252
ForegroundInactive=161,169,177
ForegroundLink=253,188,75
ForegroundNegative=176,55,69
ForegroundNeutral=198,92,0
ForegroundNormal=252,252,252
ForegroundPositive=23,104,57
ForegroundVisited=155,89,182

[Colors:Tooltip]
BackgroundAlternate=42,46,50
BackgroundNormal=49,54,59
ForegroundNormal=252,252,252

[Colors:View]
BackgroundAlternate=35,38,41
BackgroundNormal=27,30,32
DecorationFocus=61,174,233
DecorationHover=61,174,233
ForegroundActive=61,174,233
ForegroundInactive=161,169,177
ForegroundLink=29,153,243
ForegroundNormal=252,252,252
ForegroundVisited=155,89,182

[Colors:Window]
BackgroundAlternate=49,54,59
BackgroundNormal=42,46,50
ForegroundActive=61,174,233
ForegroundInactive=161,169,177
ForegroundLink=29,153,243
ForegroundNormal=252,252,252

[General]
ColorScheme=BreezeDark
fixed=Hack,10,-1,5,50,0,0,0,0,0
font=Noto Sans,10,-1,5,50,0,0,0,0,0
menuFont=Noto Sans,10,-1,5,50,0,0,0,0,0
smallestReadableFont=Noto Sans,8,-1,5,50,0,0,0,0,0
toolBarFont=Noto Sans,10,-1,5,50,0,0,0,0,0
)";

// qt6ct with its "darker" colours and a font of its own, as its settings window writes them.
constexpr char kQt6ct[] = R"([Appearance]
color_scheme_path=/usr/share/qt6ct/colors/darker.conf
custom_palette=true
standard_dialogs=default
style=Fusion

[Fonts]
fixed="DejaVu LGC Sans Mono,12,-1,5,50,0,0,0,0,0"
general="DejaVu LGC Sans,12,-1,5,50,0,0,0,0,0"
)";

bool WriteFile(const QString& path, const char* text) {
  QFile file(path);
  return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) && file.write(text) >= 0;
}

struct Desktop {
  const char* name;
  // Writes the desktop's configuration under the configuration folder and sets its variables.
  std::function<bool(const QString& config, QProcessEnvironment& env)> make;
  // What it changes in a Qt application that takes the desktop's settings.
  bool colours;
  bool font;
};

const Desktop kPlain{"a plain desktop", [](const QString&, QProcessEnvironment&) { return true; }, false, false};

const Desktop kDesktops[] = {
    {"KDE Plasma, Breeze Dark",
     [](const QString& config, QProcessEnvironment& env) {
       env.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("KDE"));
       env.insert(QStringLiteral("KDE_SESSION_VERSION"), QStringLiteral("5"));
       env.insert(QStringLiteral("KDE_FULL_SESSION"), QStringLiteral("true"));
       return WriteFile(config + QStringLiteral("/kdeglobals"), kBreezeDark);
     },
     true, false},
    {"qt6ct, darker, DejaVu LGC Sans 12",
     [](const QString& config, QProcessEnvironment& env) {
       env.insert(QStringLiteral("QT_QPA_PLATFORMTHEME"), QStringLiteral("qt6ct"));
       return WriteFile(config + QStringLiteral("/qt6ct/qt6ct.conf"), kQt6ct);
     },
     true, true},
};

// An X server of the test's own, on the first display free.
class XServer {
 public:
  XServer() {
    process_.setProgram(QStringLiteral("Xvfb"));
    process_.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                           QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                           QStringLiteral("tcp")});
    process_.setStandardErrorFile(QProcess::nullDevice());
    process_.start();
    QByteArray number;
    while (!number.endsWith('\n') && process_.waitForReadyRead(60000)) number += process_.readAllStandardOutput();
    if (number.trimmed().isEmpty()) return;
    display_ = QLatin1Char(':') + QString::fromLatin1(number.trimmed());
  }
  ~XServer() {
    process_.kill();
    process_.waitForFinished();
  }
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;
  // Empty when the server did not start.
  QString display() const { return display_; }

 private:
  QProcess process_;
  QString display_;
};

// A start of the probe on a desktop: bare, a Qt application as the programs made theirs before;
// else every program as its main starts it.
class Start {
 public:
  Start(const XServer& x, const Desktop& desktop, bool bare) : desktop_(desktop.name) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Whatever desktop the tests themselves run on stays out.
    for (const char* name :
         {"XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "KDE_SESSION_VERSION",
          "GNOME_DESKTOP_SESSION_ID", "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "QT_FONT_DPI", "QT_SCALE_FACTOR",
          "QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING", "KDEHOME", "KDEDIRS", "XDG_CONFIG_DIRS",
          "VORNLEAF_WINDOW_STATE", "ORRINDEL_DATA_DIR"})
      env.remove(QString::fromLatin1(name));
    const QString config = home_.path() + QStringLiteral("/.config");
    QDir().mkpath(config);
    QDir().mkpath(home_.path() + QStringLiteral("/runtime"));
    QFile::setPermissions(home_.path() + QStringLiteral("/runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    env.insert(QStringLiteral("HOME"), home_.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home_.path() + QStringLiteral("/runtime"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("DISPLAY"), x.display());
    // The probe ends without taking its windows down.
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
    made_ = desktop.make(config, env);
    process_.setProcessEnvironment(env);
    process_.setProgram(QStringLiteral(DESKTOP_PROBE));
    if (bare) process_.setArguments({QStringLiteral("bare")});
    process_.start();
  }

  // Waits for the probe's end and reads what it wrote; a failure says what went wrong.
  ::testing::AssertionResult Read(Shown& shown) {
    const QString what = QString::fromLatin1(desktop_) + (process_.arguments().isEmpty() ? "" : " (bare)");
    if (!made_) return ::testing::AssertionFailure() << "could not write the configuration of " << what.toStdString();
    // Long enough for the slowest machine to start every program; bounded only so that a probe that
    // hangs fails the test.
    if (!process_.waitForFinished(240000) || process_.exitStatus() != QProcess::NormalExit || process_.exitCode() != 0)
      return ::testing::AssertionFailure() << "the probe failed on " << what.toStdString() << ": "
                                           << process_.readAllStandardError().right(4000).toStdString();
    for (const QByteArray& line : process_.readAllStandardOutput().split('\n')) {
      const QStringList fields = QString::fromUtf8(line).split(QLatin1Char('\t'));
      for (qsizetype i = 1; i < fields.size(); ++i) {
        const qsizetype eq = fields[i].indexOf(QLatin1Char('='));
        shown[fields[0]][fields[i].left(eq)] = fields[i].mid(eq + 1);
      }
    }
    return ::testing::AssertionSuccess();
  }

 private:
  const char* desktop_;
  QTemporaryDir home_;
  bool made_ = false;
  QProcess process_;
};

// The controls that show otherwise than on the plain desktop, the first few, each with what
// differs: its font and its text and back colours first.
QStringList Differences(const Shown& plain, const Shown& desktop) {
  static const QStringList kFirst{QStringLiteral("font"),          QStringLiteral("Active.WindowText"),
                                  QStringLiteral("Active.Window"), QStringLiteral("Active.Text"),
                                  QStringLiteral("Active.Base"),   QStringLiteral("Active.ButtonText"),
                                  QStringLiteral("Active.Button")};
  constexpr int kShown = 25;
  QStringList differences;
  int count = 0;
  for (const auto& [control, fields] : plain) {
    if (control.startsWith(QLatin1String("environment"))) continue;
    const auto there = desktop.find(control);
    QStringList changed;
    if (there == desktop.end()) {
      changed << QStringLiteral("missing");
    } else {
      QStringList order = kFirst;
      for (const auto& [field, value] : fields)
        if (!kFirst.contains(field)) order << field;
      for (const QString& field : order) {
        const QString value = fields.count(field) ? fields.at(field) : QStringLiteral("none");
        const QString other = there->second.count(field) ? there->second.at(field) : QStringLiteral("none");
        if (other != value) changed << field + QLatin1Char(' ') + value + QStringLiteral(" -> ") + other;
      }
    }
    if (changed.isEmpty() || ++count > kShown) continue;
    differences << control + QStringLiteral(": ") + changed.mid(0, 4).join(QStringLiteral(", ")) +
                       (changed.size() > 4 ? QStringLiteral(" and %1 more").arg(changed.size() - 4) : QString());
  }
  for (const auto& [control, fields] : desktop)
    if (!plain.count(control) && ++count <= kShown) differences << control + QStringLiteral(": only there");
  if (count > kShown) differences << QStringLiteral("and %1 controls more").arg(count - kShown);
  return differences;
}

// The programs and Qt's own windows a start writes, by the first step of their names.
std::set<QString> Covered(const Shown& shown) {
  std::set<QString> covered;
  for (const auto& [control, fields] : shown) covered.insert(control.section(QLatin1Char('/'), 0, 0));
  return covered;
}

class DesktopLookTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { x_ = new XServer; }
  static void TearDownTestSuite() {
    delete x_;
    x_ = nullptr;
  }
  void SetUp() override {
    ASSERT_FALSE(x_->display().isEmpty()) << "Xvfb did not start (scripts/setup.sh installs it)";
  }

  static XServer* x_;
};

XServer* DesktopLookTest::x_ = nullptr;

TEST_F(DesktopLookTest, EveryWindowLooksAsOnAPlainDesktop) {
  std::vector<std::unique_ptr<Start>> starts;
  starts.push_back(std::make_unique<Start>(*x_, kPlain, false));
  starts.push_back(std::make_unique<Start>(*x_, kPlain, true));
  for (const Desktop& d : kDesktops) {
    starts.push_back(std::make_unique<Start>(*x_, d, false));
    starts.push_back(std::make_unique<Start>(*x_, d, true));
  }
  Shown plain;
  Shown barePlain;
  ASSERT_TRUE(starts[0]->Read(plain));
  ASSERT_TRUE(starts[1]->Read(barePlain));
  const std::set<QString> programs{"application", "environment", "qt",       "orrindel", "vovi",     "tibbolt",
                                   "grellion2",   "quorrak",     "velmora",  "tasquin",  "sarnovek", "quillane",
                                   "pellidra",    "stavemire",   "wendrake", "dremmock", "roze",     "halvostrand",
                                   "mirrowen",    "brenthaw",    "plinthor", "moon",     "loftmire", "umberlit",
                                   "halbrin",     "drossel",     "venwick",  "pommerel", "strallow", "marrowick"};
  EXPECT_EQ(Covered(plain), programs);

  // On a plain desktop the programs draw in the palette and font that Qt gave them before.
  {
    const auto& was = barePlain.at(QStringLiteral("application"));
    const auto& is = plain.at(QStringLiteral("application"));
    EXPECT_EQ(is.size(), was.size());
    for (const auto& [field, value] : was) EXPECT_EQ(is.at(field), value) << field.toStdString();
  }
  for (const char* window : {"qt/message ", "qt/question ", "qt/menu ", "qt/tooltip ",
                             "orrindel/orrindel::Form100:", "tibbolt/tibbolt::Form100:"})
    EXPECT_TRUE(std::any_of(plain.begin(), plain.end(), [&](const auto& c) {
      return c.first.startsWith(QString::fromUtf8(window));
    })) << window;

  for (std::size_t i = 0; i < std::size(kDesktops); ++i) {
    const Desktop& d = kDesktops[i];
    SCOPED_TRACE(d.name);
    Shown shown;
    Shown bare;
    ASSERT_TRUE(starts[2 + 2 * i]->Read(shown));
    ASSERT_TRUE(starts[3 + 2 * i]->Read(bare));
    // The desktop is made: a Qt application that takes its settings takes its colours and font.
    const auto& barePlainApp = barePlain.at(QStringLiteral("application"));
    const auto& bareApp = bare.at(QStringLiteral("application"));
    EXPECT_EQ(bareApp.at("Active.Window") != barePlainApp.at("Active.Window"), d.colours);
    EXPECT_EQ(bareApp.at("font") != barePlainApp.at("font"), d.font);

    // What the program starts sees the desktop as it is.
    EXPECT_EQ(shown.at(QStringLiteral("environment")), bare.at(QStringLiteral("environment")));

    const QStringList differences = Differences(plain, shown);
    EXPECT_TRUE(differences.isEmpty()) << differences.join(QLatin1Char('\n')).toStdString();
  }
}

}  // namespace
