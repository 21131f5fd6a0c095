#pragma once

// Colours written as &HBBGGRR (and the system colours &H800000xx), twips, and the
// Japanese fonts the windows name.

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>

#include <cstdint>

class QStyle;
class QWidget;

namespace platform {

// The system colour "button face", &H8000000F, as its signed 32-bit value.
inline constexpr std::int64_t kButtonFace = static_cast<std::int32_t>(0x8000000Fu);

// The faces of mode buttons: the mode in force &HC0FFFF (light yellow), every other &HC0C0C0.
inline constexpr QColor kChosenModeColour{0xFF, 0xFF, 0xC0};
inline constexpr QColor kNotChosenModeColour{0xC0, 0xC0, 0xC0};

// The colours of a plain light desktop, every role of every group set, whatever colour scheme
// the desktop has: those of the Fusion style, which is what Qt shows on a desktop without a
// scheme of its own. Every program draws in them (Application).
const QPalette& PlainPalette();

// A colour written &HBBGGRR; a system colour (&H800000xx, also as its negative signed
// 32-bit value) maps to the plain palette.
QColor VbColor(std::int64_t value);
// The stored form of a colour setting: a double whose integer part (toward minus
// infinity) is the 32-bit colour value.
QColor ColorFromStored(double value);

// 15 twips a pixel at 96 dpi; Qt scales for high-dpi screens.
int Twips(int twips);
QRect TwipsRect(int left, int top, int width, int height);
void PlaceTwips(QWidget* widget, int left, int top, int width, int height);

// The style every program draws in (Fusion, text boxes' panels kept once drawn), for
// QApplication::setStyle, which takes it over.
QStyle* NewSuiteStyle();

// The IPA face standing for a Windows Japanese font name.
QString FontFamily(const QString& windowsName);
QFont JapaneseFont(const QString& windowsName, double points, bool bold = false, bool italic = false,
                   bool underline = false);

// Paints a widget's background (buttons, labels, fields) with a colour. A command button
// shows it flat over its whole face, as a desktop button face does.
void PaintBackground(QWidget* widget, const QColor& colour);
void PaintForeground(QWidget* widget, const QColor& colour);

}  // namespace platform
