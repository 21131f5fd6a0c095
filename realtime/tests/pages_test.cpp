/*
 * Drives the hub's four pages and the main window in one process and checks what is shown, hidden,
 * stored and said. Timer ticks are made by calling Timer1_Timer directly, so a test lasts no real
 * seconds and counts ticks exactly. Each page comes from its Get(), which gives the same object
 * again after a close, and its tick counter lives on with it. Button tests look at the fixture's
 * recorders for opened addresses and messages.
 */
#include "realtime/pages.h"

#include "pagefixture.h"
#include "platform/look.h"
#include "realtime/weblinks.h"


#include <functional>
#include <limits>

namespace {

using orrindel::Form1;
using orrindel::Form222;
using orrindel::Form4;
using orrindel::Form6;

namespace st = platform::settings;

class PagesTest : public HubPageTest {
 protected:
  // The main window open but hidden, so that a page's showing it can be seen.
  orrindel::MainForm& hiddenMain() {
    orrindel::MainForm& w = orrindel::OpenMainWindow();
    w.hide();
    return w;
  }
  template <class Page>
  Page& open() {
    // Get() makes or finds the page and ShowInFront shows it, so a second call reopens a closed
    // page with its counter as it was.
    Page& page = Page::Get();
    orrindel::ShowInFront(page);
    return page;
  }
};

// The main window starts hidden, so its turning visible can only come from the page's tick. Four
// ticks leave it hidden and the fifth shows it.
TEST_F(PagesTest, BrindlecoatPageBringsTheMainWindowForwardAtItsFifthTickAndStaysOpen) {
  orrindel::MainForm& w = hiddenMain();
  Form222& page = open<Form222>();
  EXPECT_TRUE(page.Timer1.enabled());
  EXPECT_EQ(page.Timer1.interval(), 1000);
  for (int i = 0; i < 4; ++i) page.Timer1_Timer();
  EXPECT_FALSE(w.isVisible());
  page.Timer1_Timer();
  EXPECT_TRUE(w.isVisible());
  EXPECT_TRUE(page.isVisible());
  // Never again in this run.
  w.hide();
  // The counter goes on from 5 to 25. A check for "five or more" in place of "exactly the fifth"
  // would show the main window again here.
  for (int i = 0; i < 20; ++i) page.Timer1_Timer();
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(page.isVisible());
}

// Three ticks before the close and two after make five. The counter must neither restart on
// reopening nor run while the page is closed.
TEST_F(PagesTest, PageCountersAddUpTheTimeOpenOverSeveralOpenings) {
  orrindel::MainForm& w = hiddenMain();
  Form222& page = open<Form222>();
  for (int i = 0; i < 3; ++i) page.Timer1_Timer();
  page.Command2->click();
  EXPECT_FALSE(page.isVisible());
  EXPECT_FALSE(page.Timer1.enabled()) << "a closed page does not tick";
  // Compares addresses: the reopened page is the same object, which is why its counter still
  // stands at 3.
  EXPECT_EQ(&open<Form222>(), &page);
  EXPECT_TRUE(page.Timer1.enabled());
  page.Timer1_Timer();
  EXPECT_FALSE(w.isVisible());
  page.Timer1_Timer();
  EXPECT_TRUE(w.isVisible()) << "five seconds open in all";
}

// Unlike the page that stays open, this one shows the main window and closes in the same tick, the
// seventh.
TEST_F(PagesTest, BookPageClosesItselfAtItsSeventhTickOnlyOnceARun) {
  orrindel::MainForm& w = hiddenMain();
  Form4& page = open<Form4>();
  for (int i = 0; i < 6; ++i) page.Timer1_Timer();
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(page.isVisible());
  page.Timer1_Timer();
  EXPECT_TRUE(w.isVisible());
  EXPECT_FALSE(page.isVisible());
  EXPECT_FALSE(page.Timer1.enabled());

  w.hide();
  // click() works on a button of a hidden window, so the main window can stay hidden while its
  // button reopens the page. The 20 ticks that follow take the count from 7 to 27 without meeting
  // 7 again.
  w.Command36->click();
  EXPECT_TRUE(page.isVisible());
  for (int i = 0; i < 20; ++i) page.Timer1_Timer();
  EXPECT_TRUE(page.isVisible()) << "opened again, it stays until closed";
  EXPECT_FALSE(w.isVisible());
  page.Command1->click();
  EXPECT_FALSE(page.isVisible());
}

TEST_F(PagesTest, ACounterAtItsTopStaysThereQuietly) {
  orrindel::MainForm& w = hiddenMain();
  Form4& book = open<Form4>();
  Form222& brindlecoat = open<Form222>();
  // The counters are 16-bit, so the top is 32767. One more tick must leave them there: a wrap to
  // -32768 would let them climb through 5 and 7 a second time and repeat the once-a-run action.
  for (std::int16_t* ticks : {&book.ticks, &brindlecoat.ticks}) *ticks = std::numeric_limits<std::int16_t>::max();
  book.Timer1_Timer();
  brindlecoat.Timer1_Timer();
  EXPECT_EQ(book.ticks, std::numeric_limits<std::int16_t>::max());
  EXPECT_EQ(brindlecoat.ticks, std::numeric_limits<std::int16_t>::max());
  EXPECT_TRUE(book.isVisible());
  EXPECT_FALSE(w.isVisible());
}

TEST_F(PagesTest, AClickOnAPageClosesOnlyTheFivePhases) {
  Form222& brindlecoat = open<Form222>();
  Form4& book = open<Form4>();
  Form6& phases = open<Form6>();
  testsupport::Click(&brindlecoat, QPoint(20, 20));
  testsupport::Click(&book, QPoint(20, 20));
  EXPECT_TRUE(brindlecoat.isVisible());
  EXPECT_TRUE(book.isVisible());
  testsupport::Click(&phases, QPoint(100, 150));
  EXPECT_FALSE(phases.isVisible());
  // The page object outlives its closing, so its picture can still be read.
  EXPECT_FALSE(phases.picture().isNull());
}

TEST_F(PagesTest, PageButtonsOpenTheirStoredAddressesOrSayNoneIsSet) {
  // The buttons are held as functions, so a page is made when its case runs and not while the
  // table is built.
  const struct {
    const char* name;
    orrindel::WebPage page;
    std::function<QPushButton*()> button;
  } cases[] = {
      {"bookshop", orrindel::WebPage::Bookshop, [] { return Form4::Get().Command3; }},
      {"marketplace", orrindel::WebPage::Marketplace, [] { return Form4::Get().Command2; }},
      {"demo", orrindel::WebPage::DemoDownload, [] { return Form222::Get().Command1; }},
      {"latest version", orrindel::WebPage::LatestVersion, [] { return Form1::Get().Command3; }},
      {"run-time package", orrindel::WebPage::RuntimePackage, [] { return Form1::Get().Command2; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The recorders are shared by all the cases, so they are emptied first; otherwise the counts
    // below would include the case before.
    recorders_.desktop.opened.clear();
    recorders_.messages.messages.clear();
    c.button()->click();
    EXPECT_TRUE(recorders_.desktop.opened.empty());
    // An ASSERT, because the next line reads element 0.
    ASSERT_EQ(recorders_.messages.messages.size(), 1);
    EXPECT_TRUE(recorders_.messages.messages[0].contains(QStringLiteral("設定されていません")));

    const QString address = QStringLiteral("https://example.org/%1").arg(orrindel::WebPageKey(c.page).toLower());
    // The address is stored after the page was made and clicked once, so the second click passes
    // only if the button reads the store at the time of the click.
    st::Write(orrindel::WebPageKey(c.page), address);
    c.button()->click();
    ASSERT_EQ(recorders_.desktop.opened.size(), 1u);
    EXPECT_EQ(recorders_.desktop.opened[0], QUrl(address));
  }
}

TEST_F(PagesTest, LayoutAndCaptions) {
  const struct {
    const char* name;
    std::function<QWidget*()> page;
    QString caption;
    QSize size;  // twips
  } cases[] = {
      {"Form222", [] { return &Form222::Get(); }, QStringLiteral("brindlecoat"), {11985, 9015}},
      {"Form4", [] { return &Form4::Get(); }, orrindel::BookTitle(), {11880, 8955}},
      {"Form1", [] { return &Form1::Get(); }, QStringLiteral("ランタイムインストール"), {7305, 3705}},
      {"Form6", [] { return &Form6::Get(); }, QStringLiteral("五行図"), {3600, 3585}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget* page = c.page();
    EXPECT_EQ(page->windowTitle(), c.caption);
    // The table holds twips, 1/1440 of an inch, and Twips turns them into the pixels the widget
    // reports.
    EXPECT_EQ(page->size(), QSize(platform::Twips(c.size.width()), platform::Twips(c.size.height())));
    // The mask covers both buttons, so the check fails if either is present.
    EXPECT_FALSE(page->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  }
  EXPECT_EQ(orrindel::BookTitle(), orrindel::OpenMainWindow().Command36->text());

  Form222& brindlecoat = Form222::Get();
  EXPECT_EQ(brindlecoat.Command1->text(), QStringLiteral("デモ版ダウンロードサイトに行く"));
  // Visual Basic colours keep blue in the high byte and red in the low one, so further down
  // 0x0000FF is red and 0xFF0000 is blue.
  EXPECT_EQ(orrindel::BackColor(brindlecoat.Command1), platform::VbColor(0xC0FFC0));
  EXPECT_EQ(orrindel::BackColor(brindlecoat.Command2), platform::VbColor(0xC0E0FF));
  Form4& book = Form4::Get();
  EXPECT_EQ(book.Command3->text(), QStringLiteral("アマゾンに行く"));
  EXPECT_EQ(book.Command2->text(), QStringLiteral("楽天販売サイトに行く（ポイントあり）"));
  EXPECT_EQ(orrindel::BackColor(book.Command1), platform::VbColor(0xFFC0FF));
  Form1& runtime = Form1::Get();
  EXPECT_EQ(runtime.Command2->text(), QStringLiteral("ダウンロードサイト（ベクター）に行く"));
  EXPECT_EQ(runtime.Command3->text(), runtime.Command2->text());
  EXPECT_TRUE(runtime.Label2->text().contains(QStringLiteral("Qt 6")));
  EXPECT_EQ(runtime.Label1->palette().color(QPalette::WindowText), platform::VbColor(0x0000FF));
  EXPECT_EQ(runtime.Label2->palette().color(QPalette::WindowText), platform::VbColor(0xFF0000));
  EXPECT_EQ(runtime.Label3->text(), QStringLiteral("「sorvandiリアルタイム」最新版ダウンロード"));
  // Both buttons carry the same text, so only their place tells them apart. From the top the order
  // is Label2, Command2, Label3, Command3.
  EXPECT_GT(runtime.Command3->y(), runtime.Label3->y());
  EXPECT_GT(runtime.Label3->y(), runtime.Command2->y());
  EXPECT_GT(runtime.Command2->y(), runtime.Label2->y());
}

// Asks only that each page can be shown and its snapshot saved; no pixels are compared.
TEST_F(PagesTest, Snapshots) {
  const struct {
    const char* name;
    std::function<QWidget*()> page;
  } cases[] = {
      {"orrindel_form222", [] { return &Form222::Get(); }},
      {"orrindel_form4", [] { return &Form4::Get(); }},
      {"orrindel_form1", [] { return &Form1::Get(); }},
      {"orrindel_form6", [] { return &Form6::Get(); }},
  };
  for (const auto& c : cases) {
    QWidget* page = c.page();
    orrindel::ShowInFront(*page);
    EXPECT_FALSE(testsupport::SaveSnapshot(page, QLatin1String(c.name)).isEmpty());
  }
}

}  // namespace
