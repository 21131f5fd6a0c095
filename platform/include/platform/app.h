#pragma once

// The start of every program of the suite: one style, one default font, Qt's own texts
// in Japanese, the program's name and icon, and the settings store set up on first use.

class QApplication;
class QString;

namespace platform {

void InitApplication(QApplication& app, const QString& programName);

// Installs Qt's Japanese translations (qtbase_ja), so that Qt's own dialog buttons read
// as a Japanese desktop shows them; from Qt's translations folder, or the folder given.
// Once installed, later calls change nothing. False when the file cannot be loaded: the
// program then runs on with Qt's English texts.
bool LoadQtTranslations();
bool LoadQtTranslations(const QString& folder);

}  // namespace platform
