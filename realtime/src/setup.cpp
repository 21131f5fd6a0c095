/*
 * Loads the setup values from the settings store, checks edited input and writes it back. Saving
 * takes two steps: PlanSetupSave turns the input into either a refusal text or a list of key and
 * text pairs without storing anything, and StoreSetup passes that list on when there is no
 * refusal. Both checks come before the first pair is added, so a refused plan holds no partial
 * writes.
 */
#include "realtime/setup.h"

#include "platform/basic.h"
#include "platform/look.h"
#include "platform/places.h"
#include "platform/settings.h"

#include <cmath>
#include <limits>

namespace orrindel {

namespace st = platform::settings;

// Rounds down, so -1.5 becomes -2, and falls back to the button-face colour for NaN, infinity or a
// value outside 32 bits. The tests must come before the cast, because converting a double that
// does not fit the integer type is undefined.
std::int64_t ThemeColourValue(double stored) {
  if (!std::isfinite(stored)) return platform::kButtonFace;
  const double f = std::floor(stored);
  if (f < std::numeric_limits<std::int32_t>::min() || f > std::numeric_limits<std::int32_t>::max())
    return platform::kButtonFace;
  return static_cast<std::int64_t>(f);
}

SetupValues LoadSetupValues() {
  SetupValues v;
  v.latitude = platform::SingleQText(st::ReadSingle(QStringLiteral("ido")));
  v.longitude = platform::SingleQText(st::ReadSingle(QStringLiteral("keido")));
  v.place = st::Read(QStringLiteral("COMBO"));
  v.moonRed = st::ReadInt16(QStringLiteral("MOONR"));
  v.moonYellow = st::ReadInt16(QStringLiteral("MOONY"));
  v.moonGreen = st::ReadInt16(QStringLiteral("MOONG"));
  const double method = st::ReadDouble(QStringLiteral("SEKKI"));
  // Exactly 1 or 2 selects a method; 0, 3 or 1.5 all load as 0.
  v.termMethod = method == 1 ? 1 : method == 2 ? 2 : 0;
  v.pentadSet = st::Read(QStringLiteral("SITIJUNIKOU"));
  v.themeColour = ThemeColourValue(st::ReadDouble(QStringLiteral("PASSWOR04")));
  return v;
}

SetupSave PlanSetupSave(const SetupInput& in) {
  SetupSave save;
  // The hub reads the place as single-precision degrees; text it cannot read is refused
  // rather than stored.
  save.refusal = platform::CoordinateRefusal(in.longitude, in.latitude);
  if (!save.refusal.isEmpty()) return save;
  const auto red = platform::ReadInt16(in.moonRed);
  const auto yellow = platform::ReadInt16(in.moonYellow);
  const auto green = platform::ReadInt16(in.moonGreen);
  // This tests whether a number was read, not its value, so a ratio of 0 passes.
  if (!red || !yellow || !green) {
    save.refusal = QStringLiteral("月の設定の輝面比が数値ではありません。数値を入力してください。");
    return save;
  }
  auto& w = save.writes;
  w.emplace_back(QStringLiteral("keido"), in.longitude);
  w.emplace_back(QStringLiteral("ido"), in.latitude);
  w.emplace_back(QStringLiteral("COMBO"), in.place);
  w.emplace_back(QStringLiteral("MOONR"), QString::number(*red));
  w.emplace_back(QStringLiteral("MOONY"), QString::number(*yellow));
  w.emplace_back(QStringLiteral("MOONG"), QString::number(*green));
  w.emplace_back(QStringLiteral("hyoji"), in.alwaysOnTop ? QStringLiteral("1") : QStringLiteral("0"));
  w.emplace_back(QStringLiteral("end-iti"), in.keepPosition ? QStringLiteral("1") : QStringLiteral("0"));
  // With neither term option selected the stored method is left as it is.
  if (in.termMethod == 1 || in.termMethod == 2) w.emplace_back(QStringLiteral("SEKKI"), QString::number(in.termMethod));
  w.emplace_back(QStringLiteral("PASSWOR04"), platform::DoubleQText(static_cast<double>(in.themeColour)));
  return save;
}

bool StoreSetup(const SetupSave& save) {
  // The && keeps Save from running for a refused plan; the caller sees false both then and when
  // Save itself returns false.
  return save.refusal.isEmpty() && st::Save(save.writes, QStringLiteral("設定"));
}

}  // namespace orrindel
