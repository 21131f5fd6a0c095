// The hub under a desktop locale whose decimal mark is a comma shows and stores the same
// number texts as under any other.

#include "realtime/form100.h"
#include "realtime/mainform.h"

#include "windowfixture.h"

#include <QLineEdit>

#include <map>

namespace {

namespace st = platform::settings;

class HubLocaleTest : public HubWindowTest {
 protected:
  // Every text box of a freshly opened main window, with its tooltip, after the new-moon
  // search and one tick at the fixed moment; the window is taken down after.
  static std::map<QString, QString> ShownAfterOneTick() {
    orrindel::MainForm& w = orrindel::OpenMainWindow();
    for (int calls = 0; w.Timer4.interval() != 0 && calls < 10000; ++calls) w.Timer4_Timer();
    w.Timer1_Timer();
    std::map<QString, QString> shown;
    for (const QLineEdit* box : w.findChildren<QLineEdit*>())
      shown[box->objectName()] = box->text() + QStringLiteral(" | ") + box->toolTip();
    delete &w;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return shown;
  }

  testsupport::FixedClock summer_{platform::CivilTime{2026, 6, 21, 10, 17, 33, 0}};
};

TEST_F(HubLocaleTest, TheMainWindowShowsTheSameNumbersUnderACommaDecimalLocale) {
  const std::map<QString, QString> plain = ShownAfterOneTick();
  ASSERT_TRUE(plain.at(QStringLiteral("Text22")).startsWith(QStringLiteral("5.9194"))) << "the moon's age";
  testsupport::CommaDecimalLocale german;
  ASSERT_TRUE(german.active());
  const std::map<QString, QString> underComma = ShownAfterOneTick();
  for (const auto& [name, text] : plain) EXPECT_EQ(underComma.at(name), text) << name.toStdString();
}

TEST_F(HubLocaleTest, TheSettingsWindowKeepsThePlaceUnderACommaDecimalLocale) {
  testsupport::CommaDecimalLocale german;
  ASSERT_TRUE(german.active());
  orrindel::Form100& f = orrindel::Form100::Get();
  EXPECT_EQ(f.Text3->text(), QStringLiteral("135.29"));
  EXPECT_EQ(f.Text2->text(), QStringLiteral("34.39"));
  f.Command1->click();
  EXPECT_EQ(st::Read(QStringLiteral("keido")), QStringLiteral("135.29"));
  EXPECT_EQ(st::Read(QStringLiteral("ido")), QStringLiteral("34.39"));
  EXPECT_EQ(st::ReadSingle(QStringLiteral("ido")), 34.39f);
}

}  // namespace
