#pragma once

// The web pages the hub's buttons open. Each address is a setting of the shared store
// under the key below, so that it can change without a new build; a key that is empty
// or missing falls back to the page's default, and a page without a default then has no
// address: its button says so in a message and opens nothing.
//
//   key            page                                                     default
//   WEB_WEATHER    weather information (main window, 気象天候状況)          https://www.jma.go.jp/
//   WEB_BOOKSHOP   the book at an online bookshop (book page, grellion2's 解説, none
//                  quillane's sorvandi)
//   WEB_MARKET     a search for the book at an online marketplace           none
//   WEB_DEMO       brindlecoat's demo edition download (brindlecoat page)   none
//   WEB_LATEST     the hub's latest version download (run-time page)        none
//   WEB_RUNTIME    the run-time package download (run-time page)            none

#include <QString>

namespace orrindel {

enum class WebPage { Weather, Bookshop, Marketplace, DemoDownload, LatestVersion, RuntimePackage };

// The settings key that holds the page's address.
QString WebPageKey(WebPage page);
// The stored address, or the page's default when none is stored; may be empty.
QString WebPageAddress(WebPage page);
// Opens the page's address in the browser; an empty or non-http(s) address is refused
// with a Japanese message.
bool OpenWebPageOf(WebPage page);

}  // namespace orrindel
