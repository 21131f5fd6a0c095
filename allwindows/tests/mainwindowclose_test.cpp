// Every program ends when its main window closes, whatever opens in the same instant. A right
// click queued behind a click on "閉じる" opens a box's context menu just after the window has
// closed; left to Qt's own quit on the last window closed, that menu would keep the program
// running with no window.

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
#include "pellidra/form1.h"
#include "platform/desktop.h"
#include "pointpad/form3.h"
#include "plinthor/form1.h"
#include "quillane/form20.h"
#include "quorrak/form1.h"
#include "realtime/mainform.h"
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

#include <QAbstractScrollArea>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>

#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace {

// A program's name and how its main opens its main window.
struct Program {
  const char* name;
  std::function<QWidget*()> open;
};

void PrintTo(const Program& program, std::ostream* out) { *out << program.name; }

template <typename Form>
QWidget* LoadAndShow() {
  auto* form = new Form;
  form->Form_Load();
  platform::ShowStartWindow(form);
  return form;
}

template <typename Form>
QWidget* Show() {
  auto* form = new Form;
  platform::ShowStartWindow(form);
  return form;
}

QWidget* ListEditor(const char* program) {
  return listeditor::Form1::Open(*listeditor::MemberNamed(QString::fromLatin1(program)));
}

const Program kPrograms[] = {
    {"brenthaw", LoadAndShow<brenthaw::Form1>},
    {"dremmock", [] { return static_cast<QWidget*>(&dremmock::Form10::Open()); }},
    {"loftmire", Show<loftmire::Form1>},
    {"moon", Show<moon::Form1>},
    {"plinthor", LoadAndShow<plinthor::Form1>},
    {"roze", [] { return static_cast<QWidget*>(&roze::Form2::Open()); }},
    {"stavemire", [] { return static_cast<QWidget*>(&stavemire::Form1::Open()); }},
    {"umberlit", Show<umberlit::Form1>},
    {"wendrake", [] { return static_cast<QWidget*>(&wendrake::Form1::Open()); }},
    {"halvostrand", [] { return static_cast<QWidget*>(&fivephase::Form105::Open(fivephase::kHalvostrand)); }},
    {"mirrowen", [] { return static_cast<QWidget*>(&fivephase::Form105::Open(fivephase::kMirrowen)); }},
    {"grellion2", [] { return static_cast<QWidget*>(&grellion2::Form1::Open()); }},
    {"halbrin", [] { return static_cast<QWidget*>(listeditor::Form1::Open(halbrin::Member())); }},
    {"drossel", [] { return ListEditor("drossel"); }},
    {"venwick", [] { return ListEditor("venwick"); }},
    {"pommerel", [] { return ListEditor("pommerel"); }},
    {"strallow", [] { return ListEditor("strallow"); }},
    {"marrowick", [] { return ListEditor("marrowick"); }},
    {"pellidra", Show<pellidra::Form1>},
    {"quillane", Show<quillane::Form20>},
    {"sarnovek", Show<sarnovek::Form1>},
    {"tasquin", Show<tasquin::Form1>},
    {"velmora", Show<velmora::Form1>},
    {"orrindel", [] { return static_cast<QWidget*>(&orrindel::OpenMainWindow()); }},
    {"vovi", Show<vovi::北斗日月五星表示>},
    {"quorrak", [] { return static_cast<QWidget*>(&quorrak::Form1::Open()); }},
    {"tibbolt", [] { return static_cast<QWidget*>(&tibbolt::Form月相::Open()); }},
};

// A box of the window a user can right-click: a text box, else nothing.
QWidget* TextBox(QWidget* window) {
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (!w->isVisible()) continue;
    if (qobject_cast<QLineEdit*>(w)) return w;
    if (qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w))
      return static_cast<QAbstractScrollArea*>(w)->viewport();
  }
  return nullptr;
}

class MainWindowClose : public ::testing::TestWithParam<Program> {
 protected:
  testsupport::Recorders recorders_;
};

TEST_P(MainWindowClose, EndsTheProgramThoughAMenuOpensInTheSameInstant) {
  QPointer<QWidget> window = GetParam().open();
  ASSERT_TRUE(window && window->isVisible());
  QWidget* box = TextBox(window);

  bool menuOpen = false;
  QMetaObject::invokeMethod(
      qApp,
      [&] {
        window->close();
        const QPoint at(2, 2);
        if (box) {
          QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
          QCoreApplication::sendEvent(box, &rightClick);
        } else {
          // A window without a text box: a menu of its own opens in that instant instead.
          auto* menu = new QMenu(window);
          menu->setAttribute(Qt::WA_DeleteOnClose);
          menu->addAction(QStringLiteral("コピー"));
          menu->popup(window->mapToGlobal(at));
        }
        menuOpen = QApplication::activePopupWidget() != nullptr;
      },
      Qt::QueuedConnection);

  // A program left running would never leave its loop: after this many turns of it (counted,
  // not timed) the guard ends the loop with a code of its own, so the test fails, not hangs.
  constexpr int kTurns = 2000;
  constexpr int kStillRunning = 99;
  int turns = 0;
  QTimer guard;
  QObject::connect(&guard, &QTimer::timeout, [&turns] {
    if (++turns == kTurns) QCoreApplication::exit(kStillRunning);
  });
  guard.start(0);

  const int code = QApplication::exec();
  EXPECT_TRUE(menuOpen) << "the context menu did not open";
  EXPECT_EQ(code, 0) << "the program went on running after its main window closed";

  if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  delete window;
  testsupport::ProcessEvents();
}

// quorrak, tibbolt and grellion2 end with their last window: closed by its close box, the main
// window leaves an open pad running, and the program ends when that pad closes, however a menu
// pops up on the way.
TEST(LastWindowClose, ThePadOutlivesTheMainWindowAndItsCloseEndsTheProgram) {
  testsupport::Recorders recorders;
  QPointer<QWidget> window = &quorrak::Form1::Open();
  quorrak::Form1::Open().Command2_Click();
  ASSERT_TRUE(pointpad::Form3::IfLoaded() && pointpad::Form3::IfLoaded()->isVisible());

  bool stillRunning = false;
  QMetaObject::invokeMethod(
      qApp,
      [&] {
        window->close();
        auto* menu = new QMenu;
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->addAction(QStringLiteral("コピー"));
        menu->popup(QPoint(2, 2));
      },
      Qt::QueuedConnection);
  // Some turns later the program still runs for its pad; then the pad's close box ends it.
  constexpr int kTurns = 2000;
  constexpr int kStillRunning = 99;
  int turns = 0;
  QTimer guard;
  QObject::connect(&guard, &QTimer::timeout, [&] {
    ++turns;
    if (turns == 50) {
      stillRunning = true;
      if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
      pointpad::Form3::IfLoaded()->close();
    }
    if (turns == kTurns) QCoreApplication::exit(kStillRunning);
  });
  guard.start(0);

  EXPECT_EQ(QApplication::exec(), 0) << "the program went on running after its last window closed";
  EXPECT_TRUE(stillRunning) << "the program ended while its pad was open";
  delete window;
  pointpad::Form3::Unload();
  testsupport::ProcessEvents();
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, MainWindowClose, ::testing::ValuesIn(kPrograms),
                         [](const ::testing::TestParamInfo<Program>& info) { return std::string(info.param.name); });

}  // namespace
