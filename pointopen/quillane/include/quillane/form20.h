#pragma once

// quillane's window "子午流注図": the double-hour clock of pellidra grown into a chart of
// the branch method. Over its own dial it shows the branch of the double hour (Text1 時),
// the hour (Text9 時) and minute (Text10 分), the branch-method panel, and in Picture1 the
// figure of the flowing meridian with the points to sedate and to tonify. Its button
// sorvandi opens the page of the suite's commentary book. Its time pad is Form22.

#include "dialclock/dialwindow.h"
#include "quillane/branchpanel.h"

#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace quillane {

class Form20 : public dialclock::DialWindow {
 public:
  Form20();
  ~Form20() override;

  // sorvandi: the commentary book's page in the browser (an http or https address stored
  // in the settings; a Japanese message when there is none).
  void Command2_Click();

  QImage FigurePicture(int place, qreal devicePixelRatio = 1) const override;
  // The dial the window holds until a dial button loads another, drawn for a screen of that
  // device pixel ratio.
  static QImage OwnDial(qreal devicePixelRatio = 1);

  QLineEdit* Text9 = nullptr;          // hour
  QLineEdit* Text10 = nullptr;         // minute
  platform::Label* Label10 = nullptr;  // 詳細はこちらで
  QPushButton* Command2 = nullptr;     // sorvandi
  std::unique_ptr<BranchMethodPanel> Panel;

 protected:
  void ShowTick(const dialclock::ClockTick& tick) override;
};

}  // namespace quillane
