#pragma once

// The branch-method panel (子午流注 納支法) in the lower left of quillane's window: the
// meridian in which qi flows at the double hour (Text3, again in Text4), the meridian six
// double hours away (Text8), and the reference points of the method of the twelve meridians
// by the well, spring, stream, river and sea points: the flowing meridian's excess sedated at
// Text5, the previous meridian's deficiency tonified at Text7 (Text6 that meridian).

#include "platform/controls.h"

#include <QLineEdit>
#include <QWidget>

namespace quillane {

class BranchMethodPanel {
 public:
  // Builds the panel's controls on the window.
  explicit BranchMethodPanel(QWidget* window);

  // Fills the six boxes from the row of the double hour of a clock hour (never moved at
  // 23:00); an hour that names no double hour writes nothing.
  void Fill(double hour);

  QLineEdit* Text3 = nullptr;         // flowing meridian
  QLineEdit* Text8 = nullptr;         // opposite meridian
  QLineEdit* Text4 = nullptr;         // flowing meridian, の実証
  QLineEdit* Text5 = nullptr;         // sedation point, の瀉法
  QLineEdit* Text6 = nullptr;         // previous meridian, の虚証
  QLineEdit* Text7 = nullptr;         // tonification point, の補法
  platform::Label* Label1 = nullptr;  // 子午流注(納支法)
  platform::Label* Label7 = nullptr;  // 対角（虚）
  platform::Label* Label9 = nullptr;  // 【参考配穴】
  platform::Label* Label8 = nullptr;  // the method's name, two lines
  platform::Label* Label5 = nullptr;  // の実証
  platform::Label* Label3 = nullptr;  // の瀉法
  platform::Label* Label6 = nullptr;  // の虚証
  platform::Label* Label4 = nullptr;  // の補法
};

}  // namespace quillane
