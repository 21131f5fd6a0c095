#include "umberlit/form1.h"

#include "pictures/mansions.h"
#include "platform/look.h"

namespace umberlit {

Form1::Form1(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Form1"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  platform::FixAndCentre(this, 5955, 5715);

  Image1 = platform::MakePictureBox(this, QStringLiteral("Image1"), -135, -360, 6195, 6150, Qt::black);
  Image1->setBorder(false);
  Image1->drawPicture(pictures::kMansionChartSize, pictures::MansionChartPicture);

  // The clear label over the chart's drawn 閉じる lies on the chart, as a caption on a picture
  // does: a label beside the picture would lie beneath it and take no click. (5085, 405) of the window.
  Label1 = platform::MakeLabel(Image1, QStringLiteral("Label1"), QString(), 5085 + 135, 405 + 360, 735, 300,
                               platform::JapaneseFont(QStringLiteral("ＭＳ Ｐゴシック"), 9), Qt::black);
  Label1->setTransparent(true);
  connect(Label1, &platform::Label::clicked, this, [this] { Label1_Click(); });
}

// The only window: closing it ends the program.
void Form1::Label1_Click() { close(); }

}  // namespace umberlit
