// A helper program of the desktop tests. It starts every program of the suite in one process at one
// moment, each as its main starts it, on whatever desktop its environment makes, and writes what
// every control of their windows draws with: the colours of its palette and its font; then the same
// of a message box, a question, a text box's menu and a tooltip, and of the application. Given
// "bare", it makes a Qt application as the programs made theirs before they kept the desktop's
// colours and fonts out, and writes the application's alone.
//
// One line a control: its name, then "entry=value" fields, all separated by tabs.

#include "brenthaw/form1.h"
#include "dremmock/form10.h"
#include "fivephase/edition.h"
#include "fivephase/form105.h"
#include "grellion2/mainform.h"
#include "halbrin/member.h"
#include "listeditor/form1.h"
#include "listeditor/member.h"
#include "loftmire/form1.h"
#include "moon/form1.h"
#include "moonlive/placedialog.h"
#include "pellidra/form1.h"
#include "platform/app.h"
#include "platform/desktop.h"
#include "platform/look.h"
#include "platform/messages.h"
#include "plinthor/form1.h"
#include "quillane/form20.h"
#include "quorrak/form1.h"
#include "realtime/form100.h"
#include "realtime/mainform.h"
#include "realtime/splash.h"
#include "roze/form2.h"
#include "sarnovek/form1.h"
#include "stavemire/form1.h"
#include "tasquin/form1.h"
#include "testsupport/testsupport.h"
#include "tibbolt/mainform.h"
#include "umberlit/form1.h"
#include "velmora/form1.h"
#include "vovi/mainform.h"
#include "wendrake/form1.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMetaEnum>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace {

QString Fields(const QPalette& palette, const QFont& font) {
  static const QMetaEnum groups = QMetaEnum::fromType<QPalette::ColorGroup>();
  static const QMetaEnum roles = QMetaEnum::fromType<QPalette::ColorRole>();
  QStringList fields;
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
      if (role == QPalette::NoRole) continue;
      fields << QStringLiteral("%1.%2=%3")
                    .arg(QLatin1String(groups.valueToKey(group)), QLatin1String(roles.valueToKey(role)),
                         palette.color(group, static_cast<QPalette::ColorRole>(role)).name(QColor::HexArgb));
    }
  fields << QStringLiteral("font=") + font.toString();
  return fields.join(QLatin1Char('\t'));
}

void Write(const QString& name, const QString& fields) {
  std::fputs(qPrintable(name + QLatin1Char('\t') + fields + QLatin1Char('\n')), stdout);
}

// A control's name within its window: the names of its parents and its own, a control without one
// going by its class and its place among its siblings of that class.
QString Step(const QWidget* w) {
  if (!w->objectName().isEmpty()) return w->objectName();
  int place = 0;
  if (const QObject* parent = w->parent())
    for (const QObject* sibling : parent->children()) {
      if (sibling == w) break;
      if (sibling->metaObject() == w->metaObject()) ++place;
    }
  return QStringLiteral("%1#%2").arg(QLatin1String(w->metaObject()->className())).arg(place);
}

// Every control of the window and the window itself.
void WriteWindow(const QString& name, const QWidget* window) {
  QList<const QWidget*> controls{window};
  for (const QWidget* w : window->findChildren<QWidget*>()) controls << w;
  for (const QWidget* w : controls) {
    QStringList path;
    for (const QWidget* at = w; at && at != window; at = at->parentWidget()) path.prepend(Step(at));
    path.prepend(name);
    Write(path.join(QLatin1Char('/')) + QLatin1Char(' ') + QLatin1String(w->metaObject()->className()),
          Fields(w->palette(), w->font()));
  }
}

std::set<QWidget*> Windows() {
  const QWidgetList all = QApplication::topLevelWidgets();
  return {all.begin(), all.end()};
}

struct Start {
  const char* program;
  std::function<void()> start;  // what its main does, then its first ticks
};

// A program whose main makes its window (and loads it) and shows it; its first tick follows.
template <class Form>
std::function<void()> MadeAndShown(void (Form::*tick)() = nullptr, void (Form::*load)() = nullptr) {
  return [tick, load] {
    auto* w = new Form;
    if (load) (w->*load)();
    platform::ShowStartWindow(w);
    if (tick) (w->*tick)();
  };
}

std::function<void()> ListEditor(const char* program) {
  return [program] { listeditor::Form1::Open(*listeditor::MemberNamed(QString::fromLatin1(program))); };
}

