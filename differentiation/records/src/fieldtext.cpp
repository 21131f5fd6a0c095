#include "records/fieldtext.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <optional>

namespace records {

namespace {

constexpr char kCodePage[] = "CP932";
constexpr char kBlank = ' ';
constexpr char kMissing = '?';
constexpr char16_t kReplacement = u'\uFFFD';

bool IsLeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
bool IsTrailByte(unsigned char b) { return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC); }

// Characters that Linux input methods type where Windows types their code-page twins:
// written as the twin's bytes, as Windows writes them.
struct Twin {
  char16_t character;
  char bytes[3];
};
constexpr Twin kTwins[] = {
    {u'\u301C', "\x81\x60"}, {u'\u2016', "\x81\x61"}, {u'\u2212', "\x81\x7C"},
    {u'\u00A2', "\x81\x91"}, {u'\u00A3', "\x81\x92"}, {u'\u00AC', "\x81\xCA"},
};

// The Shift-JIS bytes of one character other than ASCII (which is the same bytes in code
// page 932); "?" for a character the code page lacks, as Windows writes it. Qt keeps a
// converter's error flag through resetState(), so a converter that failed is dropped and
// the next character gets a new one, made in place (a moved one counts its errors no more).
QByteArray EncodeCharacter(QStringView character, std::optional<QStringEncoder>& encoder) {
  for (const Twin& twin : kTwins)
    if (character.size() == 1 && character[0] == QChar(twin.character)) return QByteArray(twin.bytes, 2);
  if (!encoder) encoder.emplace(kCodePage);
  QByteArray bytes = encoder->encode(character);
  if (!encoder->hasError() && !bytes.isEmpty()) return bytes;
  encoder.reset();
  return QByteArray(1, kMissing);
}

// The text of one byte or pair other than ASCII; U+FFFD for bytes that are not
// Shift-JIS, with a new converter for what follows, as above.
QString DecodeCharacter(QByteArrayView bytes, std::optional<QStringDecoder>& decoder) {
  if (!decoder) decoder.emplace(kCodePage, QStringDecoder::Flag::Stateless);
  QString character = decoder->decode(bytes);
  if (!decoder->hasError() && !character.isEmpty()) return character;
  decoder.reset();
  return QString(QChar(kReplacement));
}

}  // namespace

QByteArray EncodeField(const QString& text, int width) {
  QByteArray out;
  out.reserve(width);
  std::optional<QStringEncoder> encoder;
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
  std::optional<QStringDecoder> decoder;
  for (qsizetype i = 0; i < bytes.size();) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b < 0x80) {
      // ASCII as it is; 0x00 is a gap never written and reads as nothing.
      if (b != 0) out += QChar(b);
      ++i;
      continue;
    }
    const qsizetype length = IsLeadByte(b) && i + 1 < bytes.size() && IsTrailByte(static_cast<unsigned char>(bytes[i + 1])) ? 2 : 1;
    out += DecodeCharacter(bytes.sliced(i, length), decoder);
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
