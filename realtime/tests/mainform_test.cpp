/*
 * Opens the main window against seeded settings and checks what loading leaves behind: stored
 * values, colours, timers, geometry and named controls. Most tests write their settings before
 * OpenMainWindow, because loading reads them, then compare the window's public members or the
 * settings store with literal expectations. The colour tests also involve Form100, which loading
 * brings up hidden and which supplies the theme colour. The last two tests turn to legibility,
 * measuring texts against their fields and saving snapshots of the window empty and filled.
 */
#include "realtime/mainform.h"

#include "engine/pentads.h"
#include "platform/look.h"
#include "realtime/picturestore.h"
#include "windowfixture.h"

#include <QFontMetrics>
#include <QPointer>

namespace {

namespace st = platform::settings;

// Visual Basic packs a colour as blue, green, red from the high byte down, so this is red FF,
// green FF, blue C0.
const QColor kLightYellow = platform::VbColor(0xC0FFFF);

// Builds the array-element form that MainForm::control() looks up, such as name("Label7", 3) for
// "Label7(3)".
QString name(const char* base, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(base)).arg(i); }

// Every caption of the window, by the arrays and single labels it has.
std::set<QString> everyLabel() {
  // The index lists have gaps because the arrays do: Label7 has no element 6, for instance, and
  // the window holds a null pointer there. A label added to the window has to be added here too if
  // loading paints it.
  std::set<QString> s;
  for (int n : {1, 2, 4, 5, 6, 9, 10, 13, 16, 17, 20, 21, 23}) s.insert(QStringLiteral("Label%1").arg(n));
  for (int i = 0; i <= 8; ++i) s.insert(name("Label3", i));
  for (int i : {0, 1, 2, 3, 4, 5, 7, 8, 9}) s.insert(name("Label7", i));
  for (int i : {0, 2}) s.insert(name("Label8", i));
  for (int i : {0, 1, 4, 5, 6, 7}) s.insert(name("Label11", i));
  for (int i : {0, 1}) s.insert(name("Label12", i));
  for (int i : {0, 3}) s.insert(name("Label14", i));
  for (int i = 0; i <= 4; ++i) s.insert(name("Label15", i));
  for (int i : {0, 1, 2, 4}) s.insert(name("Label18", i));
  for (int i : {0, 1}) s.insert(name("Label19", i));
  for (int i = 0; i <= 4; ++i) s.insert(name("Label22", i));
  return s;
}

// Both ends of a range count, so {1, 3} gives Command1 to Command3 and {5, 5} gives Command5
// alone.
std::set<QString> commands(std::initializer_list<std::pair<int, int>> ranges) {
  std::set<QString> s;
  for (auto [from, to] : ranges)
    for (int n = from; n <= to; ++n) s.insert(QStringLiteral("Command%1").arg(n));
  return s;
}

class MainFormTest : public HubWindowTest {};

TEST_F(MainFormTest, LoadStartsTheQiYearAtTheGreatColdWhateverWasStored) {
  // Seeds the pair of values that the Command29 button stores, so the 300 and 大寒 read back below
  // must come from loading.
  st::Write(QStringLiteral("OUKEI"), QStringLiteral("315"));
  st::Write(QStringLiteral("COMBO2"), QStringLiteral("立春"));
  orrindel::MainForm& w = orrindel::OpenMainWindow();
  EXPECT_EQ(st::Read(QStringLiteral("oukei")), QStringLiteral("300"));
  EXPECT_EQ(st::Read(QStringLiteral("COMBO2")), QStringLiteral("大寒"));
  EXPECT_EQ(w.oukei, 300.0f);
  EXPECT_EQ(w.windowTitle(), QStringLiteral("sorvandiリアルタイム Ver5.10  "));
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(&orrindel::OpenMainWindow(), &w) << "a second open shows the same window";
  // These decimals have no exact float form, hence the tolerant comparison; 300 is exact and can
  // be compared directly.
  EXPECT_FLOAT_EQ(w.keido, 135.29f);
  EXPECT_FLOAT_EQ(w.ido, 34.39f);
}

