#pragma once

// What the settings window shows when it loads and what "設定完了" stores: plain values
// between the settings store and the window.

#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

namespace orrindel {

// The theme colour value of a stored colour setting: the integer part (toward minus
// infinity) as a signed 32-bit colour; a value outside that range gives the button face.
std::int64_t ThemeColourValue(double stored);

// The window's contents as loaded from the store.
struct SetupValues {
  QString longitude;  // keido as single precision, seven significant digits
  QString latitude;   // ido likewise
  QString place;      // COMBO as stored
  std::int16_t moonRed = 0;
  std::int16_t moonYellow = 0;
  std::int16_t moonGreen = 0;
  int termMethod = 0;  // 1 exact, 2 day-based, 0 neither option selected
  QString pentadSet;   // SITIJUNIKOU as stored
  std::int64_t themeColour = 0;
};

// Reads the store; a number setting that is missing or not a number reads as its
// first-run default.
SetupValues LoadSetupValues();

// The window's contents when "設定完了" is pressed.
struct SetupInput {
  QString longitude;
  QString latitude;
  QString place;
  QString moonRed;
  QString moonYellow;
  QString moonGreen;
  bool alwaysOnTop = false;    // Check1
  bool keepPosition = false;   // Check2
  int termMethod = 0;          // 1, 2, or 0 when neither option is selected
  std::int64_t themeColour = 0;
};

// What to store, in order, or why nothing is stored.
struct SetupSave {
  std::vector<std::pair<QString, QString>> writes;
  QString refusal;  // a Japanese message; empty when the values are stored
};

SetupSave PlanSetupSave(const SetupInput& input);
// Writes the planned values to the store (nothing when refused); true when they landed. A
// store that takes no write is reported in a message naming the settings file.
bool StoreSetup(const SetupSave& save);

}  // namespace orrindel
