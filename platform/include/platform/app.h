#pragma once

// The start of every program of the suite: one style, one default font, the program's
// name, and the settings store set up on first use.

class QApplication;
class QString;

namespace platform {

void InitApplication(QApplication& app, const QString& programName);

}  // namespace platform
