/*
 * Checks the bar's buttons against the programs recorded as started, its close button, and the
 * pictures of all three side windows. Clicks go through the real buttons, so the connections made
 * in the constructor are tested along with the handlers. The recorder stands in for the desktop,
 * and its list is cleared for each button.
 */
#include "sidewindows/form4.h"

#include "sidewindowtesting.h"

#include "platform/look.h"
#include "sidewindows/form2.h"
#include "sidewindows/form5.h"

#include <QImage>

namespace grellion2 {
namespace {

using Form4Test = testing::SideWindowTest;

TEST_F(Form4Test, EachButtonStartsItsEditorEveryTimeItIsPressed) {
  Form4& bar = Form4::Get();
  EXPECT_EQ(bar.windowTitle(), QStringLiteral("データーベース"));
  EXPECT_TRUE(bar.windowFlags().testFlag(Qt::Tool));
  const struct {
    QPushButton* button;
    const char* caption;
    const char* program;
  } cases[] = {
      {bar.Command1, "気候鑑別 中長期影響", "marrowick.exe"}, {bar.Command2, "drossel", "drossel.exe"},
      {bar.Command3, "strallow", "strallow.exe"},             {bar.Command4, "pommerel", "pommerel.exe"},
      {bar.Command5, "罹りやすい疾患", "venwick.exe"},        {bar.Command7, "halbrin", "halbrin.exe"},
  };
  // Below zero, so that the first button passes the check at x = 0.
  int left = -1;
  for (const auto& c : cases) {
    EXPECT_EQ(c.button->text(), QString::fromUtf8(c.caption));
    EXPECT_GT(c.button->x(), left);  // one row, left to right
    left = c.button->x();
    auto& started = recorders_.desktop.started;
    started.clear();
    c.button->click();
    // A second press must start the program again, as the bar keeps no record of what it has
    // started.
    c.button->click();
    // Fatal on a wrong count, since the loop below would pass on an empty list.
    ASSERT_EQ(started.size(), 2u);
    for (const auto& [name, style] : started) {
      EXPECT_EQ(name, QString::fromLatin1(c.program));
      EXPECT_EQ(style, platform::WindowStyle::Normal);
    }
  }
  // Outside the table because it starts nothing, yet it must still end the row.
  EXPECT_GT(bar.Command6->x(), left);
}

TEST_F(Form4Test, CloseButtonClosesOnlyTheBar) {
  Form4::Show();
  Form4::Get().Command6->click();
  Settle();
  EXPECT_FALSE(Form4::IfLoaded());
  EXPECT_TRUE(recorders_.desktop.started.empty());
}

// Each side window's picture is its client size in twips.
TEST_F(Form4Test, Snapshot) {
  const struct {
    QWidget* window;
    QSize twips;
  } cases[] = {{&Form5::Get(), {2820, 2145}}, {&Form2::Get(), {6465, 2625}}, {&Form4::Get(), {7380, 690}}};
  for (const auto& c : cases) {
    c.window->show();
    testsupport::ProcessEvents();
    const QImage shown(testsupport::SaveSnapshot(c.window, QStringLiteral("grellion2-") + c.window->objectName()));
    // Compared in pixels, with each twip length converted by platform::Twips; the object name
    // tells which window failed.
    EXPECT_EQ(shown.size(), QSize(platform::Twips(c.twips.width()), platform::Twips(c.twips.height())))
        << c.window->objectName().toStdString();
  }
}

}  // namespace
}  // namespace grellion2
