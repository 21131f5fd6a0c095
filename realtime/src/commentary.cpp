#include "realtime/commentary.h"

#include <array>
#include <cstddef>

namespace orrindel {

namespace {

struct Band {
  double low;
  double high;
  const char* text;  // the term's name, shown unless a column replaces it
};

// The solar terms by exact 15-degree boundaries, with the five degrees before 立春 apart.
constexpr std::array<Band, 25> kBands{{
  {0, 15, "春分"},
  {15, 30, "清明"},
  {30, 45, "穀雨"},
  {45, 60, "立夏"},
  {60, 75, "小満"},
  {75, 90, "芒種"},
  {90, 105, "夏至"},
  {105, 120, "小暑"},
  {120, 135, "大暑"},
  {135, 150, "立秋 "},
  {150, 165, "処暑"},
  {165, 180, "白露"},
  {180, 195, "秋分"},
  {195, 210, "寒露"},
  {210, 225, "霜降"},
  {225, 240, "立冬"},
  {240, 255, "小雪"},
  {255, 270, "大雪"},
  {270, 285, "冬至"},
  {285, 300, "小寒"},
  {300, 310, "大寒"},
  {310, 315, ""},
  {315, 330, "立春"},
  {330, 345, "雨水"},
  {345, 360, "啓蟄"},
}};

// The bands in which a column may replace the term's name: 1, 21, 22, 23, 24 and 25.
constexpr std::array<std::size_t, 6> kRemarkBands{0, 20, 21, 22, 23, 24};

// One row a column, one cell a remark band; nullptr keeps the term's name.
using Remarks = std::array<const char*, 6>;

constexpr Remarks kTermRemarks{
    "春分です。本格的な春の到来です。木気の上昇が盛ん。", nullptr, "もうすぐ立春です。立春に先立って暖かい東南風(春一番)が吹くのか，立春の後に吹くのかどうかに注意。→運気論", "立春です。春はもうすぐ、傷寒、温病がいよいよ盛んになるので注意。順風、逆風が交互にきやすい。木気が上昇を始める。", "雨水です。", "啓蟄です。どんな虫が出てきていますか？日に日に暖かくなってきました。木気盛んで，内熱が鬱してくる。朝晩の冷え込みで風寒邪受けぬよう注意。"};

// Wind, suitability, evils and illnesses, eight weather situations each.
constexpr std::array<Remarks, 32> kTopicRemarks{{
    {"逆風。", nullptr, nullptr, "逆風。風寒邪に注意。立春より風寒化熱しやすい", "逆風", "逆風"},  // wind 1
    {nullptr, nullptr, nullptr, "順風、強風なら春一番。内熱や陽気の急激な上昇に注意。", "順風", "順風"},  // wind 2
    {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},  // wind 3
    {nullptr, nullptr, nullptr, "逆風", "逆風", "逆風"},  // wind 4
    {nullptr, nullptr, nullptr, "日中順風、朝晩逆風", "日中順風、朝晩逆風", "日中順風、朝晩逆風"},  // wind 5
    {nullptr, nullptr, nullptr, "順風", "順風", "順風"},  // wind 6
    {nullptr, nullptr, nullptr, "逆風", "逆風", "逆風"},  // wind 7
    {nullptr, nullptr, nullptr, "逆風", "逆風", "逆風"},  // wind 8
    {"内熱を外寒が包み、内風を生じ易い。", "寒邪強い", "寒邪最も強い。", "風寒の外邪が侵入しやすい。立春より肝気が上昇。", "不適", "風寒の外邪侵入しやすい。内熱を外寒が包み、内風を生じ易い。"},  // suitability 1
    {nullptr, nullptr, nullptr, "肝気が上昇する。内熱も盛んになってくる。", "", "肝気が上昇する。内熱も盛んになってくる。"},  // suitability 2
    {nullptr, nullptr, nullptr, "適", "適", ""},  // suitability 3
    {"風寒邪の侵入。", nullptr, nullptr, "不適", "不適", "風寒邪の侵入。"},  // suitability 4
    {"日中六淫少ない、朝晩風寒邪侵入しやすい。", nullptr, nullptr, "日中適、朝晩不適", "日中適、朝晩不適", "日中六淫少ない、朝晩風寒邪侵入しやすい。"},  // suitability 5
    {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},  // suitability 6
    {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},  // suitability 7
    {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},  // suitability 8
    {nullptr, nullptr, nullptr, "風邪・寒邪", "風邪・寒邪", "風邪・寒邪"},  // evils 1
    {"温邪・風邪・湿邪", nullptr, "温邪・風邪・湿邪", "温邪・風邪・湿邪", "温邪・風邪・湿邪", "温邪・風邪・湿邪"},  // evils 2
    {"風邪・温邪・湿邪", nullptr, nullptr, "風邪・温邪・湿邪", "風邪・温邪・湿邪", "風邪・温邪・湿邪"},  // evils 3
    {"風邪・燥邪・寒邪", nullptr, nullptr, "風邪・燥邪・寒邪", "風邪・燥邪・寒邪", "風邪・燥邪・寒邪"},  // evils 4
    {nullptr, nullptr, nullptr, "朝晩風寒邪。日中六淫少。", "朝晩風寒邪。日中六淫少。", "朝晩風寒邪。日中六淫少。"},  // evils 5
    {"湿邪・温邪", nullptr, nullptr, "湿邪・温邪", "湿邪・温邪", "湿邪・温邪"},  // evils 6
    {"湿邪・寒邪", nullptr, nullptr, "湿邪・寒邪", "湿邪・寒邪", "湿邪・寒邪"},  // evils 7
    {"風寒邪・湿邪", nullptr, nullptr, "風寒邪・湿邪", "風寒邪・湿邪", "風寒邪・湿邪"},  // evils 8
    {"傷寒・温病・卒中風・真心痛", nullptr, nullptr, "傷寒・温病・卒中風・真心痛", "傷寒・温病・卒中風・真心痛", "傷寒・温病・卒中風・真心痛"},  // illnesses 1
    {"温病、喘息、アトピー、頭痛、肩凝など", nullptr, "温邪・風邪・湿邪", "温病、喘息、アトピー、頭痛、肩凝など", "温病、喘息、アトピー、頭痛、肩凝など", "温病、喘息、アトピー、頭痛、肩凝など"},  // illnesses 2
    {"風邪・温邪・湿邪", nullptr, nullptr, "風邪・温邪・湿邪", "風邪・温邪・湿邪", "風邪・温邪・湿邪"},  // illnesses 3
    {"風邪・燥邪・寒邪", nullptr, nullptr, "風邪・燥邪・寒邪", "風邪・燥邪・寒邪", "風邪・燥邪・寒邪"},  // illnesses 4
    {"朝晩風寒邪。日中六淫少。", nullptr, nullptr, "朝晩風寒邪。日中六淫少。", "朝晩風寒邪。日中六淫少。", "朝晩風寒邪。日中六淫少。"},  // illnesses 5
    {"湿邪・温邪", nullptr, nullptr, "湿邪・温邪", "湿邪・温邪", "湿邪・温邪"},  // illnesses 6
    {"湿邪・寒邪", nullptr, nullptr, "湿邪・寒邪", "湿邪・寒邪", "湿邪・寒邪"},  // illnesses 7
    {"風寒邪・湿邪", nullptr, nullptr, "風寒邪・湿邪", "風寒邪・湿邪", "風寒邪・湿邪"},  // illnesses 8
}};

const Remarks* remarksOf(TermTopic topic, int situation) {
  if (topic == TermTopic::Commentary) return &kTermRemarks;
  if (situation < 1 || situation > 8) return nullptr;
  const int first = 8 * (static_cast<int>(topic) - static_cast<int>(TermTopic::Wind));
  return &kTopicRemarks[static_cast<std::size_t>(first + situation - 1)];
}

}  // namespace

std::string TermText(TermTopic topic, int situation, double L) {
  const Remarks* remarks = remarksOf(topic, situation);
  if (!remarks) return {};
  for (std::size_t b = 0; b < kBands.size(); ++b) {
    if (!(kBands[b].low < L && L < kBands[b].high)) continue;
    for (std::size_t r = 0; r < kRemarkBands.size(); ++r)
      if (kRemarkBands[r] == b && (*remarks)[r]) return (*remarks)[r];
    return kBands[b].text;
  }
  return {};
}

std::string TermCommentary(double L) { return TermText(TermTopic::Commentary, 0, L); }

std::string MoonCommentary(double P, double A) {
  // The waxing half has no remark from 20 to 50 percent and one band from 70 to 99; the
  // waning half has one band from 1 to 50 and splits 70 to 99 at 90. The tests are disjoint.
  const bool waxing = A < 14.75, waning = A > 14.75;
  if (P < 1) return "新月です。正気最衰。逆風、寒温不適重なると危険。";
  if (1 < P && P < 20 && waxing) return "↑　正気衰。";
  if (1 < P && P < 50 && waning) return "↓　正気衰。";
  if (20 < P && P < 50 && waxing) return "";
  if (50 < P && P < 70 && waxing) return "↑";
  if (50 < P && P < 70 && waning) return "↓";
  if (70 < P && P < 99 && waxing) return "↑　正気盛";
  if (90 < P && P < 99 && waning) return "↓　正気盛";
  if (70 < P && P < 90 && waning) return "↓　正気盛だが下降していくので注意";
  if (99 < P && P < 100) return "満月です。正気充実。";
  return "";
}

}  // namespace orrindel
