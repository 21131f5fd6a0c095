/*
 * Builds the description from which the shared list editor makes halbrin's window: the record
 * layout, the boxes tied to its fields, labels, grid, buttons and focus order. It is filled in one
 * pass and returned by value, and main hands it to Form1::Open.
 */
#include "halbrin/member.h"

#include "platform/look.h"

namespace halbrin {

listeditor::Member Member() {
  using listeditor::Font;
  listeditor::Member m;
  m.program = QStringLiteral("halbrin");
  m.caption = QStringLiteral("halbrin入力");
  m.layout = records::OverallTable;
  m.clientWidth = 11355;
  m.clientHeight = 7290;
  m.fixedRecordCount = kRecordCount;

  const QFont box = Font("ＭＳ Ｐゴシック", 12, true);
  // Each box is tied to one field of the layout set above, so a change of layout means checking
  // these field constants too.
  m.boxes = {
      {QStringLiteral("Text1"), records::kNumberField, {945, 285, 915, 465}, Font("ＭＳ Ｐゴシック", 20.25)},
      // The combination changes only by "新規", which empties it.
      {QStringLiteral("Text2"), records::kCombinationField, {195, 1200, 3270, 825}, box, true, true},
      {QStringLiteral("Text3"), records::kOverallTextField, {195, 2460, 3285, 3720}, box, true},
  };
  const QFont round = Font("HG丸ｺﾞｼｯｸM-PRO", 14.25, true);
  // Blue, not red: VbColor puts blue in the high byte.
  const QColor heading = platform::VbColor(0xFF0000);
  m.labels = {
      {QStringLiteral("Label2(1)"), QStringLiteral("ＮＯ"), {240, 375, 750, 405}, round, heading},
      {QStringLiteral("Label1(0)"), QStringLiteral("組み合わせ"), {195, 870, 1650, 375}, round, heading},
      {QStringLiteral("Label1(2)"), QStringLiteral("halbrin"), {195, 2130, 1650, 375}, round, heading},
      {QStringLiteral("Label2(0)"), QStringLiteral("組合せ"), {4305, 495, 795, 375}, Font("ＭＳ Ｐゴシック", 12, true),
       heading},
      {QStringLiteral("Label1(3)"), QStringLiteral("halbrin"), {6315, 465, 1650, 375}, round, heading},
  };
  m.grid = {3675, 795, 7410, 5535};
  m.columnWidths = {450, 1950, 5100};

  listeditor::PlaceThreeFieldButtons(m, QStringLiteral("記　録"), QStringLiteral("最初"), QStringLiteral("最後"));
  // Text2 is left out because the combination is not typed into. A renamed box has to be renamed
  // here as well.
  m.focusOrder = {QStringLiteral("Text1"),    QStringLiteral("Text3"),       QStringLiteral("cmdadd"),
                  QStringLiteral("cmdupdate"), QStringLiteral("cmdfirst"),   QStringLiteral("cmdprevious"),
                  QStringLiteral("cmdnext"),  QStringLiteral("cmdlast"),     QStringLiteral("Command1"),
                  QStringLiteral("MSFlexGrid1")};
  return m;
}

}  // namespace halbrin
