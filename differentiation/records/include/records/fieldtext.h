#pragma once

// Text into and out of the fields of a record, in Shift-JIS as Windows writes it (code page 932).

#include "records/layouts.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace records {

// The text in Shift-JIS, cut after the last whole character that fits the width (a
// double-byte character is never split) and filled up with blanks to exactly width bytes.
// The text is taken unchanged, blanks included; a character Shift-JIS lacks becomes "?",
// each on its own. Six characters that Linux input methods type where Windows types
// another (〜 ‖ − ¢ £ ¬) are written as that other's bytes (～ ∥ － ￠ ￡ ￢).
QByteArray EncodeField(const QString& text, int width);

// The field's text, trailing blanks kept. Bytes 0x00 (a gap never written) read as
// nothing; a byte or pair that is not Shift-JIS reads as one U+FFFD, the characters
// around it as they are.
QString DecodeField(QByteArrayView bytes);

// A whole record of layout.recordLength bytes; missing texts are written as blanks, texts
// beyond the layout's fields are ignored.
QByteArray EncodeRecord(const Layout& layout, const QStringList& fields);

// One text per field of the layout. Bytes short of the record length (the end of the
// file fell inside the record) read as 0x00.
QStringList DecodeRecord(const Layout& layout, QByteArrayView bytes);

}  // namespace records
