// Every kind of window of the suite, live: a tick that changes nothing repaints nothing, and
// the next tick repaints exactly the controls whose text, colour, picture or place changed.
// The hub's window has a test of its own beside its tick; sarnovek's window is its dial, all
// of it drawn on.

#include "brenthaw/form1.h"
#include "dremmock/form10.h"
#include "fivephase/edition.h"
#include "fivephase/form105.h"
#include "grellion2/mainform.h"
#include "hubpages/fivephasepage.h"
#include "moon/form1.h"
#include "moon/form100.h"
#include "moon/form3.h"
#include "pellidra/form1.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/settings.h"
#include "plinthor/form1.h"
#include "pointpad/form3.h"
#include "quillane/form20.h"
#include "quorrak/form1.h"
#include "roze/form2.h"
#include "stavemire/form1.h"
#include "tasquin/form1.h"
#include "testsupport/testsupport.h"
#include "tibbolt/mainform.h"
#include "velmora/form1.h"
#include "vovi/mainform.h"
#include "wendrake/form1.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

namespace {

using platform::CivilTime;

// A part Qt builds a control of (the page of a several-line box, its scroll bars).
bool QtPart(const QObject* o) {
  for (; o; o = o->parent())
    if (o->objectName().startsWith(QLatin1String("qt_"))) return true;
  return false;
}

// What a control shows, as one text: its text, picture, colours, font and place.
QString Shown(const QWidget* w) {
  QStringList s;
  if (const auto* b = qobject_cast<const QLineEdit*>(w)) s << b->text();
  if (const auto* l = qobject_cast<const QLabel*>(w)) s << l->text();
  if (const auto* p = qobject_cast<const QPlainTextEdit*>(w)) s << p->toPlainText();
  if (const auto* b = qobject_cast<const QAbstractButton*>(w)) s << b->text() << QString::number(b->isChecked());
  if (const auto* c = qobject_cast<const QComboBox*>(w)) s << c->currentText();
  if (const auto* p = qobject_cast<const platform::PictureBox*>(w))
    s << QString::number(p->picture().cacheKey()) << p->printedText() << p->foreColor().name();
  if (const auto* f = qobject_cast<const platform::Frame*>(w))
    s << f->caption() << f->captionColor().name() << QString::number(f->lineCount());
  for (const QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Text,
                                         QPalette::Button, QPalette::ButtonText})
    s << w->palette().color(role).name();
  const QRect g = w->geometry();
  s << w->font().toString() << QStringLiteral("%1,%2 %3x%4").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height())
    << QString::number(w->isVisible());
  return s.join(QLatin1Char('|'));
}

struct Window {
  const char* name;
  CivilTime at;
  std::function<QWidget*()> open;  // made and loaded
  std::function<void(QWidget*)> tick;
  // How far the clock moves for the next tick, and whether anything the window shows
  // changes with it.
  int nextSeconds = 1;
  bool nextChanges = true;
  // A chart surface or dial whose strokes the drawing code repaints itself: what it repaints
  // with them (the window beneath it and whatever lies over it) is left out here.
  const char* drawn = nullptr;
  std::function<void()> close = [] {};
};

template <class W>
std::function<void(QWidget*)> Tick(void (W::*timer)()) {
  return [timer](QWidget* w) { (static_cast<W*>(w)->*timer)(); };
}

class QuietTickTest : public ::testing::Test {
 protected:
  QuietTickTest() { platform::settings::WriteFirstRunDefaults(); }

  // The controls of the window that show on the screen, with what each shows; what the drawn
  // surface repaints with its strokes is left out: the window beneath it, what lies on it and
  // what it shows through.
  static std::map<const QWidget*, QString> Controls(QWidget* window, const QWidget* drawn) {
    const auto inWindow = [window](const QWidget* w) { return QRect(w->mapTo(window, QPoint(0, 0)), w->size()); };
    const auto repaintedWith = [&](const QWidget* w) {
      return w == window || w == drawn || drawn->isAncestorOf(w) ||
             (!w->autoFillBackground() && inWindow(w).intersects(inWindow(drawn)));
    };
    QList<QWidget*> controls = window->findChildren<QWidget*>();
    controls << window;
    std::map<const QWidget*, QString> shown;
    for (const QWidget* w : controls) {
      if (QtPart(w) || w->visibleRegion().isEmpty()) continue;
      if (drawn && repaintedWith(w)) continue;
      shown[w] = Shown(w);
    }
    return shown;
  }
  static QStringList Names(const std::set<const QWidget*>& controls) {
    QStringList names;
    for (const QWidget* w : controls) names << w->objectName() + QLatin1Char(':') + w->metaObject()->className();
    return names;
  }

  // Runs one tick and returns what it painted and what it changed.
  static std::pair<std::set<const QWidget*>, std::set<const QWidget*>> RunTick(const Window& row, QWidget* w,
                                                                                const QWidget* drawn) {
    const auto before = Controls(w, drawn);
    testsupport::PaintCounter counter(w);
    row.tick(w);
    testsupport::ProcessEvents();
    const auto after = Controls(w, drawn);
    std::set<const QWidget*> painted;
    for (const QWidget* c : counter.controls)
      if (after.count(c)) painted.insert(c);
    std::set<const QWidget*> changed;
    for (const auto& [c, shown] : after)
      if (!before.count(c) || before.at(c) != shown) changed.insert(c);
    return {painted, changed};
  }

  testsupport::TempSettings settings_;
  testsupport::TempProgramFolder folder_;
  testsupport::Recorders recorders_;
};

