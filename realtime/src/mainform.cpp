/*
 * Builds the fixed-size main window in code, colours it from a theme, runs its start-up steps and
 * ends the program when it closes. OpenMainWindow drives the sequence: the constructor creates the
 * controls and connects timers and buttons, Form_Load then reads settings and paints, and the
 * window is shown last. A shared pointer names the living window, so a second request to open gets
 * that one back. Closing by button or by title bar meets in endProgram, whose flag lets the
 * shutdown steps run once.
 */
#include "realtime/mainform.h"

#include "platform/app.h"
#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/look.h"
#include "platform/settings.h"
#include "pictures/emblems.h"
#include "realtime/form100.h"
#include "realtime/startup.h"

#include <QCloseEvent>

namespace orrindel {

namespace {

// Returns a reference so that the constructor and destructor can assign through it. The pointer
// does not own the window; it is null before the first window is constructed and after the
// registered one is destroyed.
MainForm*& currentMain() {
  static MainForm* m = nullptr;
  return m;
}

QFont gothic(double points, bool bold = false) { return platform::JapaneseFont(QStringLiteral("ＭＳ Ｐゴシック"), points, bold); }
QFont mincho(double points, bool bold = false) { return platform::JapaneseFont(QStringLiteral("ＭＳ 明朝"), points, bold); }

// These hex values put blue in the high byte and red in the low one. 0xC0FFFF is therefore a light
// yellow and 0x0000FF is red, unlike the usual web order.
const QColor kDesignBack = platform::VbColor(0xC0C0C0);
const QColor kLightYellow = platform::VbColor(0xC0FFFF);
const QColor kFrameCaption = platform::VbColor(0x0000FF);

// Gives names such as Label14(3), which become the object names of the array elements. control()
// finds an element by exactly this spelling, without a space before the bracket.
QString arrayName(const char* name, int index) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index); }

}  // namespace

// Leaves the window built and connected but neither loaded nor shown; OpenMainWindow does both
// afterwards. build() has to come before the connections because it creates Command41, whose
// pointer is used here.
MainForm::MainForm(QWidget* parent) : QWidget(parent) {
  currentMain() = this;
  setObjectName(QStringLiteral("MainForm"));
  // CustomizeWindowHint drops the default title bar buttons, so just the title and the close
  // button named here are asked for. With the fixed-size hint the window offers no resizing, which
  // the absolute positions in build() depend on.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  // Qt deletes the window after an accepted close, so an instance must be created with new, and
  // pointers to it end with the close.
  setAttribute(Qt::WA_DeleteOnClose);
  build();
  connect(&Timer1, &platform::Timer::timeout, this, &MainForm::Timer1_Timer);
  connect(&Timer2, &platform::Timer::timeout, this, &MainForm::Timer2_Timer);
  connect(&Timer3, &platform::Timer::timeout, this, &MainForm::Timer3_Timer);
  connect(&Timer4, &platform::Timer::timeout, this, &MainForm::Timer4_Timer);
  connect(&Timer5, &platform::Timer::timeout, this, &MainForm::Timer5_Timer);
  connect(Command41, &QPushButton::clicked, this, &MainForm::Command41_Click);
  ConnectLaunchers();
  ConnectTimeLapse();
}

MainForm::~MainForm() {
  // The test keeps a window that is being destroyed from clearing the entry of another one
  // constructed after it.
  if (currentMain() == this) currentMain() = nullptr;
}

MainForm* MainForm::current() { return currentMain(); }

// Looks a control up by object name. The search goes through all descendants, so controls inside
// frames are found as well as those placed directly on the window; an unknown name gives null.
QWidget* MainForm::control(const QString& name) const {
  // findChild looks at descendants and not at the window itself, so its own name needs this
  // separate test.
  if (name == objectName()) return const_cast<MainForm*>(this);
  return findChild<QWidget*>(name);
}

