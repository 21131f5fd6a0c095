#pragma once

// The seventy-two pentads, three to each solar term, in a Chinese set (name and a gloss in
// Japanese) and a Japanese set (name and its reading in kana).

#include <string>

namespace engine {

// Texts of the pentad in force, or the empty text; band rules of TermBoundaryMode.
// Exact bands from the apparent longitude of the moment.
std::string PentadChineseName(double longitude);
std::string PentadChineseGloss(double longitude);
std::string PentadJapaneseName(double longitude);
std::string PentadJapaneseReading(double longitude);
// Day-based bands from the longitude at 00:00 of the civil day.
std::string PentadChineseNameOfDay(double longitude);
std::string PentadChineseGlossOfDay(double longitude);
std::string PentadJapaneseNameOfDay(double longitude);
std::string PentadJapaneseReadingOfDay(double longitude);

}  // namespace engine
