/*
 * Builds the panel's labels and boxes at fixed twip positions on the window it is given, then
 * refills the boxes from one table row per call. Caption and Box hold what the controls share, so
 * the constructor is mostly coordinates. Fill turns a clock hour into a place in kFlow and copies
 * that row, keeping no state besides the text in the boxes.
 */
#include "quillane/branchpanel.h"

#include "platform/look.h"
#include "platform/write.h"
#include "timepoints/meridianflow.h"


namespace quillane {

namespace {

const QString kPGothic = QStringLiteral("ＭＳ Ｐゴシック");

platform::Label* Caption(QWidget* window, const char* name, const char* caption, int left, int top, int width,
                         int height, const QFont& font) {
  // The colours go ground first, then text: white on black.
  return platform::MakeLabel(window, QString::fromLatin1(name), QString::fromUtf8(caption), left, top, width, height,
                             font, Qt::black, Qt::white, Qt::AlignLeft | Qt::AlignTop);
}

// The font starts at the size in points and is fitted to widest, a sample text that is not left in
// the box.
QLineEdit* Box(QWidget* window, const char* name, int left, int top, int width, int height, double points,
               const char* widest) {
  QLineEdit* box = platform::MakeTextBox(window, QString::fromLatin1(name), left, top, width, height,
                                         platform::JapaneseFont(kPGothic, points));
  platform::FitTextBoxFont(box, QString::fromUtf8(widest));
  return box;
}

}  // namespace

BranchMethodPanel::BranchMethodPanel(QWidget* w) {
  const QFont small = platform::JapaneseFont(kPGothic, 9.75);
  Label1 = Caption(w, "Label1", "子午流注(納支法)", 870, 5820, 2460, 330,
                   platform::JapaneseFont(QStringLiteral("ＭＳ 明朝"), 14.25));
  Text3 = Box(w, "Text3", 3225, 5790, 1920, 330, 14.25, "手厥陰心包経");
  Label7 = Caption(w, "Label7", "対角（虚）", 2115, 6240, 1230, 315, platform::JapaneseFont(kPGothic, 12));
  Text8 = Box(w, "Text8", 3225, 6210, 1920, 300, 12, "手厥陰心包経");
  Label9 = Caption(w, "Label9", "【参考配穴】", 285, 6480, 1140, 360, small);
  // Without this the caption's black ground would cover what lies under it.
  Label9->setTransparent(true);
  Label8 = Caption(w, "Label8", "十二経病井栄兪經合補虚瀉実法（高武）", 210, 6750, 1230, 630, small);
  // The IPA face is wider than the one the panel was laid out for: the method's name takes the
  // largest size up to its own at which its two lines fit.
  Label8->setWordWrap(true);
  platform::FitWrappedCaption(Label8, Qt::TextWordWrap | Qt::AlignLeft);
  Text4 = Box(w, "Text4", 1485, 6705, 1290, 270, 9.75, "手厥陰心包経");
  Label5 = Caption(w, "Label5", "の実証", 2880, 6765, 660, 255, small);
  Text5 = Box(w, "Text5", 3540, 6705, 1035, 270, 9.75, "厲兌(井金)");
  Label3 = Caption(w, "Label3", "の瀉法", 4695, 6750, 660, 255, small);
  Text6 = Box(w, "Text6", 1485, 7110, 1290, 285, 9.75, "手厥陰心包経");
  Label6 = Caption(w, "Label6", "の虚証", 2880, 7140, 660, 255, small);
  Text7 = Box(w, "Text7", 3540, 7110, 1035, 270, 9.75, "侠谿");
  Label4 = Caption(w, "Label4", "の補法", 4695, 7140, 660, 255, small);
}

void BranchMethodPanel::Fill(double hour) {
  // Hour 13 gives the row of 手太陽小腸経 with sedation point 小海(合土); 23 and 0 share the 子 row.
  const auto place = timepoints::FlowPlaceOfHour(hour);
  // Returning before the first write keeps all six boxes on one row: after 23, an hour of 3.5
  // leaves the 子 row standing.
  if (!place) return;
  const timepoints::FlowRow& row = timepoints::kFlow[static_cast<std::size_t>(*place)];
  using platform::Write;
  Write(Text3, row.meridian);
  Write(Text4, row.meridian);
  Write(Text5, row.sedation);
  Write(Text6, row.previous);
  Write(Text7, row.tonification);
  Write(Text8, row.opposite);
}

}  // namespace quillane
