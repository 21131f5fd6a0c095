#pragma once

// The one way a window writes what its controls show: a control is written only when what
// it is given differs from what it shows, so that a tick that changes nothing repaints
// nothing and the next repaints only what moved on. A text box given the text it holds
// would otherwise still move its cursor, drop the user's selection and repaint.
// Colours go through SetBackColor and SetForeColor (platform/controls.h), which keep to
// the same rule; a picture box's setPicture and showPictureOf do too.

#include <QString>

#include <string_view>

class QLabel;
class QLineEdit;
class QPixmap;
class QPlainTextEdit;
class QWidget;

namespace platform {

class PictureBox;

// Texts given as std::string_view are UTF-8.
void Write(QLineEdit* box, const QString& text);
void Write(QLineEdit* box, std::string_view text);
void Write(QLabel* label, const QString& text);
// A several-line box keeps its line breaks as "\n": a text with the "\r\n" the record
// files store shows the same as that text with "\n".
void Write(QPlainTextEdit* box, const QString& text);
// The picture itself or a copy of it leaves the box alone; a null pixmap clears it.
void Write(PictureBox* box, const QPixmap& picture);
// What another box shows, as PictureBox::showPictureOf shows it.
void Write(PictureBox* box, const PictureBox& source);
void WriteToolTip(QWidget* control, const QString& tip);
void WriteToolTip(QWidget* control, std::string_view tip);

}  // namespace platform