TEST_F(MainFormTest, ThemeColourComesFromTheStoredColourThroughTheHiddenSettingsWindow) {
  // 1193046 is 0x123456. The added .75 tells truncation from rounding, since rounding up would
  // give 0x123457 and a different colour.
  st::Write(QStringLiteral("PASSWOR04"), QStringLiteral("1193046.75"));  // &H123456
  // The settings window must not exist yet, or the check after opening could not show that loading
  // the main window creates it.
  ASSERT_EQ(orrindel::Form100::IfLoaded(), nullptr);
  orrindel::MainForm& w = orrindel::OpenMainWindow();
  const QColor theme = platform::VbColor(0x123456);
  ASSERT_NE(orrindel::Form100::IfLoaded(), nullptr);
  EXPECT_FALSE(orrindel::Form100::IfLoaded()->isVisible());
  EXPECT_EQ(orrindel::BackColor(&w), theme);
  EXPECT_EQ(orrindel::BackColor(w.Command29), theme);
  EXPECT_EQ(orrindel::BackColor(w.Command30), kLightYellow);
}

TEST_F(MainFormTest, LoadPaintsExactlyTheListedControlsInTheTheme) {
  st::Write(QStringLiteral("PASSWOR04"), QStringLiteral("1193046"));
  // A value that names neither pentad set keeps Command4 and Command6 out of the theme, which is
  // why the expected set leaves them out.
  st::Write(QStringLiteral("SITIJUNIKOU"), QStringLiteral("neither"));
  orrindel::MainForm& w = orrindel::OpenMainWindow();
  // The numbers skipped are 4, 6, 12, 30, 36 and 40; these buttons keep another colour than the
  // theme.
  std::set<QString> expected = commands({{1, 3}, {5, 5}, {7, 11}, {13, 28}, {29, 29}, {31, 35}, {37, 39}, {41, 42}});
  expected.insert(QStringLiteral("Command102"));
  const auto labels = everyLabel();
  expected.insert(labels.begin(), labels.end());
  for (const char* n : {"frame10", "Frame1", "Frame2", "Frame3", "Frame4", "Frame5", "Frame6", "Picture36", "Picture46",
                        "window"})
    expected.insert(QLatin1String(n));
  // Comparing whole sets fails both on a control that was missed and on one that was painted
  // without being listed.
  EXPECT_EQ(paintedWith(w, platform::VbColor(0x123456)), expected);
  // Left as designed.
  EXPECT_EQ(orrindel::BackColor(w.Command12), kLightYellow);
  EXPECT_EQ(orrindel::BackColor(w.Command36), kLightYellow);
  EXPECT_EQ(orrindel::BackColor(w.Command40), platform::VbColor(0xEBDCCB));
  EXPECT_EQ(orrindel::BackColor(w.Picture1), QColor(Qt::black));
  EXPECT_EQ(orrindel::BackColor(w.Text2), QColor(Qt::white));
}

TEST_F(MainFormTest, PentadSetDecidesWhichOfItsButtonsIsHighlighted) {
  struct Case {
    const char* set;
    bool chinaHighlighted;
    bool japanHighlighted;
  };
  const QColor face = platform::VbColor(platform::kButtonFace);
  // The lower-case "japan" shows that the stored value is matched by case: it selects neither set,
  // and both buttons stay in the button face colour.
  for (const Case& c : {Case{"CHINA", true, false}, Case{"JAPAN", false, true}, Case{"japan", false, false}}) {
    st::Write(QStringLiteral("SITIJUNIKOU"), QLatin1String(c.set));
    orrindel::MainForm& w = orrindel::OpenMainWindow();
    const QColor theme = orrindel::Form100::Get().ThemeColor();
    // The chosen set's button is light yellow and its partner takes the theme; with no set
    // recognised, both expectations fall through to the face colour.
    EXPECT_EQ(orrindel::BackColor(w.Command4), c.chinaHighlighted ? kLightYellow : c.japanHighlighted ? theme : face) << c.set;
    EXPECT_EQ(orrindel::BackColor(w.Command6), c.japanHighlighted ? kLightYellow : c.chinaHighlighted ? theme : face) << c.set;
    // OpenMainWindow hands back a window that is already open, so without this delete the next
    // pass would not load again with its new setting.
    delete &w;
  }
}

