/*
 * Opens the windows of one program after another from a table and checks in each that its labels
 * neither cover neighbouring controls nor vanish beneath them. The table pairs a program's name
 * with a function that opens its windows and returns plain pointers to them. The single test walks
 * that table, passes each window to the two testsupport checks and compares what they report with
 * an empty text. Windows pile up across programs during the walk, and the fixture's destructor
 * deletes them together at the end.
 */
#include "brenthaw/form1.h"
#include "dremmock/form10.h"
#include "fivephase/edition.h"
#include "fivephase/form105.h"
#include "grellion2/mainform.h"
#include "halbrin/member.h"
#include "hubpages/fivephasepage.h"
#include "listeditor/form1.h"
#include "listeditor/member.h"
#include "loftmire/form1.h"
#include "moon/form1.h"
#include "moon/form100.h"
#include "moon/form3.h"
#include "moonlive/placedialog.h"
#include "pellidra/form1.h"
#include "plinthor/form1.h"
#include "pointpad/form3.h"
#include "quillane/form20.h"
#include "quorrak/form1.h"
#include "realtime/form100.h"
#include "realtime/mainform.h"
#include "realtime/pages.h"
#include "realtime/splash.h"
#include "roze/form2.h"
#include "sarnovek/form1.h"
#include "sidewindows/form2.h"
#include "sidewindows/form4.h"
#include "sidewindows/form5.h"
#include "stavemire/form1.h"
#include "tasquin/form1.h"
#include "testsupport/testsupport.h"
#include "tibbolt/mainform.h"
#include "umberlit/form1.h"
#include "velmora/form1.h"
#include "vovi/mainform.h"
#include "wendrake/form1.h"

#include <QApplication>
#include <QPointer>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using Windows = std::vector<QWidget*>;

// A chart window made as its program makes it, with its time pad.
template <class Form>
Windows ChartAndPad() {
  auto* form = new Form;
  // Called by hand between making the form and using its pad, the place where the program's start
  // would load it.
  form->Form_Load();
  return {form, &form->Pad->pad()};
}

Windows ListEditor(const char* program) {
  // The name must be one that MemberNamed finds, because its result is dereferenced at once.
  return {listeditor::Form1::Open(*listeditor::MemberNamed(QString::fromLatin1(program)))};
}

