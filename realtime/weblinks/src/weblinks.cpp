/*
 * Finds a page's row in one constant table, which gives both its settings key and its default; the
 * address is looked up again on every call and handed to the platform to open.
 */
#include "realtime/weblinks.h"

#include "platform/desktop.h"
#include "platform/settings.h"

#include <array>

namespace orrindel {

namespace {

struct WebPageSetting {
  WebPage page;
  const char* key;
  const char* fallback;
};

constexpr std::array<WebPageSetting, 6> kPages{{
    {WebPage::Weather, "WEB_WEATHER", "https://www.jma.go.jp/"},
    {WebPage::Bookshop, "WEB_BOOKSHOP", ""},
    {WebPage::Marketplace, "WEB_MARKET", ""},
    {WebPage::DemoDownload, "WEB_DEMO", ""},
    {WebPage::LatestVersion, "WEB_LATEST", ""},
    {WebPage::RuntimePackage, "WEB_RUNTIME", ""},
}};

const WebPageSetting& settingOf(WebPage page) {
  for (const WebPageSetting& s : kPages)
    if (s.page == page) return s;
  // Reached only by a value without a row in kPages, which then gets the weather page's key and
  // default.
  return kPages.front();
}

}  // namespace

QString WebPageKey(WebPage page) { return QString::fromLatin1(settingOf(page).key); }

QString WebPageAddress(WebPage page) {
  const WebPageSetting& s = settingOf(page);
  const QString stored = platform::settings::Read(QString::fromLatin1(s.key)).trimmed();
  // The trimming above makes a stored value of blanks empty, so it yields the default too.
  return stored.isEmpty() ? QString::fromLatin1(s.fallback) : stored;
}

bool OpenWebPageOf(WebPage page) { return platform::OpenWebPage(WebPageAddress(page)); }

}  // namespace orrindel
