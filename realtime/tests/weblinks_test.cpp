/*
 * Checks the page keys, the address lookup and the opening of a page against the fixture's
 * settings store, with recorders catching the pages opened and the messages shown. Googletest
 * builds the fixture anew for each test, so an address written in one test does not reach the
 * next.
 */
#include "realtime/weblinks.h"

#include "platform/settings.h"
#include "testsupport/testsupport.h"

#include <gtest/gtest.h>

namespace {

using orrindel::WebPage;
namespace st = platform::settings;

class WebLinksTest : public ::testing::Test {
 protected:
  testsupport::TempSettings store_;
  testsupport::Recorders recorders_;
};

// Listed by hand: a new WebPage value goes untested until it is added here.
constexpr WebPage kAll[] = {WebPage::Weather,      WebPage::Bookshop,      WebPage::Marketplace,
                            WebPage::DemoDownload, WebPage::LatestVersion, WebPage::RuntimePackage};

TEST_F(WebLinksTest, OnlyTheWeatherPageHasADefaultAndAStoredAddressWins) {
  for (WebPage page : kAll) {
    SCOPED_TRACE(orrindel::WebPageKey(page).toStdString());
    const QString fallback = page == WebPage::Weather ? QStringLiteral("https://www.jma.go.jp/") : QString();
    EXPECT_EQ(orrindel::WebPageAddress(page), fallback);
    st::Write(orrindel::WebPageKey(page), QStringLiteral("   "));
    EXPECT_EQ(orrindel::WebPageAddress(page), fallback) << "blanks count as no address";
    // Written under the lower-case key but read under the upper-case one, so this holds only if
    // the store ignores case.
    st::Write(orrindel::WebPageKey(page).toLower(), QStringLiteral(" https://example.org/a "));
    EXPECT_EQ(orrindel::WebPageAddress(page), QStringLiteral("https://example.org/a"));
  }
}

TEST_F(WebLinksTest, EveryPageHasAKeyOfItsOwn) {
  QStringList keys;
  // Upper-cased first, since keys that differ only in case would count as one.
  for (WebPage page : kAll) keys << orrindel::WebPageKey(page).toUpper();
  keys.removeDuplicates();
  EXPECT_EQ(keys.size(), static_cast<int>(std::size(kAll)));
}

TEST_F(WebLinksTest, OnlyWebAddressesOpen) {
  const struct {
    const char* name;
    const char* stored;
    bool opens;
  } cases[] = {
      {"https", "https://example.org/book", true},
      {"http", "http://example.org/book", true},
      {"a local file", "file:///etc/passwd", false},
      {"a command", "xterm -e sh", false},
      {"empty", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The recorders outlive a pass of the loop, so the counts below need them emptied first.
    recorders_.desktop.opened.clear();
    recorders_.messages.messages.clear();
    st::Write(orrindel::WebPageKey(WebPage::Bookshop), QString::fromUtf8(c.stored));
    EXPECT_EQ(orrindel::OpenWebPageOf(WebPage::Bookshop), c.opens);
    EXPECT_EQ(recorders_.desktop.opened.size(), c.opens ? 1u : 0u);
    EXPECT_EQ(recorders_.messages.messages.size(), c.opens ? 0 : 1);
  }
}

}  // namespace
