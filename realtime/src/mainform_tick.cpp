// The main window's new-moon search, real-time tick and term ticker: each reads what it
// needs, leaves the arithmetic to the pure computations and writes their results.

#include "realtime/mainform.h"

#include "engine/sun.h"
#include "platform/basic.h"
#include "platform/clock.h"
#include "platform/settings.h"
#include "platform/write.h"
#include "realtime/picturestore.h"
#include "realtime/startup.h"
#include "realtime/ticker.h"

#include <map>
#include <utility>

namespace orrindel {

namespace {

// Stored pictures are drawn once for each screen ratio and then shared; a display that
// already shows the picture is left alone. The store outlives the application (pixmaps
// must not be freed after it), so it is never taken down.
const QPixmap& Stored(int number, double ratio) {
  static auto* drawn = new std::map<std::pair<int, double>, QPixmap>;
  auto it = drawn->find({number, ratio});
  if (it == drawn->end()) it = drawn->emplace(std::pair{number, ratio}, StoredPicture(number, ratio)).first;
  return it->second;
}

void Show(PictureBox* box, const std::optional<int>& number) {
  if (number) platform::Write(box, Stored(*number, box->devicePixelRatioF()));
}

using platform::Write;

// A value the tick has not got leaves its box as it is.
template <class Text>
void Write(QLineEdit* box, const std::optional<Text>& text) {
  if (text) Write(box, *text);
}

}  // namespace

void MainForm::Timer4_Timer() {
  if (moonSearch.done) return;
  const platform::CivilTime now = platform::Clock::now();
  const bool done = engine::NewMoonSearchStep(moonSearch, StartupCenturies(now), engine::SunApparentLongitude);
  const double age = engine::NewMoonSearchAgeDays(moonSearch);
  if (done) {
    Timer4.setInterval(0);
    Timer1.setEnabled(true);
    Timer2.setEnabled(true);
    Timer3.setEnabled(true);
    moonAge = age;
    searchEndedAt = now;
    moonLunation = engine::LunationOfSearch(StartupCenturies(now), moonSearch, engine::SunApparentLongitude);
  }
  Write(Text22, platform::FormatQMask(age, "0.000000000"));
}

void MainForm::KeepMoonAgeWithin(const TickMoment& now) {
  if (!searchEndedAt || !engine::SearchAgainOutsideLunation(StartupCenturies(now), moonSearch, moonLunation,
                                                             engine::SunApparentLongitude))
    return;
  moonAge = engine::NewMoonSearchAgeDays(moonSearch);
  searchEndedAt = now;
}

TickInput MainForm::RealTimeTickInput() const {
  // One look at the store for the nine keys a tick reads.
  const platform::settings::Reader st;
  TickInput in;
  in.mode = TickMode::kRealTime;
  in.moment = platform::Clock::now();
  TickSettings& s = in.settings;
  s.oukei = st.readSingle(QStringLiteral("oukei"));
  s.ido = st.readSingle(QStringLiteral("ido"));
  s.keido = st.readSingle(QStringLiteral("keido"));
  s.combo = st.read(QStringLiteral("COMBO")).toStdString();
  s.moonR = st.readInt16(QStringLiteral("MOONR"));
  s.moonY = st.readInt16(QStringLiteral("MOONY"));
  s.moonG = st.readInt16(QStringLiteral("MOONG"));
  s.sekki = st.readDouble(QStringLiteral("SEKKI"));
  s.sitijunikou = st.read(QStringLiteral("SITIJUNIKOU")).toStdString();
  return in;
}

void MainForm::KeepTickSettings(const TickSettings& settings) {
  oukei = settings.oukei;
  ido = settings.ido;
  keido = settings.keido;
  moonR = settings.moonR;
  moonY = settings.moonY;
  moonG = settings.moonG;
}

void MainForm::Timer1_Timer() {
  TickInput in = RealTimeTickInput();
  KeepMoonAgeWithin(in.moment);
  if (searchEndedAt) in.moonAge = MoonAgeBase{moonAge, *searchEndedAt};
  KeepTickSettings(in.settings);
  ApplyTick(ComputeTick(in));
}

void MainForm::ApplyTick(const TickView& v) {
  Write(Text39, v.place);
  if (v.timeFields) {
    const auto& f = *v.timeFields;
    for (std::size_t i = 0; i < f.size(); ++i) Write(std::array{Text2, Text4, Text5, Text6, Text7, Text8}[i], f[i]);
  }
  Write(Text12, v.lunarMonth);
  Write(Text13, v.lunarDay);
  Write(Text3, v.civilYear);
  if (v.civilYearTip) platform::WriteToolTip(Text3, *v.civilYearTip);
  Write(Text19, v.dayName);
  if (v.storedSunLongitude) L = *v.storedSunLongitude;
  Write(Text9, v.yearName.text);
  Write(Text35, v.yearReading);
  platform::WriteToolTip(Text9, v.yearName.toolTip);
  Write(Text33, v.qiYearName);
  Write(Text24, v.annualMovement);
  Write(Text25, v.heavenQi);
  Write(Text26, v.earthQi);
  Write(Text37, v.relation);
  Write(Text32, v.guestQi);
  Write(Text36, v.sunLongitudeText);
  Write(Text21, v.illuminated);
  Show(Picture32, v.influencePicture);
  Show(Image1, v.arrowPicture);
  Write(Text20, v.ke);
  Write(Text38, v.doubleHour);
  Write(Text17, v.hostMovement);
  Write(Text18, v.hostQi);
  oukei = v.oukeiAfter;
  for (std::size_t i = 0; i < v.palaceRow.size(); ++i)
    Write(std::array{Text28, Text29, Text30, Text31}[i], v.palaceRow[i]);
  Show(Picture1, v.phasePicture);
  Show(Picture36, v.palacePicture);
  Write(Text34, v.sunAltitude);
  Write(Text23, v.moonAltitude);
  Write(Text27, v.moonAzimuth);
  Write(Text22, v.moonAge);
  if (v.terms) {
    Write(Text14, v.terms->term.text);
    platform::WriteToolTip(Text14, v.terms->term.toolTip);
    Write(Text15, v.terms->dayInTerm);
    Write(Text10, v.terms->month);
    Write(Text11, v.terms->dayInMonth);
  }
  if (v.pentad) {
    Write(Text16, v.pentad->text);
    platform::WriteToolTip(Text16, v.pentad->toolTip);
  }
}

void MainForm::Timer3_Timer() {
  // 100 twips a step until the left edge has passed -24900 twips: 316 steps from 6630.
  if (LeftTwips(Picture46) > -24900) TickerStep(Picture46, 100, TermDescriptionAt(L));
  else Timer3.setEnabled(false);
}

}  // namespace orrindel
