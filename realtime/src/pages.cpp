/*
 * Builds three secondary windows of the suite and keeps at most one of each in the shared pointer.
 * Get builds a page on first request and hands back the same object afterwards, IfLoaded looks
 * without building, and EndRun deletes. Each destructor clears the shared pointer, so a later Get
 * builds afresh instead of returning a dead page. Buttons open web pages or close the window. Two
 * of the pages also count timer ticks to bring the main window forward at a fixed count.
 */
#include "realtime/pages.h"

#include "platform/look.h"
#include "pictures/posters.h"
#include "realtime/mainform.h"
#include "realtime/weblinks.h"

#include <limits>

namespace orrindel {

namespace {

QFont gothic(double points, bool bold = false) { return platform::JapaneseFont(QStringLiteral("ＭＳ Ｐゴシック"), points, bold); }

const QColor kLightGreen = platform::VbColor(0xC0FFC0);

// Raises a page's tick counter by one and gives its old value. The counter stops at its
// top instead of running over, so a page left open for days stays quiet.
std::int16_t countTick(std::int16_t& ticks) {
  // Callers compare the old value, so a test against 4 succeeds just on the tick that moves the
  // counter from 4 to 5. At 32767 the old value repeats and matches neither caller's number,
  // whereas a wrapped counter would come round to them again.
  const std::int16_t old = ticks;
  if (ticks < std::numeric_limits<std::int16_t>::max()) ++ticks;
  return old;
}

void showMainWindow() {
  // With no main window there is nothing to raise, and the tick passes without effect.
  if (MainForm* main = MainForm::current()) ShowInFront(*main);
}

template <class Page>
Page*& instance() {
  // One pointer exists for each page type. It is returned by reference because Get, endRun and
  // forget assign through it.
  static Page* page = nullptr;
  return page;
}

template <class Page>
void endRun() {
  if (Page* page = instance<Page>()) {
    // The pointer is cleared before the delete, so code running during destruction cannot reach
    // the half-destroyed page through it. The destructor's own call to forget then finds no match.
    instance<Page>() = nullptr;
    delete page;
  }
}

template <class Page>
void forget(Page* page) {
  // Covers a page deleted by some way other than endRun. The comparison keeps a dying page from
  // clearing a pointer that belongs to another one.
  if (instance<Page>() == page) instance<Page>() = nullptr;
}

}  // namespace

QString BookTitle() { return QStringLiteral("暦と運気の解説書"); }

// brindlecoat's page.

Form222& Form222::Get() {
  // The pointer is set after the constructor returns, so IfLoaded still gives null while the page
  // is being built, and calling Get from the constructor would build a second page.
  if (!instance<Form222>()) instance<Form222>() = new Form222;
  return *instance<Form222>();
}
Form222* Form222::IfLoaded() { return instance<Form222>(); }
// References obtained from Get are dangling after this; fetch the page again when it is needed.
void Form222::EndRun() { endRun<Form222>(); }
Form222::~Form222() { forget(this); }

Form222::Form222() : PageWindow(QStringLiteral("Form222"), QStringLiteral("brindlecoat"), 11985, 9015, true) {
  setPicture(platform::ScreenPicture(this, size(), pictures::MeridianChartPosterPicture));
  const QFont font = gothic(11.25, true);
  Command1 = MakeButton(this, QStringLiteral("Command1"), QStringLiteral("デモ版ダウンロードサイトに行く"), 5160, 7860,
                        4080, 615, font, kLightGreen);
  Command2 = MakeButton(this, QStringLiteral("Command2"), QStringLiteral("閉じる"), 9480, 7860, 2040, 615, font,
                        platform::VbColor(0xC0E0FF));
  connect(Command1, &QPushButton::clicked, this, &Form222::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &Form222::Command2_Click);
  connect(&Timer1, &platform::Timer::timeout, this, &Form222::Timer1_Timer);
}

void Form222::Command1_Click() { OpenWebPageOf(WebPage::DemoDownload); }
void Form222::Command2_Click() { close(); }

void Form222::Timer1_Timer() {
  if (countTick(ticks) == 4) showMainWindow();
}

// The book's page.

Form4& Form4::Get() {
  if (!instance<Form4>()) instance<Form4>() = new Form4;
  return *instance<Form4>();
}
Form4* Form4::IfLoaded() { return instance<Form4>(); }
void Form4::EndRun() { endRun<Form4>(); }
Form4::~Form4() { forget(this); }

Form4::Form4() : PageWindow(QStringLiteral("Form4"), BookTitle(), 11880, 8955, true) {
  // The poster function also needs the title, so the lambda supplies it and leaves a function of
  // size alone. Poster and window caption share BookTitle and cannot drift apart.
  setPicture(platform::ScreenPicture(this, size(), [](const QSize& s) { return pictures::BookPosterPicture(s, BookTitle()); }));
  const QFont font = gothic(11.25, true);
  Command3 = MakeButton(this, QStringLiteral("Command3"), QStringLiteral("アマゾンに行く"), 480, 7800, 2880, 615, font,
                        kLightGreen);
  Command2 = MakeButton(this, QStringLiteral("Command2"), QStringLiteral("楽天販売サイトに行く（ポイントあり）"), 3600,
                        7800, 4800, 615, font, kLightGreen);
  Command1 = MakeButton(this, QStringLiteral("Command1"), QStringLiteral("閉じる"), 9360, 7800, 2040, 615, font,
                        platform::VbColor(0xFFC0FF));
  connect(Command3, &QPushButton::clicked, this, &Form4::Command3_Click);
  connect(Command2, &QPushButton::clicked, this, &Form4::Command2_Click);
  connect(Command1, &QPushButton::clicked, this, &Form4::Command1_Click);
  connect(&Timer1, &platform::Timer::timeout, this, &Form4::Timer1_Timer);
}

void Form4::Command3_Click() { OpenWebPageOf(WebPage::Bookshop); }
void Form4::Command2_Click() { OpenWebPageOf(WebPage::Marketplace); }
void Form4::Command1_Click() { close(); }

void Form4::Timer1_Timer() {
  if (countTick(ticks) == 6) showMainWindow();
  // This reads the counter after countTick has raised it, so 6 becoming 7 satisfies both tests in
  // one call: the main window comes forward first, then this page closes.
  if (ticks == 7) close();
}

// The run-time page.

Form1& Form1::Get() {
  if (!instance<Form1>()) instance<Form1>() = new Form1;
  return *instance<Form1>();
}
Form1* Form1::IfLoaded() { return instance<Form1>(); }
void Form1::EndRun() { endRun<Form1>(); }
Form1::~Form1() { forget(this); }

Form1::Form1() : PageWindow(QStringLiteral("Form1"), QStringLiteral("ランタイムインストール"), 7305, 3705, true) {
  const QColor back = platform::VbColor(platform::kButtonFace);
  // VbColor takes red in the lowest byte and blue in the highest, the reverse of the usual web
  // order.
  const QColor red = platform::VbColor(0x0000FF);
  const QColor blue = platform::VbColor(0xFF0000);
  const QString download = QStringLiteral("ダウンロードサイト（ベクター）に行く");
  Label1 = MakeLabel(this, QStringLiteral("Label1"),
                     QStringLiteral("このソフトを動かすには、Qt 6 のランタイムライブラリが必要です。\n"
                                    "入っていない場合はインストールして下さい。"),
                     240, 150, 6825, 540, gothic(9.75, true), back, red);
  Label1->setWordWrap(true);
  Label2 = MakeLabel(this, QStringLiteral("Label2"),
                     QStringLiteral("Qt 6 ライブラリ（libqt6core6・libqt6gui6・libqt6widgets6）"), 240, 735, 6825, 300,
                     gothic(9.75, true), back, blue, Qt::AlignCenter);
  // Centred by its numbers: 1740 + 3825 / 2 = 3652.5, half of the page width 7305. Changing the
  // width means moving both download buttons.
  Command2 = MakeButton(this, QStringLiteral("Command2"), download, 1740, 1080, 3825, 420, gothic(9.75), back);
  Label3 = MakeLabel(this, QStringLiteral("Label3"), QStringLiteral("「sorvandiリアルタイム」最新版ダウンロード"), 240,
                     1755, 6825, 300, gothic(9.75, true), back, blue, Qt::AlignCenter);
  Command3 = MakeButton(this, QStringLiteral("Command3"), download, 1740, 2100, 3825, 420, gothic(9.75), back);
  Command1 = MakeButton(this, QStringLiteral("Command1"), QStringLiteral("閉じる"), 5640, 3045, 1425, 420, gothic(9.75),
                        back);
  connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
  connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
  connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
}

void Form1::Command3_Click() { OpenWebPageOf(WebPage::LatestVersion); }
void Form1::Command2_Click() { OpenWebPageOf(WebPage::RuntimePackage); }
void Form1::Command1_Click() { close(); }

}  // namespace orrindel
