#include "records/fieldtext.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace records {

namespace {

constexpr char kCodePage[] = "CP932";
constexpr char kBlank = ' ';
constexpr char kMissing = '?';
constexpr char16_t kReplacement = u'\uFFFD';

bool IsLeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
bool IsTrailByte(unsigned char b) { return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC); }

// The Shift-JIS bytes of one character other than ASCII (which is the same bytes in code
// page 932); "?" for a character the code page lacks, as Windows writes it.
QByteArray EncodeCharacter(QStringView character, QStringEncoder& encoder) {
  encoder.resetState();
  QByteArray bytes = encoder.encode(character);
  if (encoder.hasError() || bytes.isEmpty()) return QByteArray(1, kMissing);
  return bytes;
}

}  // namespace

QByteArray EncodeField(const QString& text, int width) {
  QByteArray out;
  out.reserve(width);
  QStringEncoder encoder(kCodePage);
  for (qsizetype i = 0; i < text.size();) {
    if (text[i].unicode() < 0x80) {
      if (out.size() + 1 > width) break;
      out += static_cast<char>(text[i].unicode());
      ++i;
      continue;
    }
    const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
    const qsizetype length = pair ? 2 : 1;
    const QByteArray bytes = EncodeCharacter(QStringView(text).sliced(i, length), encoder);
    if (out.size() + bytes.size() > width) break;
    out += bytes;
    i += length;
  }
  out.append(width - out.size(), kBlank);
  return out;
}

QString DecodeField(QByteArrayView bytes) {
  QString out;
  out.reserve(bytes.size());
  QStringDecoder decoder(kCodePage, QStringDecoder::Flag::Stateless);
  for (qsizetype i = 0; i < bytes.size();) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b < 0x80) {
      // ASCII as it is; 0x00 is a gap never written and reads as nothing.
      if (b != 0) out += QChar(b);
      ++i;
      continue;
    }
    const qsizetype length = IsLeadByte(b) && i + 1 < bytes.size() && IsTrailByte(static_cast<unsigned char>(bytes[i + 1])) ? 2 : 1;
    decoder.resetState();
    const QString character = decoder.decode(bytes.sliced(i, length));
    if (decoder.hasError() || character.isEmpty()) {
      out += QChar(kReplacement);
    } else {
      out += character;
    }
    i += length;
  }
  return out;
}

QByteArray EncodeRecord(const Layout& layout, const QStringList& fields) {
  QByteArray record(layout.recordLength, kBlank);
  const auto table = layout.fields();
  for (std::size_t k = 0; k < table.size(); ++k) {
    const QString text = static_cast<qsizetype>(k) < fields.size() ? fields[static_cast<qsizetype>(k)] : QString();
    record.replace(table[k].offset, table[k].width, EncodeField(text, table[k].width));
  }
  return record;
}

QStringList DecodeRecord(const Layout& layout, QByteArrayView bytes) {
  QStringList fields;
  for (const Field& field : layout.fields()) {
    const qsizetype begin = std::min<qsizetype>(field.offset, bytes.size());
    const qsizetype end = std::min<qsizetype>(field.offset + field.width, bytes.size());
    fields << DecodeField(bytes.sliced(begin, end - begin));
  }
  return fields;
}

}  // namespace records