// Creates the controls with fixed positions in twips. A control made with a frame as its parent is
// placed relative to that frame, one made with `this` relative to the window. Among siblings, the
// one created later lies on top, so moving a block can hide fields behind a frame.
void MainForm::build() {
  FixAndCentre(this, 10620, 8040);
  SetBackColor(this, kDesignBack);
  const QColor face = platform::VbColor(platform::kButtonFace);
  const QFont buttonFont = gothic(9);
  const QFont frameFont = gothic(12, true);

  auto label = [&](QWidget* parent, const QString& name, const QString& caption, int l, int t, int w, int h,
                   const QFont& font, Qt::Alignment align = Qt::AlignCenter) {
    return MakeLabel(parent, name, caption, l, t, w, h, font, kDesignBack, Qt::black, align);
  };
  auto button = [&](QWidget* parent, const QString& name, const QString& caption, int l, int t, int w, int h,
                    const QColor& back = QColor()) {
    // A default-constructed QColor is invalid, which is how a button without a colour of its own
    // gets the standard button face.
    return MakeButton(parent, name, caption, l, t, w, h, buttonFont, back.isValid() ? back : face);
  };
  auto text = [&](QWidget* parent, const QString& name, int l, int t, int w, int h, const QFont& font,
                  Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    return MakeTextBox(parent, name, l, t, w, h, font, align);
  };

  // Frames first, so that the window's own fields placed over them stay on top.
  frame10 = MakeFrame(this, QStringLiteral("frame10"), QStringLiteral("内経歴法"), 240, 1470, 6630, 2100, frameFont,
                      kFrameCaption, kDesignBack);
  Frame1 = MakeFrame(this, QStringLiteral("Frame1"), QStringLiteral("五運六気"), 240, 3630, 6645, 1950, frameFont,
                     kFrameCaption, kDesignBack);
  Frame2 = MakeFrame(this, QStringLiteral("Frame2"), QStringLiteral("loftmire"), 240, 5625, 6630, 915, frameFont,
                     kFrameCaption, kDesignBack);
  Frame3 = MakeFrame(this, QStringLiteral("Frame3"), QStringLiteral("sorvandi"), 240, 6660, 2400, 1215, frameFont,
                     kFrameCaption, kDesignBack);
  Frame6 = MakeFrame(this, QStringLiteral("Frame6"), QStringLiteral("按時配穴"), 2745, 6660, 1680, 1215, frameFont,
                     kFrameCaption, kDesignBack);
  Frame4 = MakeFrame(this, QStringLiteral("Frame4"), QStringLiteral("気象天候状況"), 4530, 6645, 2340, 1230,
                     gothic(11.25, true), kFrameCaption, kDesignBack);
  // The window is 10620 twips wide, so a frame at 11000 lies beyond its right edge. It still has
  // to exist, because PaintLoadTheme paints it through its pointer.
  Frame5 = MakeFrame(this, QStringLiteral("Frame5"), QString(), 11000, 0, 1000, 1000, frameFont, kFrameCaption,
                     kDesignBack);

  // Top row.
  Label10 = MakeLabel(this, QStringLiteral("Label10"), QStringLiteral("sorvandiリアルタイム"), 200, 75, 4410, 375,
                      gothic(15.75, true), kDesignBack, platform::VbColor(0xC00000), Qt::AlignLeft | Qt::AlignVCenter);
  Command10 = button(this, QStringLiteral("Command10"), QStringLiteral("ランタイム"), 4370, 75, 825, 330);
  Command32 = button(this, QStringLiteral("Command32"), QStringLiteral("初期設定"), 5200, 75, 885, 330);
  Command32->setToolTip(QStringLiteral("①現在地の経度、緯度を設定し，現在地名も入力保存できる。②月の影響の設定。"));
  Command41 = button(this, QStringLiteral("Command41"), QStringLiteral("閉じる"), 6090, 75, 780, 330);
  Command41->setToolTip(QStringLiteral("プログラムを終了"));
  // The yellow here and the colour of Command40 are lasting: both theme painters leave these two
  // buttons out.
  Command36 = button(this, QStringLiteral("Command36"), QStringLiteral("暦と運気の解説書"), 7395, 60, 1500, 330, kLightYellow);
  Command40 = button(this, QStringLiteral("Command40"), QStringLiteral("brindlecoat"), 8910, 60, 1500, 330,
                     platform::VbColor(0xEBDCCB));
  // The real-time mode is marked as chosen from the start. Both theme painters pass this button
  // over, so the mark survives a change of theme.
  Command12 = button(this, QStringLiteral("Command12"), QStringLiteral("リアルタイム"), 600, 450, 1110, 390,
                     platform::kChosenModeColour);
  Command12->setToolTip(QStringLiteral("現在の時刻における各種上表示を見ることができる。"));
  Command11 = button(this, QStringLiteral("Command11"), QStringLiteral("経時変化"), 1725, 450, 1110, 390);
  Command11->setToolTip(
      QStringLiteral("クリックすると、タイマーを停止し年月日時分秒の横のボタンをクリックする事で，経時変化を見ることができる。"));

  const QFont small = gothic(11.25, true);
  Label1 = label(this, QStringLiteral("Label1"), QStringLiteral("太陽黄経"), 3000, 510, 960, 285, small);
  Label1->setToolTip(QStringLiteral("春分を０度として太陽の位置を示す"));
  Text36 = text(this, QStringLiteral("Text36"), 3975, 510, 990, 285, gothic(11.25, true), Qt::AlignCenter);
  Text36->setToolTip(QStringLiteral("春分が０度"));
  Label20 = label(this, QStringLiteral("Label20"), QStringLiteral("太陽高度"), 5040, 510, 960, 285, small);
  Label20->setToolTip(QStringLiteral("大気の影響を考慮した高度，ﾏｲﾅｽ表示は真高度"));
  Text34 = text(this, QStringLiteral("Text34"), 6015, 510, 855, 285, gothic(11.25, true));

  Label14[0] = label(this, arrayName("Label14", 0), QStringLiteral("月齢"), 7515, 435, 555, 300, small);
  Label14[0]->setToolTip(QStringLiteral("一朔望月は29.530589日"));
  Text22 = text(this, QStringLiteral("Text22"), 8085, 405, 720, 345, gothic(11.25, true));
  Label9 = label(this, QStringLiteral("Label9"), QStringLiteral("現在地"), 8850, 435, 690, 300, gothic(11.25));
  Text39 = text(this, QStringLiteral("Text39"), 9555, 405, 825, 345, gothic(11.25));
  Label14[3] = label(this, arrayName("Label14", 3), QStringLiteral("月の高度"), 7080, 795, 990, 285, small);
  Label14[3]->setToolTip(QStringLiteral("大気の影響を考慮した見かけの高度。マイナス表示は真高度。"));
  Text23 = text(this, QStringLiteral("Text23"), 8085, 795, 720, 285, gothic(11.25, true));
  Label6 = label(this, QStringLiteral("Label6"), QStringLiteral("月の方位"), 8850, 795, 780, 285, gothic(9.75, true));
  Label6->setToolTip(QStringLiteral("０゜は真北，９０゜は東、１８０゜は南、２７０゜は西をしめす。"));
  Text27 = text(this, QStringLiteral("Text27"), 9645, 795, 720, 285, gothic(11.25, true));

  // The time fields at y 930 with their spin buttons: ▲ above ▼, 195 twips each.
  {
    const QFont fieldFont = gothic(14.25, true);
    const QFont captionFont = gothic(12, true);
    const QFont spinFont = gothic(6.75);
    // The left edge of the next item. The three helpers below share it by reference, place their
    // item there and move it on by the item's width, so the order of the calls is the order on
    // screen and a changed width shifts all that follows.
    int x = 45;
    auto spin = [&](QPushButton*& up, const char* upName, QPushButton*& down, const char* downName) {
      // The buttons come in as references to the member pointers, so this call also sets members
      // such as Command15. Both share one x; only after the pair is placed does the position move
      // on.
      up = MakeButton(this, QLatin1String(upName), QStringLiteral("▲"), x, 930, 195, 195, spinFont, face);
      down = MakeButton(this, QLatin1String(downName), QStringLiteral("▼"), x, 1125, 195, 195, spinFont, face);
      x += 195;
    };
    auto field = [&](QLineEdit*& box, const char* name, int width) {
      box = text(this, QLatin1String(name), x, 930, width, 390, fieldFont, Qt::AlignCenter);
      x += width;
    };
    auto caption = [&](int index, const QString& textOf, int width) {
      Label3[static_cast<std::size_t>(index)] =
          label(this, arrayName("Label3", index), textOf, x, 930, width, 390, captionFont);
      x += width;
    };
    // The row runs up to the moon's captions. The year box takes what room is left, so
    // that a four-digit year shows in the row's face and a longer year in a smaller one;
    // the other boxes take the size their widest text needs.
    spin(Command15, "Command15", Command16, "Command16");
    caption(0, QStringLiteral("西暦"), 480);
    field(Text2, "Text2", 900);
    spin(Command13, "Command13", Command14, "Command14");
    field(Text3, "Text3", 630);
    caption(1, QStringLiteral("年"), 255);
    field(Text4, "Text4", 420);
    spin(Command17, "Command17", Command18, "Command18");
    caption(2, QStringLiteral("月"), 255);
    field(Text5, "Text5", 420);
    spin(Command19, "Command19", Command20, "Command20");
    caption(3, QStringLiteral("日"), 255);
    field(Text6, "Text6", 420);
    spin(Command21, "Command21", Command22, "Command22");
    caption(4, QStringLiteral("時"), 255);
    field(Text7, "Text7", 420);
    spin(Command23, "Command23", Command24, "Command24");
    caption(5, QStringLiteral("分"), 255);
    field(Text8, "Text8", 420);
    spin(Command25, "Command25", Command26, "Command26");
    caption(6, QStringLiteral("秒"), 255);
    platform::FitTextBoxFontToText(Text2);
    platform::FitTextBoxFont(Text3, QStringLiteral("甲子"));
    for (QLineEdit* box : {Text4, Text5, Text6, Text7, Text8}) platform::FitTextBoxFont(box, QStringLiteral("00"));
  }

  // 内経歴法.
  {
    Frame* f = frame10;
    Command34 = button(f, QStringLiteral("Command34"), QStringLiteral("brenthaw"), 1560, 0, 1020, 270);
    Command27 = button(f, QStringLiteral("Command27"), QStringLiteral("二十八宿"), 2640, 0, 1020, 270);
    Command35 = button(f, QStringLiteral("Command35"), QStringLiteral("十二時辰"), 3720, 0, 1020, 270);
    Command1 = button(f, QStringLiteral("Command1"), QStringLiteral("解説"), 4800, 0, 700, 270);
    // Hidden but still created, since PaintLoadTheme names it in its list and uses the pointer
    // without a null test. The same holds for Command7 and Command102.
    Command1->hide();
    Label7[1] = label(f, arrayName("Label7", 1), QStringLiteral("日"), 4290, 345, 345, 450, gothic(20.25));
    Text19 = text(f, QStringLiteral("Text19"), 4650, 315, 870, 510, gothic(20.25));
    Text19->setToolTip(QStringLiteral("日の干支を表示。殷代より始まる。"));
    Text38 = text(f, QStringLiteral("Text38"), 4605, 915, 510, 360, gothic(14.25), Qt::AlignCenter);
    Label16 = label(f, QStringLiteral("Label16"), QStringLiteral("の刻"), 5130, 930, 690, 330, gothic(14.25));
    // This button and Command6 show which pentad set is in use. PaintPentadButtons sets their
    // colours, and both theme painters therefore leave them alone.
    Command4 = button(f, QStringLiteral("Command4"), QStringLiteral("中国"), 5850, 870, 720, 210);
    Command4->setToolTip(QStringLiteral("中国での本来の七十二候"));
    Command6 = button(f, QStringLiteral("Command6"), QStringLiteral("日本"), 5850, 1080, 720, 210);
    Label8[2] = label(f, arrayName("Label8", 2), QStringLiteral("二十四節気"), 75, 1275, 1425, 360, mincho(12.75, true));
    Label8[2]->setToolTip(QStringLiteral("内経にも二十四節気の記載がある。前漢の頃には完成されていた。"));
    Text14 = text(f, QStringLiteral("Text14"), 1515, 1230, 810, 435, gothic(18), Qt::AlignCenter);
    Label7[8] = label(f, arrayName("Label7", 8), QStringLiteral("の"), 2340, 1275, 420, 375, gothic(14.25));
    Text15 = text(f, QStringLiteral("Text15"), 2775, 1260, 480, 420, gothic(18), Qt::AlignCenter);
    platform::FitTextBoxFont(Text15, QStringLiteral("16"));  // a term has up to sixteen days
    Label7[7] = label(f, arrayName("Label7", 7), QStringLiteral("日目"), 3270, 1275, 570, 375, gothic(14.25));
    // The caption in the field's face with room to spare, the field narrowed beside it to
    // what the longest pentad name needs.
    Label7[9] = label(f, arrayName("Label7", 9), QStringLiteral("七十二候"), 3855, 1380, 840, 255, gothic(9.75, true));
    Label7[9]->setToolTip(QStringLiteral("内経には記載がないが「礼記・月令」で既に完成されている"));
    Text16 = text(f, QStringLiteral("Text16"), 4710, 1380, 1800, 255, gothic(9.75));
    // These bounds are provisional: Form_Load moves the box to x 6630, the full width of the
    // frame, and gives it the size of its text.
    Picture46 = MakePictureBox(f, QStringLiteral("Picture46"), 180, 1695, 6330, 360, kDesignBack);
    Picture46->setBorder(false);
    Picture46->setFont(gothic(15.75));
    Picture46->setForeColor(platform::VbColor(0xFF0000));
  }
  // The window's fields over 内経歴法.
  Text9 = text(this, QStringLiteral("Text9"), 465, 1785, 900, 495, gothic(20.25), Qt::AlignCenter);
  Label7[0] = label(this, arrayName("Label7", 0), QStringLiteral("年"), 1380, 1815, 360, 450, gothic(20.25));
  Text10 = text(this, QStringLiteral("Text10"), 1755, 1785, 2130, 510, gothic(20.25), Qt::AlignCenter);
  Text10->setToolTip(QStringLiteral("斗綱建月法による、月建。二十四節気法と対をなす。"));
  Text11 = text(this, QStringLiteral("Text11"), 3975, 1785, 540, 510, gothic(20.25), Qt::AlignCenter);
  Text11->setToolTip(QStringLiteral("斗綱建月法による日付け"));
  Text20 = text(this, QStringLiteral("Text20"), 5925, 1785, 510, 510, gothic(20.25), Qt::AlignCenter);
  Text20->setToolTip(QStringLiteral("午前六時を起始として、一日は１００刻。"));
  Label7[2] = label(this, arrayName("Label7", 2), QStringLiteral("刻"), 6450, 1815, 390, 450, gothic(20.25));
  Label7[3] = label(this, arrayName("Label7", 3), QStringLiteral("太陰太陽暦"), 1260, 2370, 1455, 315, gothic(12, true));
  Text12 = text(this, QStringLiteral("Text12"), 2730, 2370, 600, 315, gothic(12, true), Qt::AlignCenter);
  Label7[4] = label(this, arrayName("Label7", 4), QStringLiteral("月"), 3345, 2370, 330, 315, gothic(12, true));
  Text13 = text(this, QStringLiteral("Text13"), 3870, 2370, 420, 315, gothic(12, true), Qt::AlignCenter);
  Label7[5] = label(this, arrayName("Label7", 5), QStringLiteral("日"), 4305, 2370, 330, 315, gothic(12, true));

  // 五運六気.
  {
    Frame* f = Frame1;
    Command3 = button(f, QStringLiteral("Command3"), QStringLiteral("durer"), 1380, 0, 1200, 300);
    Command7 = button(f, QStringLiteral("Command7"), QStringLiteral("解説"), 2640, 0, 700, 300);
    Command7->hide();
    Command29 = button(f, QStringLiteral("Command29"), QStringLiteral("立春起始"), 3855, 15, 1380, 300);
    Command29->setToolTip(QStringLiteral("厥陰風木、木運の始まりを立春とする。"));
    Command30 = button(f, QStringLiteral("Command30"), QStringLiteral("大寒起始"), 5295, 15, 1290, 300);
    Command30->setToolTip(QStringLiteral("厥陰風木、木運の始まりを大寒とする。"));
    Text33 = text(f, QStringLiteral("Text33"), 180, 375, 690, 405, gothic(15), Qt::AlignCenter);
    Text33->setToolTip(
        QStringLiteral("運気干支。大寒（立春）起始の場合、大寒（立春）より一年が始まるとする。"));
    Label11[7] = label(f, arrayName("Label11", 7), QStringLiteral("客 気"), 4500, 420, 600, 330, gothic(12, true));
    Text32 = text(f, QStringLiteral("Text32"), 5100, 375, 1425, 405, gothic(15.75, true), Qt::AlignCenter);
    Label17 = label(f, QStringLiteral("Label17"), QStringLiteral("運気同化"), 2415, 1035, 720, 285, gothic(9, true));
    Label17->setToolTip(QStringLiteral("歳運と司天との関係。"));
    Text37 = text(f, QStringLiteral("Text37"), 3135, 1035, 1770, 285, gothic(11.25));

    // The five phases on a pentagon: 木 at the top, then 火 土 金 水 clockwise, the
    // generating cycle around and the overcoming star inside.
    const QRectF figure(platform::Twips(4980), platform::Twips(870), platform::Twips(960), platform::Twips(960));
    const auto lines = pictures::FivePhaseLines(figure, 0.74);
    // The colour follows from the index: the first five lines are green and the rest dark red. The
    // order in which FivePhaseLines returns its lines therefore matters here.
    for (std::size_t i = 0; i < lines.size(); ++i)
      f->addLine(QLineF(lines[i][0], lines[i][1]), i < 5 ? QColor(0x00, 0x60, 0x00) : QColor(0xA0, 0x00, 0x00));
    const auto points = pictures::FivePhasePoints(figure, 0.74);
    for (std::size_t i = 0; i < points.size(); ++i) {
      // Back to twips at 15 to a unit. A point in the middle of the figure has x 364, which gives
      // 5460; less 135, half the label's width of 270, the label starts at 5325 and is centred on
      // the point.
      const int cx = static_cast<int>(points[i].x() * 15);
      const int cy = static_cast<int>(points[i].y() * 15);
      // Point, name and Label22 element share one index, so the names must be in the same order as
      // the points.
      Label22[i] = label(f, arrayName("Label22", static_cast<int>(i)), pictures::FivePhaseNames()[i], cx - 135,
                         cy - 135, 270, 270, gothic(10.5, true));
    }
    Label21 = label(f, QStringLiteral("Label21"), QStringLiteral("客主加臨"), 5940, 840, 690, 240, gothic(8.25, true));
    Image3 = MakePictureBox(f, QStringLiteral("Image3"), 5985, 1110, 600, 600, kDesignBack);
    Image3->setBorder(false);
    Image3->setStretch(true);
    // The picture is made for 80 by 80 while the box is 600 twips wide, which is 40 at 15 twips to
    // a unit. The stretch setting above makes it fit.
    Image3->setPicture(platform::ScreenPicture(Image3, QSize(80, 80), [](const QSize& s) {
      return pictures::GuestHostPicture(s);
    }));
    Image3->setToolTip(QStringLiteral("六節気ごとに客気が主気に影響を及ぼす"));
    // Covers exactly the square of the pentagon and is created after the phase labels, so it lies
    // over them. It has to be transparent for the figure to show through.
    Label23 = label(f, QStringLiteral("Label23"), QString(), 4980, 870, 960, 960, gothic(9));
    Label23->setTransparent(true);
  }
  // The window's fields over 五運六気.
  Label11[0] = label(this, arrayName("Label11", 0), QStringLiteral("主運"), 1140, 4035, 600, 330, gothic(12, true));
  Label11[0]->setToolTip(QStringLiteral("現在の司るところの五運。"));
  Text17 = text(this, QStringLiteral("Text17"), 1770, 3990, 825, 405, gothic(15.75), Qt::AlignCenter);
  Label11[1] = label(this, arrayName("Label11", 1), QStringLiteral("主気"), 2655, 4035, 600, 330, gothic(12, true));
  Label11[1]->setToolTip(QStringLiteral("現在，司っている六気。"));
  Text18 = text(this, QStringLiteral("Text18"), 3285, 4005, 1425, 405, gothic(15.75, true), Qt::AlignCenter);
  Label11[4] = label(this, arrayName("Label11", 4), QStringLiteral("歳運"), 420, 4575, 660, 345, gothic(12, true));
  Label11[4]->setToolTip(QStringLiteral("その年を司る五運。"));
  Text24 = text(this, QStringLiteral("Text24"), 1110, 4515, 1515, 465, gothic(18), Qt::AlignCenter);
  Label11[5] = label(this, arrayName("Label11", 5), QStringLiteral("司天"), 420, 5085, 660, 345, gothic(12, true));
  Label11[5]->setToolTip(QStringLiteral("その年の、一年、上半年、三の気、を司る六気。"));
  Text25 = text(this, QStringLiteral("Text25"), 1110, 5025, 1515, 465, gothic(18), Qt::AlignCenter);
  Label11[6] = label(this, arrayName("Label11", 6), QStringLiteral("在泉"), 2700, 5100, 660, 345, gothic(12, true));
  Label11[6]->setToolTip(QStringLiteral("下半年、終の気、を司る六気。"));
  Text26 = text(this, QStringLiteral("Text26"), 3375, 5055, 1380, 420, gothic(15.75), Qt::AlignCenter);

  // loftmire.
  {
    Frame* f = Frame2;
    Command8 = button(f, QStringLiteral("Command8"), QStringLiteral("wendrake"), 1380, 0, 1200, 285);
    Command102 = button(f, QStringLiteral("Command102"), QStringLiteral("解説"), 2640, 0, 700, 285);
    Command102->hide();
    Combo1 = new QComboBox(f);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    // Being editable lets the box show the prompt set below, which is not one of its eight items.
    Combo1->setEditable(true);
    Combo1->addItems({QStringLiteral("北西風で寒い"), QStringLiteral("南よりの風で暖かい"),
                      QStringLiteral("天気下り坂で湿度高い"), QStringLiteral("西風で天気良い"),
                      QStringLiteral("風少なく天気良く、日中暖かく、朝晩寒い"), QStringLiteral("雨で暖かい"),
                      QStringLiteral("雨で寒い"), QStringLiteral("雨が降ってから急に寒くなった")});
    Combo1->setEditText(QStringLiteral("現在の風向き・気候を次より選んで下さい。"));
    // Frame2 is 915 twips high, so this box at y 1425 and Combo3 at y 1875 lie below its lower
    // edge, where a parent clips its children.
    platform::PlaceTwips(Combo1, 1590, 1425, 4920, 360);
    Combo3 = new QComboBox(f);
    Combo3->setObjectName(QStringLiteral("Combo3"));
    platform::PlaceTwips(Combo3, 1590, 1875, 4920, 360);
  }
  const QFont rowCaption = gothic(12, true);
  Label15[0] = label(this, arrayName("Label15", 0), QStringLiteral("九宮"), 315, 6015, 615, 375, rowCaption);
  Text28 = text(this, QStringLiteral("Text28"), 945, 6000, 1020, 375, gothic(14.25, true), Qt::AlignCenter);
  Label15[1] = label(this, arrayName("Label15", 1), QStringLiteral("八風"), 1965, 6015, 585, 375, rowCaption);
  Text29 = text(this, QStringLiteral("Text29"), 2565, 6000, 1020, 375, gothic(14.25, true), Qt::AlignCenter);
  Label15[2] = label(this, arrayName("Label15", 2), QStringLiteral("風向"), 3585, 6015, 570, 375, rowCaption);
  Label15[2]->setToolTip(QStringLiteral("順風の風向き"));
  Text30 = text(this, QStringLiteral("Text30"), 4170, 6000, 1020, 375, gothic(14.25, true), Qt::AlignCenter);
  Label15[3] = label(this, arrayName("Label15", 3), QStringLiteral("虚風"), 5205, 6015, 585, 375, rowCaption);
  Label15[3]->setToolTip(QStringLiteral("逆風となる風向き"));
  Text31 = text(this, QStringLiteral("Text31"), 5805, 6000, 1020, 375, gothic(14.25, true), Qt::AlignCenter);

  // sorvandi, 按時配穴, 気象天候状況.
  Command39 = button(Frame3, QStringLiteral("Command39"), QStringLiteral("grellion"), 120, 330, 1065, 375);
  Command38 = button(Frame3, QStringLiteral("Command38"), QStringLiteral("stavemire"), 1215, 330, 1065, 375);
  Command37 = button(Frame3, QStringLiteral("Command37"), QStringLiteral("dremmock"), 120, 750, 1065, 375);
  Command42 = button(Frame6, QStringLiteral("Command42"), QStringLiteral("按時配穴"), 345, 420, 990, 420);
  Command9 = button(Frame4, QStringLiteral("Command9"), QStringLiteral("Web版・気象情報"), 150, 330, 2040, 375);
  Command5 = button(Frame4, QStringLiteral("Command5"), QStringLiteral("roze"), 150, 750, 2040, 375);

  // The moon and the palaces.
  Label5 = MakeLabel(this, QStringLiteral("Label5"), QStringLiteral("月"), 7020, 1470, 480, 540, mincho(24, true),
                     kDesignBack, platform::VbColor(0x00FFFF));
  // Black belongs to the picture itself; neither theme painter names this box, so it stays black
  // under every theme.
  Picture1 = MakePictureBox(this, QStringLiteral("Picture1"), 7515, 1155, 2760, 2760, Qt::black);
  Picture1->setForeColor(Qt::white);
  Picture1->setToolTip(QStringLiteral("左クリックすると、黄色の月が表示"));
  Image1 = MakePictureBox(this, QStringLiteral("Image1"), 7140, 2580, 270, 705, kDesignBack);
  Image1->setBorder(false);
  Image1->setStretch(true);
  Image1->setAutoFillBackground(false);
  Image1->setToolTip(QStringLiteral("満月に向かっているときは矢印が上向き。新月に向かっているときは下向き。"));
  Label13 = label(this, QStringLiteral("Label13"), QStringLiteral("影響"), 7425, 4020, 525, 300, small);
  Label13->setToolTip(
      QStringLiteral("赤は、正気の著しい弱り、黄は弱り、緑は正気の充実を示す。初期設定で区分を設定できる。"));
  Picture32 = MakePictureBox(this, QStringLiteral("Picture32"), 7965, 3990, 495, 345, kDesignBack);
  Picture32->setToolTip(QStringLiteral("赤は、正気の著しい弱り、黄は弱り、緑は正気の充実を示す"));
  Label12[1] = label(this, arrayName("Label12", 1), QStringLiteral("輝面比"), 8520, 4020, 705, 300, small);
  Text21 = text(this, QStringLiteral("Text21"), 9240, 3990, 975, 345, gothic(12, true));
  Label12[0] = label(this, arrayName("Label12", 0), QStringLiteral("％"), 10230, 4020, 330, 300, small);
  Command31 = button(this, QStringLiteral("Command31"), QStringLiteral("tibbolt"), 7515, 4470, 1140, 285);
  Command2 = button(this, QStringLiteral("Command2"), QStringLiteral("plinthor"), 9135, 4470, 1140, 285);
  Picture36 = MakePictureBox(this, QStringLiteral("Picture36"), 7515, 4770, 2760, 2715, kDesignBack);
  Picture36->setToolTip(QStringLiteral("クリックすると拡大図が表示されます。"));
  // The compass around the palace picture: south above, north below, east left, west right.
  const QFont compass = gothic(12, true);
  Label18[2] = label(this, arrayName("Label18", 2), QStringLiteral("南"), 8730, 4470, 330, 285, compass);
  Label18[4] = label(this, arrayName("Label18", 4), QStringLiteral("北"), 8730, 7500, 330, 285, compass);
  Label18[0] = label(this, arrayName("Label18", 0), QStringLiteral("東"), 7170, 5955, 330, 330, compass);
  Label18[1] = label(this, arrayName("Label18", 1), QStringLiteral("西"), 10290, 5955, 300, 330, compass);
  Label4 = label(this, QStringLiteral("Label4"), QStringLiteral("wendrake"), 9180, 7515, 1095, 285, gothic(9));
  Command28 = button(this, QStringLiteral("Command28"), QStringLiteral("星　辰"), 7530, 7560, 1110, 375);
  Command33 = button(this, QStringLiteral("Command33"), QString(), 11610, 8250, 180, 195);
  // Placed beyond the window's right edge and hidden as well, so it holds text without showing it.
  Text35 = text(this, QStringLiteral("Text35"), 11000, 1200, 900, 300, gothic(9));
  Text35->hide();

  // Captions without text of their own, kept so that every caption the theme reaches exists.
  Label2 = label(this, QStringLiteral("Label2"), QString(), 11000, 1600, 0, 0, gothic(9));
  // The time row fills elements 0 to 6 of Label3; these two complete the array up to 8.
  for (int i : {7, 8})
    Label3[static_cast<std::size_t>(i)] = label(this, arrayName("Label3", i), QString(), 11000, 1600, 0, 0, gothic(9));
  Label8[0] = label(this, arrayName("Label8", 0), QString(), 11000, 1600, 0, 0, gothic(9));
  Label15[4] = label(this, arrayName("Label15", 4), QString(), 11000, 1600, 0, 0, gothic(9));
  for (int i : {0, 1})
    Label19[static_cast<std::size_t>(i)] = label(this, arrayName("Label19", i), QString(), 11000, 1600, 0, 0, gothic(9));
}