TEST_F(QuietTickTest, ATickRepaintsOnlyWhatItChanged) {
  const auto pointPadAway = [] {
    pointpad::Form3::SetCloseAction(nullptr);
    pointpad::Form3::Unload();
  };
  const Window windows[] = {
      {"quorrak", {2024, 1, 1, 12, 0, 30, 0}, [] { return &quorrak::Form1::Open(); }, Tick(&quorrak::Form1::Timer1_Timer),
       2 * 3600, true, nullptr, pointPadAway},
      {"velmora", {2024, 1, 1, 12, 0, 30, 0}, [] { return new velmora::Form1; }, Tick(&velmora::Form1::Timer1_Timer), 60,
       true, nullptr, pointPadAway},
      {"tasquin", {2024, 1, 1, 12, 0, 30, 0}, [] { return new tasquin::Form1; }, Tick(&tasquin::Form1::Timer1_Timer), 60,
       true, nullptr, pointPadAway},
      {"grellion2", {2024, 6, 14, 12, 0, 0, 0},
       [] {
         auto* w = new grellion2::Form1;
         w->Form_Load();
         return w;
       },
       [](QWidget* w) {
         auto* form = static_cast<grellion2::Form1*>(w);
         form->Timer1_Timer();
         form->Timer12_Timer();
       }},
      {"stavemire", {2024, 6, 21, 12, 0, 0, 0}, [] { return &stavemire::Form1::Open(); },
       Tick(&stavemire::Form1::Timer1_Timer), 1, false},
      {"wendrake", {2024, 4, 4, 9, 0, 0, 0}, [] { return &wendrake::Form1::Open(); }, Tick(&wendrake::Form1::Timer1_Timer)},
      {"dremmock", {2031, 11, 7, 18, 0, 0, 0}, [] { return &dremmock::Form10::Open(); },
       Tick(&dremmock::Form10::Timer1_Timer)},
      {"roze", {2024, 2, 29, 10, 0, 0, 0}, [] { return &roze::Form2::Open(); }, Tick(&roze::Form2::Timer1_Timer), 1, false},
      {"mirrowen", {2024, 5, 6, 14, 30, 0, 0},
       [] {
         auto* w = new fivephase::Form105(fivephase::kMirrowen);
         w->Form_Load();
         return w;
       },
       Tick(&fivephase::Form105::Timer1_Timer), 1, true, nullptr, [] { orrindel::Form6::EndRun(); }},
      {"halvostrand", {2024, 5, 6, 14, 30, 0, 0},
       [] {
         auto* w = new fivephase::Form105(fivephase::kHalvostrand);
         w->Form_Load();
         return w;
       },
       Tick(&fivephase::Form105::Timer1_Timer), 1, true, "Picture1", [] { orrindel::Form6::EndRun(); }},
      {"brenthaw", {2024, 5, 6, 14, 30, 0, 0},
       [] {
         auto* w = new brenthaw::Form1;
         w->Form_Load();
         return w;
       },
       Tick(&brenthaw::Form1::Timer1_Timer), 1, true, "Picture1"},
      {"plinthor", {2024, 5, 6, 14, 30, 0, 0},
       [] {
         auto* w = new plinthor::Form1;
         w->Form_Load();
         return w;
       },
       Tick(&plinthor::Form1::Timer1_Timer), 1, true, "Picture1"},
      {"quillane", {2024, 1, 1, 12, 0, 0, 0}, [] { return new quillane::Form20; }, Tick(&quillane::Form20::Timer1_Timer),
       60, true, "Picture"},
      {"pellidra", {2024, 1, 1, 12, 0, 0, 0}, [] { return new pellidra::Form1; }, Tick(&pellidra::Form1::Timer1_Timer),
       15 * 60, true, "Picture"},
      {"moon", {2024, 6, 14, 12, 0, 30, 0}, [] { return new moon::Form1; }, Tick(&moon::Form1::Timer2_Timer), 60, true,
       nullptr,
       [] {
         moon::Form3::Unload();
         moon::Form100::Unload();
       }},
      {"tibbolt", {2024, 6, 14, 12, 0, 30, 0},
       [] {
         auto* w = new tibbolt::Form月相;
         w->Form_Load();
         while (w->Timer3.interval() != 0) w->Timer3_Timer();  // the moon-age search, to its end
         w->Timer1_Timer();
         w->Timer4_Timer();
         return w;
       },
       [](QWidget* w) {
         auto* form = static_cast<tibbolt::Form月相*>(w);
         form->Timer1_Timer();
         form->Timer6_Timer();
         form->Timer7_Timer();
       }},
      {"vovi", {2024, 6, 14, 12, 0, 30, 0}, [] { return new vovi::北斗日月五星表示; },
       Tick(&vovi::北斗日月五星表示::Timer2_Timer)},
  };
  for (const Window& row : windows) {
    SCOPED_TRACE(row.name);
    const testsupport::FixedClock clock(row.at);
    QPointer<QWidget> w = row.open();
    w->show();
    row.tick(w);
    testsupport::ProcessEvents();
    const QWidget* drawn = row.drawn ? w->findChild<QWidget*>(QString::fromLatin1(row.drawn)) : nullptr;
    ASSERT_EQ(drawn != nullptr, row.drawn != nullptr);

    const auto [paintedAgain, changedAgain] = RunTick(row, w, drawn);
    EXPECT_TRUE(changedAgain.empty()) << Names(changedAgain).join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(paintedAgain.empty()) << Names(paintedAgain).join(QLatin1Char(' ')).toStdString();

    platform::Clock::advance(row.nextSeconds);
    const auto [painted, changed] = RunTick(row, w, drawn);
    EXPECT_EQ(!changed.empty(), row.nextChanges) << Names(changed).join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(Names(painted), Names(changed));

    delete w.data();
    row.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace
