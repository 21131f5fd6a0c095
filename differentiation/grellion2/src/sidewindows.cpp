/*
 * Keeps one settings-menu opener for the whole program; OpenSettingsMenu returns false while none
 * has been set.
 */
#include "grellion2/sidewindows.h"

#include <utility>

namespace grellion2 {

namespace {

SettingsMenuOpener& Opener() {
  static SettingsMenuOpener opener;
  return opener;
}

}  // namespace

void SetSettingsMenuOpener(SettingsMenuOpener opener) { Opener() = std::move(opener); }

bool OpenSettingsMenu(QWidget* owner) {
  if (!Opener()) return false;
  Opener()(owner);
  return true;
}

}  // namespace grellion2
