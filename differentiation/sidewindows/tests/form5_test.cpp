/*
 * Follows the menu into the windows it opens: each handler must leave its target visible and
 * non-modal and the menu unloaded. The second test changes the store between two openings to show
 * that the dialog does not keep old values.
 */
#include "sidewindows/form5.h"

#include "sidewindowtesting.h"

#include "platform/settings.h"

namespace grellion2 {
namespace {

using Form5Test = testing::SideWindowTest;

TEST_F(Form5Test, EachButtonOpensItsWindowAndClosesTheMenu) {
  const struct {
    void (Form5::*click)();
    // Asks through IfLoaded, because Get would load the window itself and hide a handler that
    // opened nothing.
    QWidget* (*opened)();
  } cases[] = {
      {&Form5::Command1_Click, [] { return static_cast<QWidget*>(Form2::IfLoaded()); }},
      {&Form5::Command2_Click, [] { return static_cast<QWidget*>(Form4::IfLoaded()); }},
  };
  for (const auto& c : cases) {
    Form5::Show();
    Form5& menu = Form5::Get();
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(menu.windowModality(), Qt::NonModal);
    (menu.*c.click)();
    Settle();
    EXPECT_FALSE(Form5::IfLoaded());
    // Fatal, as the next lines use the pointer.
    ASSERT_TRUE(c.opened());
    EXPECT_TRUE(c.opened()->isVisible());
    EXPECT_EQ(c.opened()->windowModality(), Qt::NonModal);
  }
}

// The dialog opened from the menu shows what is stored at that moment.
TEST_F(Form5Test, TheThresholdDialogLoadsAfreshEachTimeItOpens) {
  platform::settings::Write(QStringLiteral("sinmoon"), QStringLiteral("3"));
  Form5::Get().Command1_Click();
  EXPECT_EQ(Form2::Get().Text2->text(), QStringLiteral("3"));
  Form2::Get().close();
  // Finishes the closed dialog's deletion, so the next opening has to build a new one.
  Settle();
  platform::settings::Write(QStringLiteral("sinmoon"), QStringLiteral("4"));
  Form5::Get().Command1_Click();
  EXPECT_EQ(Form2::Get().Text2->text(), QStringLiteral("4"));
}

}  // namespace
}  // namespace grellion2
