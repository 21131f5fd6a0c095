/*
 * Checks how single fields and whole records turn into code page 932 bytes and back. Tables of
 * cases drive EncodeField and DecodeField over cutting, padding, gaps, malformed bytes and
 * characters the code page lacks. The last two tests go through EncodeRecord and DecodeRecord with
 * real layouts, where offsets and a record that ends early come into play. Reading does not trim,
 * so expected texts carry their padding blanks.
 */
#include "records/fieldtext.h"

#include <gtest/gtest.h>

namespace records {
namespace {

// Takes ints because byte values above 0x7F in a braced list of char would be narrowing, which
// does not compile where char is signed.
QByteArray Bytes(std::initializer_list<int> values) {
  QByteArray out;
  for (int v : values) out += static_cast<char>(v);
  return out;
}

struct EncodeCase {
  const char* name;
  QString text;
  int width;
  QByteArray bytes;
};

// The width counts bytes, not characters. For "a春分" in 4 bytes, "a" and 春 take 3, 分 would end at
// 5, so encoding stops and a blank fills the fourth. In "春分a" with 3 bytes, 分 does not fit and
// ends the loop, so the "a" is not tried although one byte is free.
TEST(FieldText, TextIsStoredInShiftJisCutAtWholeCharactersAndFilledWithBlanks) {
  const EncodeCase cases[] = {
      {"term and six blanks", u"春分"_qs, 10, Bytes({0x8F, 0x74, 0x95, 0xAA}) + QByteArray(6, ' ')},
      {"verdict and ten blanks", u"実風"_qs, 14, Bytes({0x8E, 0xC0, 0x95, 0x97}) + QByteArray(10, ' ')},
      {"seven double-byte characters fill 14 bytes", u"朝晩虚風昼実風"_qs, 14,
       Bytes({0x92, 0xA9, 0x94, 0xD3, 0x8B, 0x95, 0x95, 0x97, 0x92, 0x8B, 0x8E, 0xC0, 0x95, 0x97})},
      {"longer text cut after 14 bytes", u"朝晩虚風昼実風です"_qs, 14,
       Bytes({0x92, 0xA9, 0x94, 0xD3, 0x8B, 0x95, 0x95, 0x97, 0x92, 0x8B, 0x8E, 0xC0, 0x95, 0x97})},
      {"double-byte character that would straddle the end", u"a春分"_qs, 4, Bytes({'a', 0x8F, 0x74, ' '})},
      {"no single-byte character slips in after the cut", u"春分a"_qs, 3, Bytes({0x8F, 0x74, ' '})},
      {"blanks typed are kept", u" a "_qs, 4, QByteArray(" a  ")},
      {"half-width katakana is one byte each", u"ｱｲ"_qs, 2, Bytes({0xB1, 0xB2})},
      {"empty text is all blanks", QString(), 4, QByteArray(4, ' ')},
      {"a character Shift-JIS lacks", u"€1"_qs, 3, QByteArray("?1 ")},
      {"a character beyond the basic plane is one stand-in", u"😀x"_qs, 3, QByteArray("?x ")},
  };
  for (const EncodeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Compared as spaced hex, so that a mismatch shows byte values and not raw Shift-JIS.
    EXPECT_EQ(EncodeField(c.text, c.width).toHex(' '), c.bytes.toHex(' '));
  }
}

struct DecodeCase {
  const char* name;
  QByteArray bytes;
  QString text;
};

// Malformed input is consumed by byte ranges. 0x20 is no trail byte, so 0x81 before it stands
// alone and the blank survives. 0x85 0x40 has the form of a pair, so both bytes go into one
// U+FFFD, while 0xFF 0x80 is no pair and gives two.
TEST(FieldText, FieldsReadWholeWithGapsAsNothingAndBadBytesAsReplacement) {
  const DecodeCase cases[] = {
      {"trailing blanks stay", Bytes({0x8F, 0x74, 0x95, 0xAA}) + QByteArray(6, ' '), u"春分      "_qs},
      {"a gap never written", QByteArray(14, '\0'), QString()},
      {"zero bytes after text", Bytes({0x8E, 0xC0, 0, 0}), u"実"_qs},
      {"half-width katakana", Bytes({0xB1, 0x20}), u"ｱ "_qs},
      {"lead byte at the end of the field", Bytes({'a', 0x82}), u"a\uFFFD"_qs},
      {"lead byte before a blank keeps the blank", Bytes({0x81, 0x20, 'b'}), u"\uFFFD b"_qs},
      {"pair with no character", Bytes({0x85, 0x40}), u"\uFFFD"_qs},
      {"bytes that start nothing", Bytes({0xFF, 0x80, 'c'}), u"\uFFFD\uFFFDc"_qs},
      {"control bytes are ASCII", Bytes({0x7F, 0x1A}), u"\x7F\x1A"_qs},
  };
  for (const DecodeCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DecodeField(c.bytes), c.text);
  }
}

// A character written or read stands on its own: one the code page lacks, or bytes that
// are no character, spoil nothing before or after them.
struct CharacterCase {
  const char* name;
  const char16_t* written;  // nullptr: bytes no writer makes
  QByteArray bytes;
  // Differs from the written text where a twin was stored: U+301C goes out as 0x81 0x60, and those
  // bytes read back as U+FF5E.
  QString read;
};

TEST(FieldText, EachCharacterIsWrittenAndReadOnItsOwn) {
  const CharacterCase cases[] = {
      {"lacking character first", u"é春分", Bytes({'?', 0x8F, 0x74, 0x95, 0xAA, ' '}), u"?春分 "_qs},
      {"lacking character in the middle", u"春é分", Bytes({0x8F, 0x74, '?', 0x95, 0xAA}), u"春?分"_qs},
      {"lacking character last", u"春分é", Bytes({0x8F, 0x74, 0x95, 0xAA, '?'}), u"春分?"_qs},
      {"two lacking characters apart", u"€春😀分", Bytes({'?', 0x8F, 0x74, '?', 0x95, 0xAA}), u"?春?分"_qs},
      {"bad lead byte", nullptr, Bytes({0xFD, 0x8F, 0x74, 0x95, 0xAA}), u"\uFFFD春分"_qs},
      {"lone trail byte", nullptr, Bytes({0x80, 0x82, 0xA0}), u"\uFFFDあ"_qs},
      {"lone trail byte before half-width katakana", nullptr, Bytes({0x80, 0xA1}), u"\uFFFD｡"_qs},
      {"undefined pair", nullptr, Bytes({0x85, 0x40, 0x8F, 0x74, 0x95, 0xAA}), u"\uFFFD春分"_qs},
      {"lead byte before a blank", nullptr, Bytes({0x81, ' ', 0x8F, 0x74}), u"\uFFFD 春"_qs},
      {"wave dash", u"〜春", Bytes({0x81, 0x60, 0x8F, 0x74}), u"～春"_qs},
      {"double vertical line", u"‖春", Bytes({0x81, 0x61, 0x8F, 0x74}), u"∥春"_qs},
      {"minus sign", u"−春", Bytes({0x81, 0x7C, 0x8F, 0x74}), u"－春"_qs},
      {"cent sign", u"¢春", Bytes({0x81, 0x91, 0x8F, 0x74}), u"￠春"_qs},
      {"pound sign", u"£春", Bytes({0x81, 0x92, 0x8F, 0x74}), u"￡春"_qs},
      {"not sign", u"¬春", Bytes({0x81, 0xCA, 0x8F, 0x74}), u"￢春"_qs},
      {"the code page's own twins keep their bytes", u"～∥－￠￡￢",
       Bytes({0x81, 0x60, 0x81, 0x61, 0x81, 0x7C, 0x81, 0x91, 0x81, 0x92, 0x81, 0xCA}), u"～∥－￠￡￢"_qs},
  };
  for (const CharacterCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.written) {
      // The width is the length of the expected bytes, so a trailing blank in a case is padding:
      // "é春分" needs 5 bytes and gets 6.
      EXPECT_EQ(EncodeField(QString::fromUtf16(c.written), static_cast<int>(c.bytes.size())).toHex(' '),
                c.bytes.toHex(' '));
    }
    EXPECT_EQ(DecodeField(c.bytes), c.read);
  }
}

