/*
 * Puts texts, pictures and tool tips on widgets. Texts and tool tips are compared first and an
 * equal one is not set again, which in an edit box keeps the cursor, selection and undo history.
 * The string_view forms convert from UTF-8 and go through the QString ones.
 */
#include "platform/write.h"

#include "platform/controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>

namespace platform {

namespace {

// The length is passed along because a string_view need not end in a NUL.
QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The text a several-line box gives back for a text it was given.
QString PlainTextShown(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

}  // namespace

void Write(QLineEdit* box, const QString& text) {
  if (box->text() != text) box->setText(text);
}

void Write(QLineEdit* box, std::string_view text) { Write(box, FromUtf8(text)); }

void Write(QLabel* label, const QString& text) {
  if (label->text() != text) label->setText(text);
}

void Write(QPlainTextEdit* box, const QString& text) {
  // The box holds "a\r\nb" as "a\nb"; compared unconverted, the two would differ on every call and
  // the text would be set again.
  if (box->toPlainText() != PlainTextShown(text)) box->setPlainText(text);
}

void Write(PictureBox* box, const QPixmap& picture) { box->setPicture(picture); }

void Write(PictureBox* box, const PictureBox& source) { box->showPictureOf(source); }

void WriteToolTip(QWidget* control, const QString& tip) {
  if (control->toolTip() != tip) control->setToolTip(tip);
}

void WriteToolTip(QWidget* control, std::string_view tip) { WriteToolTip(control, FromUtf8(tip)); }

}  // namespace platform
