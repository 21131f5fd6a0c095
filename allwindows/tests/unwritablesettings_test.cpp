// A program started where its settings cannot be stored (a read-only home, a full disk, a plain
// file where the settings folder should be) shows what a first start with a writable store
// shows: its first-run place and values, and what it set itself at its start.

#include "dremmock/form10.h"
#include "fivephase/edition.h"
#include "fivephase/form105.h"
#include "hubpages/fivephasepage.h"
#include "moon/form100.h"
#include "moonlive/placedialog.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/settings.h"
#include "realtime/form100.h"
#include "realtime/mainform.h"
#include "sidewindows/form2.h"
#include "testsupport/testsupport.h"
#include "tibbolt/mainform.h"
#include "vovi/mainform.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using platform::CivilTime;

// What every control of the windows shows, as "window/control: text | colours", in the order
// the controls were made.
QStringList Shown(const std::vector<QWidget*>& windows) {
  QStringList shown;
  for (QWidget* window : windows) {
    QList<QWidget*> controls = window->findChildren<QWidget*>();
    controls.prepend(window);
    for (const QWidget* w : controls) {
      if (w->objectName().startsWith(QLatin1String("qt_"))) continue;
      QStringList s;
      if (const auto* b = qobject_cast<const QLineEdit*>(w)) s << b->text() << b->toolTip();
      if (const auto* l = qobject_cast<const QLabel*>(w)) s << l->text();
      if (const auto* p = qobject_cast<const QPlainTextEdit*>(w)) s << p->toPlainText();
      if (const auto* b = qobject_cast<const QAbstractButton*>(w)) s << b->text() << QString::number(b->isChecked());
      if (const auto* c = qobject_cast<const QComboBox*>(w)) s << c->currentText() << QString::number(c->count());
      if (const auto* p = qobject_cast<const platform::PictureBox*>(w)) s << p->printedText();
      if (const auto* f = qobject_cast<const platform::Frame*>(w)) s << f->caption();
      s << w->palette().color(QPalette::Window).name() << w->palette().color(QPalette::Base).name();
      shown << window->objectName() + QLatin1Char('/') + w->objectName() + QStringLiteral(": ") +
                   s.join(QStringLiteral(" | "));
    }
  }
  return shown;
}

struct Program {
  const char* name;
  // Opens the program's windows as its start does and runs their first ticks.
  std::function<std::vector<QWidget*>()> open;
  // Takes them down; given the first of them, the program's main window.
  std::function<void(QWidget*)> close;
};

const auto kDeleteMainWindow = [](QWidget* w) { delete w; };

// One of the two programs of the five-movement chart.
Program FivePhase(const char* name, const fivephase::Edition& edition) {
  return {name,
          [&edition] {
            auto* w = new fivephase::Form105(edition);
            w->Form_Load();
            w->Timer1_Timer();
            return std::vector<QWidget*>{w};
          },
          [](QWidget* w) {
            delete w;
            orrindel::Form6::EndRun();
          }};
}

class UnwritableSettingsTest : public ::testing::Test {
 protected:
  // A program started at one moment on whatever store is in use, as its main starts it.
  static QStringList StartAndRead(const Program& p) {
    const testsupport::FixedClock clock(CivilTime{2026, 6, 21, 10, 17, 33, 0});
    platform::settings::EnsureFirstRun();
    const std::vector<QWidget*> windows = p.open();
    const QStringList shown = Shown(windows);
    p.close(windows.front());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return shown;
  }

  testsupport::TempProgramFolder folder_;
  testsupport::Recorders recorders_;
};

TEST_F(UnwritableSettingsTest, AProgramShowsWhatAFirstStartWithAWritableStoreShows) {
  const Program programs[] = {
      {"orrindel",
       [] {
         orrindel::MainForm& w = orrindel::OpenMainWindow();
         for (int calls = 0; w.Timer4.interval() != 0 && calls < 10000; ++calls) w.Timer4_Timer();
         w.Timer1_Timer();
         return std::vector<QWidget*>{&w, &orrindel::Form100::Get()};
       },
       [](QWidget* w) {
         delete w;
         orrindel::Form100::Unload();
       }},
      {"vovi",
       [] {
         auto* w = new vovi::北斗日月五星表示;
         w->Timer2_Timer();
         return std::vector<QWidget*>{w};
       },
       kDeleteMainWindow},
      {"tibbolt",
       [] {
         auto* w = new tibbolt::Form月相;
         w->Form_Load();
         while (w->Timer3.interval() != 0) w->Timer3_Timer();
         w->Timer1_Timer();
         w->Timer4_Timer();
         w->Timer6_Timer();
         w->Timer7_Timer();
         return std::vector<QWidget*>{w, &tibbolt::Form100::Get()};
       },
       [](QWidget* w) {
         delete w;
         tibbolt::Form100::Unload();
       }},
      {"dremmock",
       [] {
         dremmock::Form10& w = dremmock::Form10::Open();
         w.Timer1_Timer();
         return std::vector<QWidget*>{&w};
       },
       kDeleteMainWindow},
      FivePhase("halvostrand", fivephase::kHalvostrand),
      FivePhase("mirrowen", fivephase::kMirrowen),
      {"moon's settings window",
       [] { return std::vector<QWidget*>{&moon::Form100::Get()}; }, [](QWidget*) { moon::Form100::Unload(); }},
      {"grellion2's moon thresholds",
       [] { return std::vector<QWidget*>{&grellion2::Form2::Get()}; }, [](QWidget*) { grellion2::Form2::Unload(); }},
  };
  for (const Program& p : programs) {
    SCOPED_TRACE(p.name);
    QStringList writable;
    {
      const testsupport::TempSettings store;
      writable = StartAndRead(p);
    }
    QStringList unwritable;
    {
      const testsupport::UnwritableSettings store;
      unwritable = StartAndRead(p);
    }
    ASSERT_EQ(unwritable.size(), writable.size());
    for (qsizetype i = 0; i < writable.size(); ++i)
      EXPECT_EQ(unwritable[i], writable[i]) << "as it shows on an unwritable store, then on a writable one";
    EXPECT_TRUE(recorders_.messages.messages.isEmpty()) << recorders_.messages.messages.join(" | ").toStdString();
  }
}

}  // namespace