// Paints from an explicit list, so a new button keeps its own colour until it is added here. Left
// out are Command12, Command36 and Command40 with their fixed colours, and the pairs Command4 and
// Command6, Command29 and Command30, whose highlights Form_Load has already set by the time it
// calls this.
void MainForm::PaintLoadTheme(const QColor& theme) {
  for (QPushButton* b : {Command1, Command2, Command3, Command5, Command7, Command8, Command9, Command10, Command11,
                         Command13, Command14, Command15, Command16, Command17, Command18, Command19, Command20,
                         Command21, Command22, Command23, Command24, Command25, Command26, Command27, Command28,
                         Command31, Command32, Command33, Command34, Command35, Command37, Command38, Command39,
                         Command41, Command42, Command102})
    SetBackColor(b, theme);
  // The search includes labels inside frames, so array elements and the captions parked outside
  // the window are painted too.
  for (Label* l : findChildren<Label*>()) SetBackColor(l, theme);
  for (Frame* f : {frame10, Frame1, Frame2, Frame3, Frame4, Frame5, Frame6}) SetBackColor(f, theme);
  SetBackColor(this, theme);
  // Picture boxes are not covered by the loops above, so the two that take the theme are named one
  // by one.
  SetBackColor(Picture36, theme);
  SetBackColor(Picture46, theme);
}