const Start kStarts[] = {
    {"orrindel",
     [] {
       auto* splash = new orrindel::frmSplash;
       splash->Form_Load();
       splash->Timer1_Timer();
       splash->Timer1_Timer();
       orrindel::MainForm& w = orrindel::OpenMainWindow();
       for (int calls = 0; w.Timer4.interval() != 0 && calls < 10000; ++calls) w.Timer4_Timer();
       w.Timer1_Timer();
       orrindel::Form100::Get();  // the settings window
     }},
    {"vovi", MadeAndShown<vovi::北斗日月五星表示>(&vovi::北斗日月五星表示::Timer2_Timer)},
    {"tibbolt",
     [] {
       tibbolt::Form月相& w = tibbolt::Form月相::Open();
       while (w.Timer3.interval() != 0) w.Timer3_Timer();
       w.Timer1_Timer();
       w.Timer4_Timer();
       w.Timer6_Timer();
       w.Timer7_Timer();
       tibbolt::Form100::Get();  // the place dialog
     }},
    {"grellion2",
     [] {
       grellion2::Form1& w = grellion2::Form1::Open();
       w.Timer1_Timer();
       w.Timer12_Timer();
     }},
    {"quorrak", [] { quorrak::Form1::Open().Timer1_Timer(); }},
    {"velmora", MadeAndShown<velmora::Form1>(&velmora::Form1::Timer1_Timer)},
    {"tasquin", MadeAndShown<tasquin::Form1>(&tasquin::Form1::Timer1_Timer)},
    {"sarnovek", MadeAndShown<sarnovek::Form1>(&sarnovek::Form1::Timer1_Timer)},
    {"quillane", MadeAndShown<quillane::Form20>(&quillane::Form20::Timer1_Timer)},
    {"pellidra", MadeAndShown<pellidra::Form1>(&pellidra::Form1::Timer1_Timer)},
    {"stavemire", [] { stavemire::Form1::Open().Timer1_Timer(); }},
    {"wendrake", [] { wendrake::Form1::Open().Timer1_Timer(); }},
    {"dremmock", [] { dremmock::Form10::Open().Timer1_Timer(); }},
    {"roze", [] { roze::Form2::Open().Timer1_Timer(); }},
    {"halvostrand", [] { fivephase::Form105::Open(fivephase::kHalvostrand).Timer1_Timer(); }},
    {"mirrowen", [] { fivephase::Form105::Open(fivephase::kMirrowen).Timer1_Timer(); }},
    {"brenthaw", MadeAndShown<brenthaw::Form1>(&brenthaw::Form1::Timer1_Timer, &brenthaw::Form1::Form_Load)},
    {"plinthor", MadeAndShown<plinthor::Form1>(&plinthor::Form1::Timer1_Timer, &plinthor::Form1::Form_Load)},
    {"moon", MadeAndShown<moon::Form1>(&moon::Form1::Timer2_Timer)},
    {"loftmire", MadeAndShown<loftmire::Form1>()},
    {"umberlit", MadeAndShown<umberlit::Form1>()},
    {"halbrin", [] { listeditor::Form1::Open(halbrin::Member()); }},
    {"drossel", ListEditor("drossel")},
    {"venwick", ListEditor("venwick")},
    {"pommerel", ListEditor("pommerel")},
    {"strallow", ListEditor("strallow")},
    {"marrowick", ListEditor("marrowick")},
};

// Runs the message box that the call opens, as the desktop's message interface shows it, and writes
// it before it is closed.
void WriteMessageBox(const QString& name, const std::function<void()>& call) {
  auto* watch = new QTimer;
  int tries = 0;
  QObject::connect(watch, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
        watch->stop();
        WriteWindow(name, box);
        box->done(0);
        return;
      }
    if (++tries > 1000) std::abort();  // the box never came
  });
  watch->start(10);
  call();
  delete watch;
}

// The desktop's theme as the environment names it to what the program starts.
void WriteEnvironment() {
  Write(QStringLiteral("environment"),
        QStringLiteral("QT_QPA_PLATFORMTHEME=") + QString::fromLocal8Bit(qgetenv("QT_QPA_PLATFORMTHEME")));
}

int Bare(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setStyle(platform::NewSuiteStyle());
  QApplication::setFont(platform::JapaneseFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));
  QCoreApplication::sendPostedEvents();
  Write(QStringLiteral("application"), Fields(QApplication::palette(), QApplication::font()));
  WriteEnvironment();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && qstrcmp(argv[1], "bare") == 0) {
    const int code = Bare(argc, argv);
    std::fflush(stdout);
    std::_Exit(code);
  }
  platform::Application app(argc, argv);
  const testsupport::TempSettings settings;
  const testsupport::TempProgramFolder programFolder;
  const testsupport::TempDataFolder dataFolder;
  testsupport::RecordingMessages messages;
  testsupport::RecordingDesktop desktop;
  platform::SetMessageSink(&messages);
  platform::SetDesktop(&desktop);
  const testsupport::FixedClock clock({2026, 6, 21, 10, 17, 33, 0});

  for (const Start& s : kStarts) {
    const QString program = QString::fromLatin1(s.program);
    platform::InitApplication(program);
    const std::set<QWidget*> before = Windows();
    s.start();
    // What the event loop runs first once the program enters it: what the desktop's theme posted at
    // the application's making among it.
    QCoreApplication::sendPostedEvents();
    std::vector<QWidget*> opened;
    for (QWidget* w : Windows())
      if (!before.count(w)) opened.push_back(w);
    const auto name = [](const QWidget* w) {
      return QLatin1String(w->metaObject()->className()) + QLatin1Char(':') + w->objectName();
    };
    std::sort(opened.begin(), opened.end(), [&](QWidget* a, QWidget* b) { return name(a) < name(b); });
    for (const QWidget* w : opened) WriteWindow(program + QLatin1Char('/') + name(w), w);
  }

  // Qt's own: a message, a question, the menu of a text box, a tooltip.
  platform::SetMessageSink(nullptr);
  WriteMessageBox(QStringLiteral("qt/message"),
                  [] { platform::ShowMessage(QStringLiteral("設定を保存できませんでした。")); });
  WriteMessageBox(QStringLiteral("qt/question"), [] { platform::AskQuestion(QStringLiteral("記録を削除しますか？")); });
  QWidget* hub = orrindel::MainForm::current();
  const std::unique_ptr<QMenu> menu(hub->findChild<QLineEdit*>()->createStandardContextMenu());
  WriteWindow(QStringLiteral("qt/menu"), menu.get());
  QToolTip::showText(hub->mapToGlobal(QPoint(40, 40)), QStringLiteral("経時変化"), hub);
  for (const QWidget* w : QApplication::topLevelWidgets())
    if (w->inherits("QTipLabel")) WriteWindow(QStringLiteral("qt/tooltip"), w);

  Write(QStringLiteral("application"), Fields(QApplication::palette(), QApplication::font()));
  WriteEnvironment();
  std::fflush(stdout);
  // Nothing is taken down: the process ends here, as a program ends.
  std::_Exit(0);
}
