#pragma once

// The window of a picture chart: a chart picture loaded from the program folder into
// Picture1 with the sun's hand drawn on it, the longitude in Text6, the two mode buttons
// and the time pad, and the 閉じる label that ends the program. It shows no term and no
// day and reads no setting. Each program gives its layout and adds its own controls.

#include "chartcommon/charttick.h"
#include "chartcommon/chartsurface.h"
#include "chartcommon/padowner.h"
#include "chartcommon/timepad.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/timer.h"

#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <cstdint>

namespace charts {

struct PictureChartLayout {
  const char* caption;       // until the first tick
  const char* tickTitle;     // the caption's title in both ticks, ending in a full-width blank
  int width;                 // client area, twips
  int height;
  std::int64_t backColour;   // &HBBGGRR, also behind the labels
  int closeLeft;             // Label10, 855 × 360 twips
  int closeTop;
  int pictureLeft;           // Picture1, which takes its picture's size
  int pictureTop;
  const char* pictureFile;   // loaded at start
  ChartHand hand;
  PadCarrier carrier;
};

class PictureChart : public QWidget {
 public:
  ~PictureChart() override;

  // Loads the start picture and paints リアルタイム chosen; 経時変化 keeps the standard
  // colour until a mode button paints it.
  void Form_Load();

  // リアルタイム and 経時変化 (which shows the pad).
  void Command1_Click();
  void Command2_Click();
  // The clock's tick and the pad's: both clear the picture's hand first.
  void Timer1_Timer();
  void Timer2_Timer();
  // Ends the program at once, the pad with it.
  void Label10_Click();

  // Loads a picture file of the program folder into Picture1, which takes its size; a file
  // that is missing or unreadable is drawn in place. The hand goes until the next tick.
  void loadPicture(const QString& file);

  platform::Timer Timer1{nullptr, 1000, true};
  platform::Timer Timer2{nullptr, 0, true};

  QPushButton* Command1 = nullptr;  // リアルタイム
  QPushButton* Command2 = nullptr;  // 経時変化
  platform::Label* Label1 = nullptr;   // 黄経
  QLineEdit* Text6 = nullptr;          // the longitude
  platform::Label* Label4_3 = nullptr; // 度
  platform::Label* Label10 = nullptr;  // 閉じる
  ChartSurface* Picture1 = nullptr;
  PadOwner* Pad = nullptr;

 protected:
  PictureChart(const PictureChartLayout& layout, QWidget* parent);

  // A button of the window's own font and the standard colour.
  QPushButton* makeButton(const QString& name, const QString& caption, int left, int top);

 private:
  void tick(TickSource source, const platform::CivilTime& moment);

  PictureChartLayout layout_;
  ChartTickTargets targets_;
};

}  // namespace charts