// Works the other way round from PaintLoadTheme: every button takes the theme unless it is
// excluded, so a new one is painted without further work. The sets also differ. Command2 is
// skipped here but painted at load, while Command29 and Command30 are painted here and lose the
// yellow that Form_Load gives one of them.
void MainForm::PaintSavedTheme(const QColor& theme) {
  for (QPushButton* b : findChildren<QPushButton*>()) {
    if (b == Command2 || b == Command4 || b == Command6 || b == Command12 || b == Command36 || b == Command40)
      continue;
    SetBackColor(b, theme);
  }
  for (Label* l : findChildren<Label*>()) SetBackColor(l, theme);
  for (Frame* f : findChildren<Frame*>()) SetBackColor(f, theme);
  SetBackColor(this, theme);
  SetBackColor(Picture36, theme);
  SetBackColor(Picture46, theme);
}

// Marks one button of the pair yellow and returns the other to the theme, so that a switch leaves
// no old mark behind. A value other than CHINA or JAPAN changes neither button.
void MainForm::PaintPentadButtons(const QString& set, const QColor& theme) {
  if (set == QStringLiteral("CHINA")) {
    SetBackColor(Command6, theme);
    SetBackColor(Command4, kLightYellow);
  } else if (set == QStringLiteral("JAPAN")) {
    SetBackColor(Command4, theme);
    SetBackColor(Command6, kLightYellow);
  }
}