// Every window of every program, as its program opens it, with its pads, settings and side
// windows.
const struct {
  // Serves only to name the program in a failure; the list editors' entries pass their name again
  // inside the function.
  const char* program;
  // A function rather than ready windows: this table is initialised before main runs, and a
  // QWidget can't be made until a QApplication exists.
  std::function<Windows()> open;
} kPrograms[] = {
    {"orrindel",
     [] {
       // A braced list is evaluated from left to right, so the splash window is made first, then
       // the main window, then the others.
       return Windows{new orrindel::frmSplash, &orrindel::OpenMainWindow(), &orrindel::Form100::Get(),
                      &orrindel::Form222::Get(), &orrindel::Form4::Get(), &orrindel::Form1::Get(),
                      &orrindel::Form6::Get()};
     }},
    {"tibbolt", [] { return Windows{&tibbolt::Form月相::Open(), &tibbolt::Form100::Get()}; }},
    {"moon", [] { return Windows{new moon::Form1, &moon::Form100::Get(), &moon::Form3::Get()}; }},
    {"brenthaw", [] { return ChartAndPad<brenthaw::Form1>(); }},
    {"plinthor", [] { return ChartAndPad<plinthor::Form1>(); }},
    {"loftmire", [] { return Windows{new loftmire::Form1}; }},
    {"umberlit", [] { return Windows{new umberlit::Form1}; }},
    {"dremmock",
     [] {
       dremmock::Form10& w = dremmock::Form10::Open();
       return Windows{&w, &w.Pad->pad()};
     }},
    {"halvostrand",
     [] {
       fivephase::Form105& w = fivephase::Form105::Open(fivephase::kHalvostrand);
       return Windows{&w, &w.Pad->pad()};
     }},
    {"mirrowen",
     [] {
       fivephase::Form105& w = fivephase::Form105::Open(fivephase::kMirrowen);
       return Windows{&w, &w.Pad->pad()};
     }},
    {"wendrake",
     [] {
       wendrake::Form1& w = wendrake::Form1::Open();
       return Windows{&w, &w.Pad->pad()};
     }},
    {"stavemire", [] { return Windows{&stavemire::Form1::Open()}; }},
    {"roze", [] { return Windows{&roze::Form2::Open()}; }},
    {"quorrak", [] { return Windows{&quorrak::Form1::Open(), &pointpad::Form3::Get()}; }},
    {"velmora", [] { return Windows{new velmora::Form1, &pointpad::Form3::Get()}; }},
    {"tasquin", [] { return Windows{new tasquin::Form1, &pointpad::Form3::Get()}; }},
    {"sarnovek", [] { return Windows{new sarnovek::Form1, &pointpad::Form3::Get()}; }},
    {"quillane",
     [] {
       auto* w = new quillane::Form20;
       return Windows{w, &w->Pad->pad()};
     }},
    {"pellidra",
     [] {
       auto* w = new pellidra::Form1;
       return Windows{w, &w->Pad->pad()};
     }},
    {"vovi", [] { return Windows{new vovi::北斗日月五星表示}; }},
    {"grellion2",
     [] {
       return Windows{&grellion2::Form1::Open(), &grellion2::Form5::Get(), &grellion2::Form2::Get(),
                      &grellion2::Form4::Get()};
     }},
    {"drossel", [] { return ListEditor("drossel"); }},
    {"venwick", [] { return ListEditor("venwick"); }},
    {"pommerel", [] { return ListEditor("pommerel"); }},
    {"strallow", [] { return ListEditor("strallow"); }},
    {"marrowick", [] { return ListEditor("marrowick"); }},
    {"halbrin", [] { return Windows{listeditor::Form1::Open(halbrin::Member())}; }},
};

// The destructor's body runs before the members are destroyed, so the windows go while the
// settings, folders, recorders and clock they were opened with still stand.
class AllWindowsTest : public ::testing::Test {
 protected:
  // Every window goes, whatever its program keeps of it.
  ~AllWindowsTest() override {
    // A window with a parent is still listed as top-level, so deleting the parent also destroys a
    // later entry. QPointer turns null when that happens, and deleting null does nothing; a raw
    // pointer would be deleted twice.
    std::vector<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) windows.emplace_back(w);
    for (const QPointer<QWidget>& w : windows) delete w.data();
    testsupport::ProcessEvents();
  }

  testsupport::TempSettings settings_;
  testsupport::TempProgramFolder folder_;
  testsupport::Recorders recorders_;
  testsupport::FixedClock clock_{{2024, 3, 20, 14, 30, 0}};
};

// A label is drawn on its container beneath the boxes, buttons and picture boxes there, so its
// back never bites into one (velmora's "余り" once clipped the top of "乾" in the box beside
// it); and every label still shows, not wholly under anything beside it.
TEST_F(AllWindowsTest, LabelsLieBeneathTheControlsBesideThemAndStillShow) {
  for (const auto& p : kPrograms) {
    // Needed beside the window's own trace, since several programs open the same class:
    // listeditor::Form1 serves six of them and fivephase::Form105 two.
    SCOPED_TRACE(p.program);
    for (QWidget* window : p.open()) {
      SCOPED_TRACE(window->objectName().toStdString() + " " + window->metaObject()->className());
      // Comparing the joined list with an empty text, not just testing for emptiness, makes a
      // failure print the entries found: two entries a and b show as "a, b". EXPECT lets the walk
      // go on, so one run reports the faults of every window.
      EXPECT_EQ(testsupport::LabelsOverControls(window).join(", ").toStdString(), "");
      EXPECT_EQ(testsupport::CoveredLabels(window).join(", ").toStdString(), "");
    }
  }
}

}  // namespace