// The term is field 0 and the cells follow from 1, so "c10" is field 10 at offset 136, and its 14
// bytes end the 150-byte record.
TEST(FieldText, RecordsPlaceEachFieldAtItsOffset) {
  QStringList fields{u"春分"_qs};
  for (int k = 1; k <= kCellCount; ++k) fields << QStringLiteral("c%1").arg(k);
  const QByteArray record = EncodeRecord(EightWindTable, fields);
  ASSERT_EQ(record.size(), 150);
  EXPECT_EQ(record.mid(136, 14), QByteArray("c10           "));
  EXPECT_EQ(record.mid(24, 14), QByteArray("c2            "));

  QStringList read = DecodeRecord(EightWindTable, record);
  ASSERT_EQ(read.size(), 11);
  EXPECT_EQ(read[kTermField], u"春分      "_qs);
  EXPECT_EQ(read[10], u"c10           "_qs);

  // Missing texts are written as blanks.
  EXPECT_EQ(EncodeRecord(OverallTable, {u"1"_qs}), QByteArray("1") + QByteArray(653, ' '));
}

TEST(FieldText, ARecordCutShortByTheEndOfTheFileReadsEmptyBeyondIt) {
  // 75 bytes of a 150-byte record: cells 1 to 4 whole, cell 5 in part, the rest missing.
  const QByteArray bytes = EncodeRecord(EightWindTable, {u"清明"_qs, u"a"_qs, u"b"_qs, u"c"_qs, u"d"_qs, u"eeeeeeeeeeeee"_qs}).left(75);
  // Cell 5 starts at byte 66, so 9 of its 14 bytes are left and nine letters are read. Cell 6
  // would start at 80; its start and end are both clamped to 75, which gives an empty text.
  const QStringList read = DecodeRecord(EightWindTable, bytes);
  ASSERT_EQ(read.size(), 11);
  EXPECT_EQ(read[4], u"d             "_qs);
  EXPECT_EQ(read[5], u"eeeeeeeee"_qs);
  for (int k = 6; k <= 10; ++k) EXPECT_EQ(read[k], QString()) << k;
}

}  // namespace
}  // namespace records
