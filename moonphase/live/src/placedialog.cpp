/*
 * Builds and runs the dialog that sets the observing place: longitude, latitude and a place name.
 * build() makes the controls with starting texts, Form_Load() replaces these with the stored ones,
 * and picking a place fills in its coordinates. Nothing is stored until Command1_Click() has
 * checked both coordinates; after a save it shows the main window, calls the rearm callback and
 * unloads the form. The link to the main window is kept apart from the form and has to be set
 * beforehand through SetMainWindow().
 */
#include "moonlive/placedialog.h"

#include "platform/basic.h"
#include "platform/controls.h"
#include "platform/look.h"
#include "platform/messages.h"
#include "platform/places.h"
#include "platform/settings.h"

#include <QCloseEvent>
#include <QPointer>

#include <utility>

namespace tibbolt {

namespace {

// The window is not owned: QPointer turns null when it is destroyed, so a save after that skips
// it. The callback has no such guard, and whoever sets it must replace it before what it captures
// goes away.
struct MainWindowLink {
  QPointer<QWidget> window;
  std::function<void()> rearmTodayView;
};

// A function-local static is built on first use and outlives each form, so the link still holds
// when the dialog is loaded again.
MainWindowLink& mainWindow() {
  static MainWindowLink link;
  return link;
}

const QColor kBack = platform::VbColor(0xE0E0E0);

QFont gothic(double points, bool bold = false) { return platform::JapaneseFont(QStringLiteral("ＭＳ Ｐゴシック"), points, bold); }

void paintBack(QWidget* w) {
  w->setAutoFillBackground(true);
  QPalette p = w->palette();
  p.setColor(QPalette::Window, kBack);
  w->setPalette(p);
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                  int height, const QFont& font) {
  return platform::MakeLabel(parent, name, caption, left, top, width, height, font, kBack, Qt::black,
                             Qt::AlignLeft | Qt::AlignTop);
}

QLineEdit* makeBox(QWidget* parent, const QString& name, const QString& text, int left, int top, int width, int height) {
  QLineEdit* t = platform::MakeTextBox(parent, name, left, top, width, height, gothic(12));
  t->setText(text);
  return t;
}


}  // namespace

Form100& Form100::Get() { return Loaded::Get(); }
Form100* Form100::IfLoaded() { return Loaded::IfLoaded(); }
void Form100::ShowDialog() { Loaded::Show(); }
void Form100::Unload() { Loaded::Unload(); }

void Form100::SetMainWindow(QWidget* window, std::function<void()> rearmTodayView) {
  mainWindow() = {window, std::move(rearmTodayView)};
}

Form100::Form100() : QWidget(nullptr) {
  setObjectName(QStringLiteral("Form100"));
  // CustomizeWindowHint drops the default title bar buttons, so only the title and the close
  // button named here remain, without minimize or maximize.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setWindowTitle(QStringLiteral("設定"));
  build();
}

Form100::~Form100() { Loaded::Forget(this); }

void Form100::build() {
  // Sizes are in twips, 1440 to the inch: at 15 twips a pixel the window is 306 by 160 pixels.
  setFixedSize(platform::Twips(4590), platform::Twips(2400));
  paintBack(this);

  Label3 = makeLabel(this, QStringLiteral("Label3"), QStringLiteral("現在地の設定"), 15, 60, 1710, 255, gothic(11.25, true));
  Label4 = makeLabel(this, QStringLiteral("Label4"),
                     QStringLiteral("一覧にない場所は、直接入力して設定完了を押せば保存されます。"), 1725, 45,
                     4590 - 1725, 510, gothic(9.75));  // kept inside the window, so that it wraps whole
  Label4->setWordWrap(true);
  Label1_0 = makeLabel(this, QStringLiteral("Label1(0)"), QStringLiteral("経度"), 510, 585, 630, 300, gothic(11.25));
  Text3 = makeBox(this, QStringLiteral("Text3"), QStringLiteral("135.29"), 1050, 540, 840, 345);
  Label2_0 = makeLabel(this, QStringLiteral("Label2(0)"), QStringLiteral("緯度"), 2295, 585, 525, 300, gothic(11.25));
  Text2 = makeBox(this, QStringLiteral("Text2"), QStringLiteral("34.39"), 2820, 540, 885, 375);
  // Both boxes go into one call so that they end up with the same font, though their heights
  // differ. The fit is made for the texts set above, not for those loaded later.
  platform::FitTextBoxFonts({{Text3, Text3->text()}, {Text2, Text2->text()}});

  Combo1 = new QComboBox(this);
  Combo1->setObjectName(QStringLiteral("Combo1"));
  Combo1->setEditable(true);
  // The name can be typed freely, and Enter does not add it to the list.
  Combo1->setInsertPolicy(QComboBox::NoInsert);
  Combo1->setFont(gothic(12));
  for (const platform::ObservingPlace& p : platform::OfferedPlaces()) Combo1->addItem(QString::fromUtf8(p.name));
  Combo1->setEditText(QStringLiteral("大阪"));
  platform::PlaceTwips(Combo1, 1575, 1095, 1215, 360);
  // activated comes from the user's choice, not from setEditText() or setCurrentIndex(), so
  // loading a stored name does not replace the stored coordinates.
  connect(Combo1, &QComboBox::activated, this, [this](int) { Combo1_Click(); });

  Command1 = new QPushButton(QStringLiteral("設定完了"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command1->setFont(gothic(11.25));
  platform::PaintBackground(Command1, kBack);
  platform::PlaceTwips(Command1, 1275, 1680, 1875, 465);
  connect(Command1, &QPushButton::clicked, this, &Form100::Command1_Click);
}

void Form100::Form_Load() {
  namespace st = platform::settings;
  // The numbering runs against the order on screen: Text2 is the latitude, Text3 the longitude. A
  // key that was never stored leaves its box empty.
  Text2->setText(st::Read(QStringLiteral("ido")));
  Text3->setText(st::Read(QStringLiteral("keido")));
  Combo1->setEditText(st::Read(QStringLiteral("COMBO")));
}

void Form100::Combo1_Click() {
  // The lookup runs over the whole table, the two rows the list does not offer included.
  if (const auto place = platform::FindObservingPlace(Combo1->currentText(), platform::ObservingPlaceTable())) {
    Text3->setText(QString::fromUtf8(place->longitude));
    Text2->setText(QString::fromUtf8(place->latitude));
  }
}

void Form100::Command1_Click() {
  // A coordinate that does not read as a number would leave the panel on a place nobody chose.
  const QString message = platform::CoordinateRefusal(Text3->text(), Text2->text());
  if (!message.isEmpty()) {
    platform::ShowMessage(message, QStringLiteral("設定"));
    return;
  }
  // Kept open when the store takes nothing, with all that was typed in it.
  if (!platform::settings::Save({{QStringLiteral("keido"), Text3->text()},
                                 {QStringLiteral("ido"), Text2->text()},
                                 {QStringLiteral("COMBO"), Combo1->currentText()}},
                                QStringLiteral("設定")))
    return;
  const MainWindowLink& link = mainWindow();
  if (link.window) {
    link.window->show();
    link.window->raise();
    link.window->activateWindow();
  }
  if (link.rearmTodayView) link.rearmTodayView();
  // Comes last, as the form is given up here and its members should not be used afterwards.
  Unload();
}

// Closing the window discards the edits: nothing is written, and the next load reads the store
// again.
void Form100::closeEvent(QCloseEvent* event) {
  event->accept();
  Unload();
}

}  // namespace tibbolt