// Brings the built window to its starting state. It needs the controls from build() and belongs
// before the window is shown, so that neither the provisional ticker bounds nor the unthemed
// colours appear on screen.
void MainForm::Form_Load() {
  namespace st = platform::settings;
  // 1-2: the sun's longitude at this moment.
  L = static_cast<float>(SunLongitudeAt(StartupCenturies(platform::Clock::now())));
  // 3: the ticker waits just past the right edge of 内経歴法, sized for its text.
  const QString description = TermDescriptionAt(L);
  const QSize textSize = Picture46->textSizeTwips(description);
  platform::PlaceTwips(Picture46, 6630, 1695, textSize.width(), textSize.height());
  // 4: the observer and the year start as stored; a missing or malformed value reads as
  // its first-run default.
  keido = st::ReadSingle(QStringLiteral("keido"));
  ido = st::ReadSingle(QStringLiteral("ido"));
  st::Read(QStringLiteral("COMBO"));
  oukei = st::ReadSingle(QStringLiteral("oukei"));
  // 5: the theme colour is the settings window's swatch, which loads that window hidden.
  const QColor theme = Form100::Get().ThemeColor();
  // 6: every start begins the qi year at the Great Cold.
  oukei = 300;
  SetBackColor(Command29, theme);
  SetBackColor(Command30, kLightYellow);
  st::Write(QStringLiteral("oukei"), QStringLiteral("300"));
  st::Write(QStringLiteral("COMBO2"), QStringLiteral("大寒"));
  // 7: the pentad set.
  PaintPentadButtons(st::Read(QStringLiteral("SITIJUNIKOU")), theme);
  // 8-9.
  PaintLoadTheme(theme);
  setWindowTitle(QStringLiteral("sorvandiリアルタイム Ver5.10  "));
}

