/*
 * Presses the main window's controls and checks what they start or open. The fixture's desktop
 * recorder takes the place of the real desktop, so program starts end up in started() and
 * addresses in opened, where the tests count them. One table of launch controls serves both the
 * single and the double press test. Lists are cleared between cases because one window and one
 * recorder serve the whole loop.
 */
#include "realtime/mainform.h"

#include "pagefixture.h"
#include "platform/desktop.h"
#include "realtime/form100.h"
#include "realtime/pages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

namespace {

using orrindel::MainForm;
using platform::WindowStyle;

// Points program starts and help pages at a folder of the test's for its lifetime.
struct ProgramFolderFor {
  explicit ProgramFolderFor(const QString& folder) { platform::SetProgramFolder(folder); }
  // Resetting in the destructor also covers a test that an ASSERT leaves early.
  ~ProgramFolderFor() { platform::SetProgramFolder(QString()); }
};

class MainFormLaunchTest : public HubPageTest {
 protected:
  MainForm& window() { return orrindel::OpenMainWindow(); }
  std::vector<std::pair<QString, WindowStyle>>& started() { return recorders_.desktop.started; }
};

// press is a function because the controls are reached in different ways: buttons by click(), the
// two pictures by a signal.
struct LaunchCase {
  const char* control;
  std::function<void(MainForm&)> press;
  const char* program;
  WindowStyle style;
};

// Every launch control, pressed the way the user reaches it.
std::vector<LaunchCase> launchCases() {
  // Turns a pointer to member into a press, so the table can be built without a window and used on
  // the one passed in later.
  auto button = [](QPushButton* MainForm::*member) { return [member](MainForm& w) { (w.*member)->click(); }; };
  return {
      {"Command38", button(&MainForm::Command38), "stavemire", WindowStyle::Normal},
      {"Command8", button(&MainForm::Command8), "wendrake", WindowStyle::Normal},
      {"Command5", button(&MainForm::Command5), "roze", WindowStyle::Normal},
      {"Command39", button(&MainForm::Command39), "grellion2", WindowStyle::Normal},
      {"Command37", button(&MainForm::Command37), "dremmock", WindowStyle::Normal},
      {"Command42", button(&MainForm::Command42), "quorrak", WindowStyle::Normal},
      {"Command35", button(&MainForm::Command35), "pellidra", WindowStyle::Normal},
      {"Picture36", [](MainForm& w) { emit w.Picture36->clicked(); }, "loftmire", WindowStyle::Normal},
      {"Command34", button(&MainForm::Command34), "brenthaw", WindowStyle::Normal},
      {"Command3", button(&MainForm::Command3), "halvostrand", WindowStyle::Normal},
      {"Command2", button(&MainForm::Command2), "plinthor", WindowStyle::Normal},
      {"Command28", button(&MainForm::Command28), "vovi", WindowStyle::Minimized},
      {"Command27", button(&MainForm::Command27), "umberlit", WindowStyle::Normal},
      {"Command31", button(&MainForm::Command31), "tibbolt", WindowStyle::Normal},
      {"Picture1",
       [](MainForm& w) { emit w.Picture1->mousePressed(Qt::LeftButton, Qt::NoModifier, QPoint(40, 40)); }, "moon",
       WindowStyle::Normal},
  };
}

// Command3 picks its program by oukei. Its row expects halvostrand, so the window has to come up
// with oukei at 300.
TEST_F(MainFormLaunchTest, EveryLaunchControlStartsItsProgramOnceInItsWindowStyle) {
  MainForm& w = window();
  for (const LaunchCase& c : launchCases()) {
    SCOPED_TRACE(c.control);
    started().clear();
    c.press(w);
    // ASSERT stops here on an empty list, which the next lines would index.
    ASSERT_EQ(started().size(), 1u);
    EXPECT_EQ(started()[0].first, QString::fromLatin1(c.program));
    EXPECT_EQ(started()[0].second, c.style);
  }
}

// A program already started does not hold back a second start, and both entries must agree in name
// and style.
TEST_F(MainFormLaunchTest, TwoPressesStartTwoCopies) {
  MainForm& w = window();
  for (const LaunchCase& c : launchCases()) {
    SCOPED_TRACE(c.control);
    started().clear();
    c.press(w);
    c.press(w);
    ASSERT_EQ(started().size(), 2u);
    EXPECT_EQ(started()[0], started()[1]);
  }
}

// 300 and 315 are exact in a float, so they can be matched by equality. Other values, the unset 0
// included, start nothing and do not fall back on one of the charts.
TEST_F(MainFormLaunchTest, DurerStartsTheChartOfTheWindowsQiYearStart) {
  MainForm& w = window();
  const struct {
    const char* name;
    float oukei;
    std::vector<QString> expected;
  } cases[] = {
      {"Great Cold", 300, {QStringLiteral("halvostrand")}},
      {"Beginning of Spring", 315, {QStringLiteral("mirrowen")}},
      {"any other value", 310, {}},
      {"unset", 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    started().clear();
    w.oukei = c.oukei;
    w.Command3->click();
    std::vector<QString> names;
    for (const auto& s : started()) names.push_back(s.first);
    EXPECT_EQ(names, c.expected);
  }
}

// The start hangs on mousePressed with the left button, whatever modifier is held. If clicked
// started it too, one real click could start the program twice.
TEST_F(MainFormLaunchTest, OnlyALeftPressOnTheMoonStartsMoon) {
  MainForm& w = window();
  emit w.Picture1->mousePressed(Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
  emit w.Picture1->mousePressed(Qt::MiddleButton, Qt::ShiftModifier, QPoint(10, 10));
  emit w.Picture1->clicked();
  EXPECT_TRUE(started().empty());
  emit w.Picture1->mousePressed(Qt::LeftButton, Qt::ShiftModifier, QPoint(10, 10));
  ASSERT_EQ(started().size(), 1u);
  EXPECT_EQ(started()[0].first, QStringLiteral("moon"));
}

TEST_F(MainFormLaunchTest, AProgramThatIsNotThereIsReportedAndNothingElseStarts) {
  QTemporaryDir folder;
  // Declared after the temporary directory, so it is destroyed first and the program folder is
  // reset before the directory is removed.
  ProgramFolderFor empty(folder.path());
  MainForm& w = window();
  platform::SetDesktop(nullptr);  // the real desktop, over an empty program folder
  w.Command38->click();
  // The recorder goes back right after the press, so that nothing later in the test reaches the
  // real desktop.
  platform::SetDesktop(&recorders_.desktop);
  ASSERT_EQ(recorders_.messages.messages.size(), 1);
  EXPECT_TRUE(recorders_.messages.messages[0].contains(QStringLiteral("stavemire")));
  EXPECT_TRUE(started().empty());
}

// IfLoaded() gives null for a window that is not loaded, so a window found here must have been
// opened by the press. The windows stay open while the next control is pressed, which a modal one
// would prevent for a user.
TEST_F(MainFormLaunchTest, WindowControlsShowTheirWindowsBesideTheMainWindow) {
  MainForm& w = window();
  const struct {
    const char* name;
    std::function<void()> press;
    std::function<QWidget*()> opened;
  } cases[] = {
      {"Command32", [&] { w.Command32->click(); }, [] { return orrindel::Form100::IfLoaded(); }},
      {"Command40", [&] { w.Command40->click(); }, [] { return orrindel::Form222::IfLoaded(); }},
      {"Command10", [&] { w.Command10->click(); }, [] { return orrindel::Form1::IfLoaded(); }},
      {"Command36", [&] { w.Command36->click(); }, [] { return orrindel::Form4::IfLoaded(); }},
      {"Label23", [&] { emit w.Label23->clicked(); }, [] { return orrindel::Form6::IfLoaded(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.press();
    ASSERT_NE(c.opened(), nullptr);
    EXPECT_TRUE(c.opened()->isVisible());
    EXPECT_FALSE(c.opened()->isModal());
    EXPECT_TRUE(w.isVisible());
  }
  EXPECT_TRUE(started().empty());
}

TEST_F(MainFormLaunchTest, WeatherButtonOpensTheStoredAddressOrTheMeteorologicalAgency) {
  MainForm& w = window();
  w.Command9->click();
  // Written between two presses on the same window, so the address must be read at the press and
  // not when the window opens.
  platform::settings::Write(QStringLiteral("WEB_WEATHER"), QStringLiteral("https://example.org/tenki"));
  w.Command9->click();
  ASSERT_EQ(recorders_.desktop.opened.size(), 2u);
  EXPECT_EQ(recorders_.desktop.opened[0], QUrl(QStringLiteral("https://www.jma.go.jp/")));
  EXPECT_EQ(recorders_.desktop.opened[1], QUrl(QStringLiteral("https://example.org/tenki")));
}

// click() works on a hidden button as long as it is enabled, so the handlers can be run although a
// user cannot reach them.
TEST_F(MainFormLaunchTest, HelpButtonsStayHiddenAndWouldOpenTheirHelpPages) {
  MainForm& w = window();
  QTemporaryDir folder;
  ProgramFolderFor helpFolder(folder.path());
  const struct {
    QPushButton* button;
    const char* page;
  } cases[] = {{w.Command1, "内経の暦法.html"}, {w.Command7, "五運六気解説.html"}, {w.Command102, "loftmire.html"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    EXPECT_TRUE(c.button->isHidden());
    EXPECT_EQ(c.button->text(), QStringLiteral("解説"));
    // The page is put into the program folder before the press. An empty file is enough, as the
    // test compares just the file name of the opened address.
    QFile page(QDir(folder.path()).filePath(QString::fromUtf8(c.page)));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.close();
    recorders_.desktop.opened.clear();
    c.button->click();
    ASSERT_EQ(recorders_.desktop.opened.size(), 1u);
    EXPECT_EQ(recorders_.desktop.opened[0].fileName(), QString::fromUtf8(c.page));
  }
  EXPECT_TRUE(recorders_.messages.messages.isEmpty());
}

}  // namespace
