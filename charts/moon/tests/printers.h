/*
 * Gives GoogleTest PrintTo overloads for two Qt types in their own global namespace, where
 * argument lookup finds them; pure red prints as &H0000FF.
 */
#pragma once

// Readable failures: texts as text, colours as &HBBGGRR.

#include <QColor>
#include <QString>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QColor& colour, std::ostream* os) {
  *os << "&H"
      << QStringLiteral("%1").arg(colour.blue() << 16 | colour.green() << 8 | colour.red(), 6, 16, QLatin1Char('0'))
             .toUpper()
             .toStdString();
}