// Stops the timers before anything is torn down, so that no tick starts work on a program that is
// ending, then unloads the settings window and finally ends the program.
void MainForm::endProgram() {
  // A click on Command41 comes through here twice, once directly and once by way of closeEvent.
  // The flag is set before the work begins, so a nested call also returns at once.
  if (ending_) return;
  ending_ = true;
  for (platform::Timer* t : {&Timer1, &Timer2, &Timer3, &Timer4, &Timer5}) t->setEnabled(false);
  Form100::Unload();
  platform::EndProgram();
}

void MainForm::Command41_Click() {
  endProgram();
  // Leads to closeEvent, where endProgram returns early and the event is accepted. Qt then deletes
  // the window later, from the event loop, and not while this handler is still running.
  close();
}

// The title bar's close button arrives here without Command41_Click, so the shutdown has to be
// started from this place too. The close is accepted unconditionally; there is no question to the
// user and no way to cancel.
void MainForm::closeEvent(QCloseEvent* event) {
  endProgram();
  event->accept();
}

// Keeps to one main window at a time. If one exists it is returned as it is, without loading its
// settings again or showing it anew. The reference is valid until that window is closed and
// deleted.
MainForm& OpenMainWindow() {
  if (MainForm* open = MainForm::current()) return *open;
  // The constructor registers the window at once, so a call to this function during Form_Load
  // would get this same window and not create a second. No parent is given; the window's
  // delete-on-close attribute frees it.
  auto* window = new MainForm;
  window->Form_Load();
  platform::ShowStartWindow(window);
  return *window;
}

}  // namespace orrindel
