#include "engine/solarterms.h"

#include <array>
#include <string_view>

namespace engine {
namespace {

struct Term {
  std::string_view name;
  std::string_view description;
};

// In longitude order from the vernal equinox; term k holds (15(k - 1), 15k).
constexpr std::array<Term, 24> kTerms{{
    {"春分",
     "春分：太陽が春分点に達し昼夜等しくなる日。「日天の中を行て昼夜当分の時なり。」《暦便覧》"},
    {"清明",
     "清明：草木が芽吹き何の草木か明らかになる。「万物発して清浄明潔なれば、此芽は何の草としれる也。」《暦便覧》"},
    {"穀雨",
     "穀雨：温かい雨に穀類の芽が伸びてくる。「春雨降りて百穀を生化すればなり。」《暦便覧》"},
    {"立夏",
     "立夏：初めて夏の気配が現れてくる。「夏の立つがゆへなり。」《暦便覧》"},
    {"小満",
     "小満：万物が成長し一応の大きさに達する。「万物盈満（えいまん）すれば草木枝葉繁る。」《暦便覧》"},
    {"芒種",
     "芒種：芒のある穀物の種蒔きの時期。「芒（のぎ）ある穀類、稼種する時なり。」《暦便覧》"},
    {"夏至",
     "夏至：陽熱が最も高くなり昼間の最も長い日。「陽熱至極しまた、日の長きのいたりなるを以てなり。」《暦便覧》"},
    {"小暑",
     "小暑：本格的な暑さが始まる。「大暑来れる前なればなり。」《暦便覧》"},
    {"大暑",
     "大暑：暑気が至り最も暑くなる。「暑気いたりつまりたるゆへなればなり。」《暦便覧》"},
    {"立秋",
     "立秋：初めて秋の気配が現れてくる。「初めて秋の気立つがゆへなればなり。」《暦便覧》"},
    {"処暑",
     "処暑：暑さが峠を越し後退しはじめる。「陽気とどまりて、初めて退きやまんとすればなり。」《暦便覧》"},
    {"白露 ",
     "白露：大気が冷えて露ができはじめる。「陰気ようやく重なりて露にごりて白色となればなり。」《暦便覧》"},
    {"秋分 ",
     "秋分：太陽が秋分点に達し昼夜等しくなる日。「陰陽の中分なればなり。」《暦便覧》 "},
    {"寒露 ",
     "寒露：露が冷気にあたって凍りそうになる。「陰寒の気に合って、露むすび凝（こ）らんとすればなり」《暦便覧》"},
    {"霜降 ",
     "霜降：露が冷気によって霜となって降る。「つゆが陰気に結ばれて、霜となりて降るゆへなり。」《暦便覧》"},
    {"立冬 ",
     "立冬：初めて冬の気配が現れてくる。「冬の気立ち初めて、いよいよ冷ゆればなり。」《暦便覧》 "},
    {"小雪 ",
     "小雪：わずかながら雪が降り始める。「冷ゆるが故に雨も雪となりてくだるがゆへなり。」《暦便覧》"},
    {"大雪 ",
     "大雪：雪が激しく降りだす。「雪いよいよ降り重ねる折からなればなり。」《暦便覧》"},
    {"冬至 ",
     "冬至：陽光が最も弱く昼間の最も短い日。「日南の限りを行て、日の短きの至りなればなり。」《暦便覧》"},
    {"小寒 ",
     "小寒：本格的な寒さが始まる。「冬至より一陽起るが故に陰気に逆らう故、益々冷る也。」《暦便覧》"},
    {"大寒 ",
     "大寒：寒気が至り最も寒くなる。「冷ゆることの至りて甚だしきときなればなり。」《暦便覧》"},
    {"立春 ",
     "立春：初めて春の気配が現れてくる。「春の気たつをもってなり｡」《暦便覧》"},
    {"雨水 ",
     "雨水：雪や氷が解け雨となって降り注ぐ。「陽気地上に発し、雪氷とけて雨水となればなり｡」《暦便覧》"},
    {"啓蟄 ",
     "啓蟄：地中にひそんでいた虫がはい出てくる。「陽気地中にうごき、ちぢまる虫、穴をひらき出ればなり。」《暦便覧》"},
}};

constexpr auto kTermBounds = EvenBounds<24>(15);

std::string TermText(double longitude, TermBoundaryMode mode, std::string_view Term::*text) {
  const int row = BandRow(kTermBounds, mode, longitude);
  if (row < 0) return {};
  return std::string(kTerms[row].*text);
}

}  // namespace

int BandRow(std::span<const double> exactBounds, TermBoundaryMode mode, double longitude) {
  // Open bands tested one by one in list order, each independently; the last match sets
  // the result (no two bands overlap, so at most one does).
  const auto rows = exactBounds.size() - 1;
  int result = -1;
  const auto test = [&](double lower, double upper, std::size_t row) {
    if (lower < longitude && longitude < upper) result = static_cast<int>(row);
  };
  if (mode == TermBoundaryMode::kExact) {
    for (std::size_t i = 0; i < rows; ++i) test(exactBounds[i], exactBounds[i + 1], i);
    return result;
  }
  // Day-based: every bound but the opening 0 is lowered, and the slice below 360 that the
  // lowering frees goes to the period that holds 0; it comes first in the list.
  const double last = exactBounds[rows];
  test(last - kDayBasedLowering, last, 0);
  for (std::size_t i = 0; i < rows; ++i) {
    const double lower = i == 0 ? exactBounds[0] : exactBounds[i] - kDayBasedLowering;
    test(lower, exactBounds[i + 1] - kDayBasedLowering, i);
  }
  return result;
}

std::string SolarTermName(double longitude) { return TermText(longitude, TermBoundaryMode::kExact, &Term::name); }
std::string SolarTermNameOfDay(double longitude) {
  return TermText(longitude, TermBoundaryMode::kDayBased, &Term::name);
}
std::string SolarTermDescription(double longitude) {
  return TermText(longitude, TermBoundaryMode::kExact, &Term::description);
}
std::string SolarTermDescriptionOfDay(double longitude) {
  return TermText(longitude, TermBoundaryMode::kDayBased, &Term::description);
}

}  // namespace engine