TEST_F(MainFormTest, TimersStartAsDesignedWithOnlyTheSearchRunning) {
  orrindel::MainForm& w = orrindel::OpenMainWindow();
  struct Case {
    const char* name;
    platform::Timer& timer;
    int interval;
    bool enabled;
  };
  // Timer4 drives the new moon search and is the one timer enabled at load; the others wait for
  // the search to end.
  for (const Case& c : {Case{"Timer1", w.Timer1, 1000, false}, Case{"Timer2", w.Timer2, 0, false},
                        Case{"Timer3", w.Timer3, 100, false}, Case{"Timer4", w.Timer4, 10, true},
                        Case{"Timer5", w.Timer5, 1000, false}}) {
    EXPECT_EQ(c.timer.interval(), c.interval) << c.name;
    EXPECT_EQ(c.timer.enabled(), c.enabled) << c.name;
  }
}

TEST_F(MainFormTest, TickerWaitsJustPastTheRightEdgeOfItsFrame) {
  orrindel::MainForm& w = orrindel::OpenMainWindow();
  // x() and y() are relative to the parent widget, so the positions below mean something only once
  // the parent is known to be frame10.
  EXPECT_EQ(w.Picture46->parentWidget(), w.frame10);
  EXPECT_EQ(w.Picture46->x(), platform::Twips(6630));
  EXPECT_EQ(w.Picture46->y(), platform::Twips(1695));
  EXPECT_EQ(w.Picture46->height(), QFontMetrics(w.Picture46->font()).height());
  EXPECT_TRUE(w.Picture46->printedText().isEmpty());
}

TEST_F(MainFormTest, CloseButtonEndsEverythingWithoutSaving) {
  orrindel::MainForm& w = orrindel::OpenMainWindow();
  ASSERT_NE(orrindel::Form100::IfLoaded(), nullptr);
  // Written after loading, which itself stores 300. If closing saved the window's own value, the
  // last check would read 300 instead of 315.
  st::Write(QStringLiteral("oukei"), QStringLiteral("315"));
  QPointer<orrindel::MainForm> guard(&w);
  w.Command41->click();
  // Deletions requested through deleteLater wait for a DeferredDelete event, and no event loop is
  // running here to deliver it.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(guard.isNull());
  EXPECT_EQ(orrindel::MainForm::current(), nullptr);
  EXPECT_EQ(orrindel::Form100::IfLoaded(), nullptr);
  EXPECT_EQ(st::Read(QStringLiteral("oukei")), QStringLiteral("315"));
}

TEST_F(MainFormTest, ControlsAreFoundByTheirNames) {
  orrindel::MainForm& w = orrindel::OpenMainWindow();
  EXPECT_EQ(w.control(QStringLiteral("Command13")), w.Command13);
  EXPECT_EQ(w.control(QStringLiteral("Label7(3)")), w.Label7[3]);
  // A gap in a control array is a null pointer, so code that walks Label7 by index has to test
  // each element.
  EXPECT_EQ(w.Label7[6], nullptr);
  EXPECT_EQ(w.control(QStringLiteral("Text39")), w.Text39);
  EXPECT_EQ(w.Text35->isVisible(), false);
  EXPECT_EQ(w.Label18[2]->text(), QStringLiteral("南"));
  EXPECT_EQ(w.Label18[4]->text(), QStringLiteral("北"));
  EXPECT_EQ(w.Frame1->lineCount(), 10);
}

