/*
 * Lays out the window from twip coordinates and refreshes it on each tick of Timer1. The
 * constructor makes the widgets first, then hands the two timers to the pad owner and connects the
 * tick and the close label. Form_Load supplies the wheel picture and lets it decide the size of
 * Picture1. A tick reads the clock and the stored term method, has ComputePalaceTick work out the
 * texts, writes them to the boxes and finally adds the hand. Open and current reach the one window
 * through LoadOnUse.
 */
#include "wendrake/form1.h"

#include "chartcommon/charttick.h"
#include "pictures/picturefiles.h"
#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/loadonuse.h"
#include "platform/look.h"
#include "platform/write.h"
#include "wendrake/palacetick.h"

namespace wendrake {

namespace {

// The name is decoded as UTF-8 because the Japanese font names are passed as narrow literals.
QFont face(const char* name, double points, bool bold = false) {
  return platform::JapaneseFont(QString::fromUtf8(name), points, bold);
}

// Transparent, so that a caption lying on the wheel does not hide the picture behind its own
// rectangle.
platform::Label* label(QWidget* parent, const QString& name, const QString& caption, int l, int t, int w, int h,
                       const QFont& font, const QColor& fore) {
  platform::Label* label = platform::MakeLabel(parent, name, caption, l, t, w, h, font, Qt::black, fore);
  label->setTransparent(true);
  return label;
}

// A borderless box, white on black, on the wheel; a smaller size of its font where its
// widest text would not fit.
QLineEdit* wheelBox(QWidget* parent, const QString& name, int l, int t, int w, int h, const QFont& font,
                    const QString& widest) {
  QLineEdit* box = platform::MakeTextBox(parent, name, l, t, w, h, font);
  box->setFrame(false);
  platform::SetBackColor(box, Qt::black);
  platform::SetForeColor(box, Qt::white);
  platform::FitTextBoxFont(box, widest);
  return box;
}

}  // namespace

Form1::Form1(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form1"));
  setAttribute(Qt::WA_DeleteOnClose);
  // Must come before the connections below: Label10 is null until build() has made it.
  build();
  Pad = new charts::PadOwner(this, charts::carriers::kWendrake, Timer1, Timer2);
  connect(&Timer1, &platform::Timer::timeout, this, [this] { Timer1_Timer(); });
  connect(Label10, &platform::Label::clicked, this, [this] { Label10_Click(); });
}

// Closing deletes the window, so its entry is dropped here; otherwise current() would go on
// returning a pointer to a destroyed object.
Form1::~Form1() { platform::LoadOnUse<Form1>::Forget(this); }

Form1* Form1::current() { return platform::LoadOnUse<Form1>::IfLoaded(); }

Form1& Form1::Open() { return platform::LoadOnUse<Form1>::OpenStart(); }

void Form1::build() {
  setWindowTitle(QString::fromUtf8(kTitle));
  // CustomizeWindowHint switches off the default title-bar controls, so the ones listed here are
  // what remains: the system menu, minimise and close, but no maximise, in keeping with the fixed
  // size.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  // Room for the whole wheel below the top row.
  platform::FixAndCentre(this, 6780, 7110);
  platform::SetBackColor(this, Qt::black);

  Label1 = label(this, QStringLiteral("Label1"), QStringLiteral("太陽黄経"), 90, 120, 780, 240, face("ＭＳ ゴシック", 9),
                 Qt::white);
  Label1->setToolTip(QStringLiteral("春分が０度，夏至が９０度，秋分が１８０度，冬至が２７０度。"));
  Text6 = platform::MakeTextBox(this, QStringLiteral("Text6"), 825, 60, 840, 270, QFont());
  Label4_3 = label(this, QStringLiteral("Label4(3)"), QStringLiteral("度"), 1740, 120, 330, 240, face("ＭＳ ゴシック", 9),
                   Qt::white);
  Label10 = label(this, QStringLiteral("Label10"), QStringLiteral("閉じる"), 5895, 105, 795, 315,
                  face("ＭＳ ゴシック", 11.25), platform::VbColor(0x00FFFF));
  Label10->setCursor(Qt::PointingHandCursor);
  Command1 = platform::MakeButton(this, QStringLiteral("Command1"), QStringLiteral("ﾘｱﾙﾀｲﾑ"), 2200, 60, 1100, 300,
                                  face("ＭＳ Ｐゴシック", 9), platform::VbColor(platform::kButtonFace));
  Command1->hide();

  Picture1 = new charts::ChartSurface(this);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  // 30 + 6750 and 435 + 6675 come to the window's 6780 by 7110, so the box reaches its right and
  // bottom edges. This size holds only until Form_Load fits the box to the picture.
  platform::PlaceTwips(Picture1, 30, 435, 6750, 6675);
  platform::SetBackColor(Picture1, Qt::black);

  const QFont pgothic12 = face("ＭＳ Ｐゴシック", 12, true);
  const QFont pmincho12 = face("ＭＳ Ｐ明朝", 12);
  const QFont pmincho11 = face("ＭＳ Ｐ明朝", 11.25);
  // From here on the parent is Picture1, so positions count from the corner of the wheel's box and
  // not from that of the window.
  Label4_0 = label(Picture1, QStringLiteral("Label4(0)"), QStringLiteral("斗綱建月"), 285, 15, 1005, 240,
                   face("ＭＳ ゴシック", 9), Qt::white);
  // The last argument is a sample for choosing the font size, not a starting text; the box stays
  // empty until the first tick.
  Text2 = wheelBox(Picture1, QStringLiteral("Text2"), 75, 270, 1455, 315, pgothic12, QStringLiteral("十二月季冬"));
  Text3 = wheelBox(Picture1, QStringLiteral("Text3"), 285, 570, 405, 330, pgothic12, QStringLiteral("30"));
  Label3 = label(Picture1, QStringLiteral("Label3"), QStringLiteral("日"), 720, 585, 210, 240,
                 face("ＭＳ Ｐゴシック", 11.25, true), Qt::white);
  const QColor green = platform::VbColor(0x00FF00);
  Label2_0 = label(Picture1, QStringLiteral("Label2(0)"), QStringLiteral("九宮"), 150, 5970, 480, 315, pmincho11, green);
  Text1 = wheelBox(Picture1, QStringLiteral("Text1"), 690, 5970, 720, 300, pmincho12, QStringLiteral("叶蟄宮"));
  Label2_1 = label(Picture1, QStringLiteral("Label2(1)"), QStringLiteral("八風"), 150, 6225, 570, 315, pmincho11, green);
  Text7 = wheelBox(Picture1, QStringLiteral("Text7"), 690, 6225, 750, 300, pmincho12, QStringLiteral("大剛風"));
  Label2_2 = label(Picture1, QStringLiteral("Label2(2)"), QStringLiteral("実風"), 5235, 5970, 570, 315, pmincho11,
                   platform::VbColor(0xFFFF00));
  Text8 = wheelBox(Picture1, QStringLiteral("Text8"), 5850, 5950, 600, 300, pmincho12, QStringLiteral("北東風"));
  Label2_3 = label(Picture1, QStringLiteral("Label2(3)"), QStringLiteral("虚風"), 5235, 6225, 495, 315, pmincho11,
                   platform::VbColor(0x0000FF));
  Text9 = wheelBox(Picture1, QStringLiteral("Text9"), 5850, 6235, 600, 300, pmincho12, QStringLiteral("北東風"));
}

void Form1::Form_Load() {
  // The picture sits at the box's top left in its own size, and the box takes that size.
  Picture1->setPicture([folder = platform::ProgramFolder()](qreal ratio) {
    return pictures::LoadPictureFile(folder, QStringLiteral("0loftmire01.BMP"), ratio);
  });
  // The device-independent size keeps the box the same on a sharp screen: a picture of 600 pixels
  // at ratio 2 takes 300.
  Picture1->resize(Picture1->picture().deviceIndependentSize().toSize());
}

void Form1::Timer1_Timer() {
  // The method is read afresh on every tick, so a changed setting shows at the next one without
  // reopening the window.
  const PalaceTickView v = ComputePalaceTick(platform::Clock::now(), charts::ReadTermMethodOrDefault());
  setWindowTitle(QString::fromStdString(v.caption));
  platform::Write(Text6, v.longitudeText);
  platform::Write(Text2, v.month.month);
  platform::Write(Text3, v.month.day);
  // The order has to match that of PalaceTickView::row: palace, wind, real wind, void wind. The
  // loop runs over the row's length, so both must keep the same number of entries.
  QLineEdit* const rowBoxes[] = {Text1, Text7, Text8, Text9};
  for (std::size_t i = 0; i < v.row.size(); ++i) platform::Write(rowBoxes[i], v.row[i]);
  // Drawn over the hands of earlier ticks, which stay until the wheel is drawn again.
  Picture1->drawHand(kHand, v.longitude);
}

void Form1::Label10_Click() { close(); }

}  // namespace wendrake
