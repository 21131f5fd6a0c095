#include "moonlive/livepanel.h"

#include "engine/moon.h"
#include "moonlive/moonage.h"
#include "moonphase/moonengine.h"
#include "platform/basic.h"
#include "platform/settings.h"

#include <cmath>

namespace moonphase {

namespace {

// A number's plain text; nothing for a value that is not finite.
QString Plain(double x) { return std::isfinite(x) ? platform::DoubleQText(x) : QString(); }

}  // namespace

LivePanel ComputeLivePanel(const platform::CivilTime& now, const engine::Observer& observer) {
  const double T = ClockCenturies(now);
  LivePanel panel;
  panel.percent = engine::IlluminatedPercent(SunLongitudeNoNutation(T), engine::MoonLongitude(T));
  panel.percentText = platform::FormatQMask(panel.percent, "0.00000000000");

  const engine::AltitudeFrame f = engine::RunAltitudeFrame(engine::Body::kMoon, engine::MoonPlace(T), T, now.hour,
                                                           now.minute, now.second, observer,
                                                           engine::SiderealForm::kPlain);
  panel.altitude = f.apparent;
  panel.altitudeText = Plain(panel.altitude);

  double a = f.ATop;
  if (a < 0) a += 360;
  // A hair below 0 can round up to 360 itself when 360 is added.
  if (a >= 360) a -= 360;
  panel.azimuth = a;
  panel.azimuthText = Plain(a);
  // Fifteen digits can round a value just below 360 up to "360": that direction is north, 0.
  if (panel.azimuthText == QStringLiteral("360")) panel.azimuthText = QStringLiteral("0");
  return panel;
}

engine::Observer StoredObserver() {
  namespace st = platform::settings;
  return {st::ReadDouble(QStringLiteral("keido")), st::ReadDouble(QStringLiteral("ido"))};
}

LivePanel LivePanelNow() { return ComputeLivePanel(platform::Clock::now(), StoredObserver()); }

bool RearmsTodayView(const platform::CivilTime& now, const std::optional<CivilDay>& shownToday, bool browsing) {
  if (browsing) return false;
  return (now.hour == 0 && now.minute == 0) || (shownToday && *shownToday != DayOf(now));
}

}  // namespace moonphase