// The caption "七十二候" shows whole beside its field, clear of it, and the field shows
// every pentad name of both sets (trailing blanks aside); the day in the term shows whole.
TEST_F(MainFormTest, PentadCaptionAndFieldShowWhole) {
  orrindel::MainForm& w = orrindel::OpenMainWindow();
  const QLabel* caption = w.Label7[9];
  EXPECT_LE(QFontMetrics(caption->font()).horizontalAdvance(caption->text()), caption->width());
  EXPECT_GE(caption->font().pointSizeF(), w.Text16->font().pointSizeF()) << "as large as the field's face";
  EXPECT_FALSE(caption->geometry().intersects(w.Text16->geometry()));
  w.Text15->setText(QStringLiteral("16"));
  EXPECT_LE(QFontMetrics(w.Text15->font()).horizontalAdvance(w.Text15->text()), testsupport::TextRoom(w.Text15))
      << "the term's last day beside it";
  const QFontMetrics field(w.Text16->font());
  // Steps through the middles of the 72 five-degree pentads, 2.5, 7.5 and so on to 357.5, which
  // keeps clear of the boundaries where rounding could pick the neighbour.
  for (double L = 2.5; L < 360; L += 5) {
    for (const std::string& name : {engine::PentadChineseName(L), engine::PentadJapaneseName(L)}) {
      QString text = QString::fromStdString(name);
      while (text.endsWith(QChar(0x3000)) || text.endsWith(QLatin1Char(' '))) text.chop(1);
      EXPECT_LE(field.horizontalAdvance(text), testsupport::TextRoom(w.Text16)) << name;
    }
  }
}

TEST_F(MainFormTest, Snapshots) {
  orrindel::MainForm& w = orrindel::OpenMainWindow();
  EXPECT_FALSE(testsupport::SaveSnapshot(&w, QStringLiteral("orrindel_main_after_load")).isEmpty());
  // The same window with every field written, to judge that the texts fit.
  const std::vector<std::pair<QLineEdit*, const char*>> texts{
      {w.Text2, "2024"},      {w.Text3, "甲辰"},          {w.Text4, "6"},          {w.Text5, "21"},
      {w.Text6, "12"},        {w.Text7, "0"},             {w.Text8, "0"},          {w.Text36, "89.928410339355"},
      {w.Text34, "78.912345"}, {w.Text22, "15.0412"},     {w.Text39, "大阪"},      {w.Text23, "-12.345678"},
      {w.Text27, "123.4567"}, {w.Text9, "甲辰"},          {w.Text10, "五月仲夏"},  {w.Text11, "16"},
      {w.Text19, "乙丑"},     {w.Text20, "24"},           {w.Text12, "5"},         {w.Text13, "16"},
      {w.Text38, "午"},       {w.Text14, "芒種"},         {w.Text15, "16"},        {w.Text16, "梅子黄なり"},
      {w.Text33, "甲辰"},     {w.Text17, "火運"},         {w.Text18, "少陰君火"},  {w.Text32, "太陽寒水"},
      {w.Text24, "土運太過"}, {w.Text25, "太陽寒水"},     {w.Text26, "太陰湿土"},  {w.Text37, "天刑（気剋運）"},
      {w.Text28, "陰洛宮"},   {w.Text29, "弱  風"},       {w.Text30, "東南風"},    {w.Text31, "北西風"},
      {w.Text21, "99.12345678901"}};
  // Each setText on a date or time box runs its carry rule, so the sample moment is a valid one
  // that moves no neighbour.
  for (const auto& [box, text] : texts) box->setText(QString::fromUtf8(text));
  w.Picture1->setPicture(orrindel::StoredPicture(28));
  w.Picture32->setPicture(orrindel::StoredPicture(35));
  w.Picture36->setPicture(orrindel::StoredPicture(40));
  w.Image1->setPicture(orrindel::StoredPicture(52));
  EXPECT_FALSE(testsupport::SaveSnapshot(&w, QStringLiteral("orrindel_main_filled")).isEmpty());
}

}  // namespace
