#pragma once

// The side windows that the main window opens live in a library of their own. The program
// installs their opener once at its start; until one is installed, the button does nothing.

#include <functional>

class QWidget;

namespace grellion2 {

// Shows the settings menu without blocking `owner`, the main window.
using SettingsMenuOpener = std::function<void(QWidget* owner)>;

// Installs the opener of the settings menu ("設定"); an empty function removes it.
void SetSettingsMenuOpener(SettingsMenuOpener opener);
// Runs the installed opener; false when none is installed.
bool OpenSettingsMenu(QWidget* owner);

}  // namespace grellion2
