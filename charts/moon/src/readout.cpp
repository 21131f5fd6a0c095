/*
 * Computes what the moon window shows for one moment, without touching any window. ComputeReadout
 * turns the moment into T, takes the moon's and sun's longitudes at T, and derives from them the
 * phase angle, percentage and lamp; T and the observer's place give the altitude and azimuth for
 * the tooltip. Nothing is remembered between calls: the caller passes in the previous phase angle
 * and the settings read from the store.
 */
#include "moon/readout.h"

#include "engine/moon.h"
#include "engine/timebase.h"
#include "moonphase/moonengine.h"
#include "platform/basic.h"
#include "platform/settings.h"

namespace moon {

double MomentCenturies(const Moment& m) {
  return engine::JulianCenturies(engine::JulianDay0(m.year, m.month, m.day), m.hour, m.minute, m.second);
}

double PhaseDifference(double T) { return engine::MoonLongitude(T) - moonphase::SunLongitudeNoNutation(T); }

// A difference of -30 gives 330 and one of 45 stays 45. Only one turn is added, so the result is
// not negative as long as the difference is not below -360.
double NextPhaseAngle(double previous, double difference) {
  if (difference < 0) return difference + 360;
  if (difference > 0) return difference;
  return previous;
}

ReadoutSettings ReadReadoutSettings() {
  // Read once a second: the six keys through one opening of the store.
  const platform::settings::Reader st;
  ReadoutSettings s;
  s.place = st.read(QStringLiteral("COMBO"));
  s.latitude = st.readSingle(QStringLiteral("ido"));
  s.longitude = st.readSingle(QStringLiteral("keido"));
  s.red = st.readInt16(QStringLiteral("MOONR"));
  s.yellow = st.readInt16(QStringLiteral("MOONY"));
  s.green = st.readInt16(QStringLiteral("MOONG"));
  return s;
}

bool OutlineWanted() {
  const auto value = platform::ReadNumber(platform::settings::Read(QStringLiteral("PASSWORD3")));
  // Compared as a number, not as text; a value that does not read as one means no outline.
  return value && *value == 44504702;
}

std::optional<std::int64_t> LampColour(double percent, int red, int yellow, int green) {
  // The four tests in turn, the last that holds deciding; bounds strict.
  std::optional<std::int64_t> colour;
  // With thresholds 10, 50 and 90, 30 gives 0x00FFFF (yellow), 70 gives 0xC0FFC0, 95 gives
  // 0x00FF00 and 5 gives 0x0000FF (red), while exactly 50 gives nothing. The order matters when
  // thresholds overlap: with red 60 and green 40, 50 passes both last tests and ends red.
  if (percent > red && percent < yellow) colour = 0x00FFFF;
  if (percent > yellow && percent < green) colour = 0xC0FFC0;
  if (percent > green) colour = 0x00FF00;
  if (percent < red) colour = 0x0000FF;
  return colour;
}

AltitudeAzimuth MoonAltitudeAzimuth(double T, double hour, double minute, double second,
                                    const engine::Observer& observer) {
  const engine::AltitudeFrame f =
      engine::RunAltitudeFrame(engine::Body::kMoon, engine::MoonPlace(T), T, hour, minute, second, observer,
                               engine::SiderealForm::kPlain, engine::ParallaxLatitude::kObserver);
  AltitudeAzimuth result;
  result.altitude = f.apparent;
  // The quadrant rule leaves -90 to 270; west of north comes round to 270 to 360.
  result.azimuth = f.ATop < 0 ? f.ATop + 360 : f.ATop;
  return result;
}

QString CaptionText(const QString& year, int month, int day, int hour, int minute, int second) {
  return QStringLiteral("%1年%2月%3日%4時%5分%6秒").arg(year).arg(month).arg(day).arg(hour).arg(minute).arg(second);
}

QString TooltipText(const QString& place, const AltitudeAzimuth& moon, ReadoutSource source) {
  const QString directions = QStringLiteral("度 ：真北が0度,東が90度,南が180度,西が270度。");
  return QStringLiteral("現在地：") + place + QStringLiteral("　") + QStringLiteral("月の高度 ") +
         platform::FormatQMask(moon.altitude, "0.0") + QStringLiteral("度 ") + QStringLiteral(",方位 ") +
         platform::FormatQMask(moon.azimuth, "0.0") + directions +
         (source == ReadoutSource::kClock ? QStringLiteral("右クリックで設定画面表示") : QString());
}

Readout ComputeReadout(const Moment& m, const QString& yearText, double previousPhaseAngle,
                       const ReadoutSettings& settings, ReadoutSource source) {
  Readout r;
  // The year stays text, so the caption shows it as typed in the pad. The casts change nothing for
  // a pad's moment, whose month to minute are whole numbers.
  r.caption = CaptionText(yearText, static_cast<int>(m.month), static_cast<int>(m.day), static_cast<int>(m.hour),
                          static_cast<int>(m.minute), static_cast<int>(m.second));
  const double T = MomentCenturies(m);
  // Both longitudes are kept, since the phase angle and the percentage need them; the difference
  // is the one PhaseDifference gives, so figure and drawing agree.
  const double moonLongitude = engine::MoonLongitude(T);
  const double sunLongitude = moonphase::SunLongitudeNoNutation(T);
  r.phaseAngle = NextPhaseAngle(previousPhaseAngle, moonLongitude - sunLongitude);
  r.phaseText = platform::DoubleQText(r.phaseAngle);
  const double percent = engine::IlluminatedPercentOfDifference(moonLongitude, sunLongitude);
  r.percentText = platform::FormatQMask(percent, "0.00000000000");
  // The lamp classes the computed percentage, not the rounded text.
  r.lamp = LampColour(percent, settings.red, settings.yellow, settings.green);
  // The longitude goes first in the braces; both values are floats, so a swap would still compile.
  const AltitudeAzimuth moon = MoonAltitudeAzimuth(T, m.hour, m.minute, m.second, {settings.longitude, settings.latitude});
  r.tooltip = TooltipText(settings.place, moon, source);
  return r;
}

}  // namespace moon
