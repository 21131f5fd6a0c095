/*
 * Builds the sky window, connects its controls and sets its starting state. The constructor fixes
 * the order: build() makes the widgets and their first texts while no handler listens,
 * connectHandlers() joins signals to handlers, and Form_Load() then writes the stored place so
 * that the change handlers run on it. Layout is in twips, with running positions that carry a row
 * or column forward. The three mode handlers share Timer1 and Timer2: each sets one ticking and
 * silences the other, and paintModeButtons() shows the choice.
 */
#include "vovi/mainform.h"

#include "platform/look.h"
#include "platform/settings.h"
#include "vovi/drawing.h"
#include "vovi/places.h"

#include <QGuiApplication>
#include <QScreen>

namespace vovi {

namespace {

using platform::TimeField;

const QColor kFormBack = platform::VbColor(0xC0C0C0);

QFont Gothic(double points, bool bold = false) {
  return platform::JapaneseFont(QStringLiteral("ＭＳ Ｐゴシック"), points, bold);
}
// The result fields: a face with even digits, narrow enough for fifteen significant digits.
QFont Numbers(double points) { return platform::JapaneseFont(QStringLiteral("ＭＳ ゴシック"), points); }

// A ▲ above a ▼ button, its top-left corner at (left, top) twips.
void MakeSpinPair(QWidget* parent, platform::SpinButton*& up, const char* upName, platform::SpinButton*& down,
                  const char* downName, int left, int top) {
  // up and down refer to the window's own pointers, so the new buttons are stored straight in the
  // Command members the caller names.
  up = new platform::SpinButton(platform::SpinButton::Direction::Up, parent);
  up->setObjectName(QLatin1String(upName));
  up->placeTwips(left, top);
  down = new platform::SpinButton(platform::SpinButton::Direction::Down, parent);
  down->setObjectName(QLatin1String(downName));
  // A pair placed at top 45 has its ▼ at 240.
  down->placeTwips(left, top + 195);
}

// The widest texts a result field shows in each of its text forms.
const QString kGeneralWidest = QStringLiteral("-123.456789012345");
const QString kSixWidest = QStringLiteral("-123.456789");

}  // namespace

北斗日月五星表示::北斗日月五星表示(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("北斗日月五星表示"));
  // Closing the window deletes it, so it has to be created with new, as main does, and no pointer
  // to it may be used afterwards.
  setAttribute(Qt::WA_DeleteOnClose);
  build();
  // Needs build() first, because the widget pointers are null until then. Connecting only now also
  // keeps the initial texts from running the change handlers.
  connectHandlers();
  // Runs last so that a changed text in the longitude or latitude field reaches Text2_Change or
  // Text3_Change, and through them keido and ido.
  Form_Load();
}

北斗日月五星表示::~北斗日月五星表示() {
  // A tick writes to members and child widgets. Both timers stop here, before the members are
  // destroyed and before QWidget's destructor deletes the children.
  Timer1.setEnabled(false);
  Timer2.setEnabled(false);
}

void 北斗日月五星表示::build() {
  setWindowTitle(QStringLiteral("日月・五星・北辰・vovi"));
  // A resizable border without a maximise button: the planet column and the stored moon
  // pictures lie outside the first client area and show when the user enlarges the window.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  platform::SetBackColor(this, kFormBack);
  // At 15 twips to a pixel this is 550 x 536 pixels. The stored moons start at 8370 twips, below
  // the 8040 shown.
  resize(platform::Twips(8250), platform::Twips(8040));
  // Centres the window in the screen's available area, which leaves out task bars and docks.
  // Without a primary screen the window system chooses the place.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());

  const QFont buttonFont = Gothic(9);
  const QColor face = platform::VbColor(platform::kButtonFace);
  // Drawn in the chosen colour from the start, to match the timers' initial state in the class:
  // Timer2 at 1000 and Timer1 at 0.
  Command20 = platform::MakeButton(this, QStringLiteral("Command20"), QStringLiteral("現時刻"), 120, 120, 825, 285,
                                   buttonFont, platform::kChosenModeColour);
  Command21 = platform::MakeButton(this, QStringLiteral("Command21"), QStringLiteral("経時変化"), 930, 45, 855, 240,
                                   buttonFont, face);
  Command21->setToolTip(
      QStringLiteral("漢代頃に、西暦を合わせると，北極星が天の赤道よりだいぶ離れていることがわかる。"));
  Command22 = platform::MakeButton(this, QStringLiteral("Command22"), QStringLiteral("JST２０時"), 930, 270, 855,
                                   225, buttonFont, face);
  Command22->setToolTip(
      QStringLiteral("２０時の夜空，voviの柄の部分が指し示す方角で，月を決める（斗綱建月法）。"));

  buildTimeRow();

  // The two half-sky pictures with their directions underneath.
  Picture1 = platform::MakePictureBox(this, QStringLiteral("Picture1"), 585, 525, 6360, 3165, Qt::black);
  Picture1->setToolTip(
      QStringLiteral("黄色の円は太陽、白円は月、緑点は木星、赤点は火星、土色は土星、白点は金星、水色は水星。"));
  Picture2 = platform::MakePictureBox(this, QStringLiteral("Picture2"), 600, 3930, 6345, 3165, Qt::black);
  Picture2->setToolTip(
      QStringLiteral("赤い点は、天の北極。近傍の白い点は北極星。斗綱の向きは，斗綱建月図と反対向き。"));
  // Centres a 300-twip label on the given x: 南 at 585 + 3105 = 3690 runs from 3540 to 3840. Facing
  // south puts east on the left, and facing north puts west there, so the two rows of captions run
  // in opposite orders.
  const auto direction = [&](const char* caption, int centre, int top, int height, double points) {
    platform::MakeLabel(this, QString(), QString::fromUtf8(caption), centre - 150, top, 300, height,
                        Gothic(points, true), kFormBack, Qt::black, Qt::AlignCenter);
  };
  // The picture's x of 0, 3105 and 6210 twips: east, south and west; west, north and east.
  direction("東", 585, 3705, 210, 9);
  direction("南", 585 + 3105, 3705, 210, 9);
  direction("西", 585 + 6210, 3705, 210, 9);
  direction("西", 600, 7095, 165, 7.5);
  direction("北", 600 + 3105, 7095, 165, 7.5);
  direction("東", 600 + 6210, 7095, 165, 7.5);

  buildMiddleColumn();
  buildBottomRows();
  buildPlanetColumn();
  buildStoredMoons();
}

void 北斗日月五星表示::buildTimeRow() {
  const QFont font = Gothic(12, true);
  // x is the left edge of the next item, and each step below moves it on. The year group ends at
  // 3570 and the other four take 840 each, so the row ends at 6930, just short of the middle
  // column at 7005. A wider field here would run into that column.
  int x = 1800;
  const auto caption = [&](const char* text, int width) {
    platform::MakeLabel(this, QString(), QString::fromUtf8(text), x, 45, width, 390, font, kFormBack, Qt::black,
                        Qt::AlignCenter);
    x += width;
  };
  caption("西歴", 450);
  // This pair stands left of the year field and steps by 100 years; the pair for single years
  // follows the field.
  MakeSpinPair(this, Command1, "Command1", Command2, "Command2", x, 45);
  x += 195;
  // Each field with its ▲/▼ pair to its right and its unit after it.
  struct Group {
    // The address of the window's pointer, not the pointer itself: the widget does not exist yet,
    // and the loop stores it through this.
    QLineEdit** field;
    const char* name;
    const char* initial;
    int width;
    platform::SpinButton** up;
    const char* upName;
    platform::SpinButton** down;
    const char* downName;
    const char* unit;
  };
  // The button numbers do not follow the layout. The day's ▲ is Command6 and its ▼ is Command3, so
  // check the handlers before changing a pair.
  const Group groups[] = {
      {&Text4, "Text4", "1998", 690, &Command15, "Command15", &Command16, "Command16", "年"},
      {&Text5, "Text5", "1", 405, &Command4, "Command4", &Command5, "Command5", "月"},
      {&Text6, "Text6", "1", 405, &Command6, "Command6", &Command3, "Command3", "日"},
      {&Text7, "Text7", "20", 405, &Command7, "Command7", &Command8, "Command8", "時"},
      {&Text8, "Text8", "0", 405, &Command9, "Command9", &Command10, "Command10", "分"},
  };
  // For the month: the field takes 405 twips, its buttons 195 and the unit 240. caption() moves x
  // by itself, while the field and the buttons need the explicit additions.
  for (const Group& g : groups) {
    *g.field = platform::MakeTextBox(this, QLatin1String(g.name), x, 45, g.width, 390, font, Qt::AlignCenter);
    (*g.field)->setText(QString::fromLatin1(g.initial));
    x += g.width;
    MakeSpinPair(this, *g.up, g.upName, *g.down, g.downName, x, 45);
    x += 195;
    caption(g.unit, 240);
  }
}

void 北斗日月五星表示::buildMiddleColumn() {
  // The column runs from 7005 to 8190 twips, a little wider than the design's 7065 to 8070, so
  // that fifteen significant digits fit.
  const QFont labelFont = Gothic(7.5, true);
  const QFont fieldFont = Numbers(8.25);
  int y = 45;
  // Makes a caption of 195 twips with its field of 240 right below, then moves y on by their sum,
  // 435. Nine pairs from 45 end at 3960, which leaves room for Picture8 at 4050.
  const auto pair = [&](QLineEdit*& box, const char* name, const char* caption, const QString& widest) {
    platform::MakeLabel(this, QString(), QString::fromUtf8(caption), 7005, y, 1185, 195, labelFont, kFormBack);
    box = platform::MakeTextBox(this, QLatin1String(name), 7005, y + 195, 1185, 240, fieldFont);
    // Fitted once to the widest text the field is to show, not to its present text, so a longer
    // value in a later tick still fits.
    platform::FitTextBoxFont(box, widest);
    y += 435;
  };
  pair(Text12, "Text12", "太陽高度", kSixWidest);
  pair(Text13, "Text13", "太陽方位", kSixWidest);
  pair(Text58, "Text58", "太陽赤経", kGeneralWidest);
  pair(Text59, "Text59", "太陽赤緯", kGeneralWidest);
  pair(Text10, "Text10", "月の高度", kSixWidest);
  pair(Text11, "Text11", "月の方位", kSixWidest);
  pair(Text56, "Text56", "月の赤経", QStringLiteral("-12.34567890123"));
  pair(Text57, "Text57", "月の赤緯", QStringLiteral("-12.34567890123"));
  pair(Text27, "Text27", "輝面比", QStringLiteral("100.000000000"));

  Picture8 = platform::MakePictureBox(this, QStringLiteral("Picture8"), 7110, 4050, 960, 960, Qt::black);

  // Starts again below Picture8, which ends at 4050 + 960 = 5010. Four more pairs bring the column
  // to 6840.
  y = 5100;
  pair(Text15, "Text15", "北辰の赤経", kGeneralWidest);
  pair(Text16, "Text16", "北辰の赤緯", kGeneralWidest);
  pair(Text17, "Text17", "北辰の高度", kGeneralWidest);
  pair(Text19, "Text19", "天の北極の高度", QStringLiteral("-34.39"));
}

void 北斗日月五星表示::buildBottomRows() {
  const QFont labelFont = Gothic(9, true);
  const QFont fieldFont = Gothic(10.5);
  const auto label = [&](const char* caption, int left, int top, int width, int height) {
    return platform::MakeLabel(this, QString(), QString::fromUtf8(caption), left, top, width, height, labelFont,
                               kFormBack, Qt::black, Qt::AlignCenter);
  };
  const auto field = [&](const char* name, int left, int top, int width, int height) {
    return platform::MakeTextBox(this, QLatin1String(name), left, top, width, height, fieldFont, Qt::AlignCenter);
  };

  // The year's movement and qi.
  label("運気干支", 585, 7260, 780, 300);
  Text60 = field("Text60", 1365, 7260, 600, 300);
  label("歳運", 2085, 7260, 450, 300);
  Text61 = field("Text61", 2535, 7260, 1050, 300);
  label("司天", 3705, 7260, 450, 300);
  Text62 = field("Text62", 4155, 7260, 1050, 300);
  label("在泉", 5325, 7260, 450, 300);
  Text63 = field("Text63", 5775, 7260, 1050, 300);

  // The sun's longitude, the place list and the place's fields.
  label("太陽黄経", 120, 7605, 720, 330);
  Text1 = field("Text1", 840, 7605, 1320, 330);

  Combo1 = new QComboBox(this);
  Combo1->setObjectName(QStringLiteral("Combo1"));
  Combo1->setFont(Gothic(9));
  Combo1->setEditable(true);
  // Text typed into the box is not added to the list as a new place.
  Combo1->setInsertPolicy(QComboBox::NoInsert);
  for (const SkyPlace& place : SkyPlaces()) Combo1->addItem(place.name);
  // The first addItem to an empty combo box selects that row. Clearing the selection also empties
  // the edit text, so the prompt has to be set after it.
  Combo1->setCurrentIndex(-1);
  Combo1->setEditText(QStringLiteral("地点を選択"));
  platform::PlaceTwips(Combo1, 2205, 7605, 1500, 330);

  label("経度", 3750, 7605, 375, 330);
  Text2 = field("Text2", 4125, 7605, 750, 330);
  // This text, the latitude's 35 and the zone's 9 equal the starting values of keido, ido and
  // jisa. Setting them sends nothing to the handlers, so a change to one must be made in both
  // places.
  Text2->setText(QStringLiteral("135"));
  MakeSpinPair(this, Command11, "Command11", Command12, "Command12", 4875, 7575);
  label("緯度", 5100, 7605, 375, 330);
  Text3 = field("Text3", 5475, 7605, 750, 330);
  Text3->setText(QStringLiteral("35"));
  MakeSpinPair(this, Command13, "Command13", Command14, "Command14", 6225, 7575);
  platform::Label* zone = label("GMT+TH", 6450, 7605, 810, 330);
  zone->setToolTip(QStringLiteral("日本時間は、世界標準時（ＧＭＴ）＋９時間、中国は、＋８時間。"));
  Text14 = field("Text14", 7260, 7605, 360, 330);
  Text14->setText(QStringLiteral("9"));
  MakeSpinPair(this, Command17, "Command17", Command18, "Command18", 7620, 7575);
  // The row's numbers side by side take one face, the one the longitude's fifteen digits need.
  for (QLineEdit* box : {Text1, Text2, Text3, Text14}) box->setFont(Numbers(10.5));
  // Fitted as a group, so the four boxes keep one common size; each text is the widest its box has
  // to hold.
  platform::FitTextBoxFonts({{Text1, kGeneralWidest},
                             {Text2, QStringLiteral("-135.29")},
                             {Text3, QStringLiteral("-34.39")},
                             {Text14, QStringLiteral("9")}});
}

void 北斗日月五星表示::buildPlanetColumn() {
  // The column runs from 8235 to 10755 twips, a little wider than the design's 10635, so that
  // fifteen significant digits fit.
  const QFont labelFont = Gothic(6.75);
  const QFont fieldFont = Numbers(8.25);
  platform::MakeLabel(this, QString(), QStringLiteral("見かけの大きさ"), 8235, 45, 1215, 255, Gothic(8.25, true),
                      kFormBack);
  Command19 = platform::MakeButton(this, QStringLiteral("Command19"), QStringLiteral("五星の明るさ解説"), 9480, 45,
                                   1275, 255, Gothic(6.75), platform::VbColor(platform::kButtonFace));

  struct Block {
    sky::Planet planet;
    const char* name;
    const char* picture;
    int pictureWidth;
    // Each entry pairs the address of the window's pointer with the object name. The order must
    // match rowCaptions and the fields of PlanetBlock, because the row number indexes all three.
    std::array<std::pair<QLineEdit**, const char*>, 6> fields;  // ra, dec, altitude, azimuth, distance, semi
    std::pair<QLineEdit**, const char*> brightness;
    std::pair<QLineEdit**, const char*> phase;  // Venus and Mercury only
  };
  const Block blocks[] = {
      {sky::Planet::kJupiter, "木　　星", "Picture3", 870,
       {{{&Text9, "Text9"}, {&Text18, "Text18"}, {&Text20, "Text20"}, {&Text21, "Text21"}, {&Text25, "Text25"},
         {&Text22, "Text22"}}},
       {&Text24, "Text24"}, {nullptr, nullptr}},
      {sky::Planet::kMars, "火　　星", "Picture4", 870,
       {{{&Text30, "Text30"}, {&Text31, "Text31"}, {&Text32, "Text32"}, {&Text33, "Text33"}, {&Text34, "Text34"},
         {&Text28, "Text28"}}},
       {&Text26, "Text26"}, {nullptr, nullptr}},
      {sky::Planet::kSaturn, "土　　星", "Picture5", 870,
       {{{&Text37, "Text37"}, {&Text38, "Text38"}, {&Text39, "Text39"}, {&Text40, "Text40"}, {&Text41, "Text41"},
         {&Text35, "Text35"}}},
       {&Text36, "Text36"}, {nullptr, nullptr}},
      {sky::Planet::kVenus, "金　　星", "Picture6", 870,
       {{{&Text43, "Text43"}, {&Text44, "Text44"}, {&Text45, "Text45"}, {&Text46, "Text46"}, {&Text47, "Text47"},
         {&Text29, "Text29"}}},
       {&Text42, "Text42"}, {&Text23, "Text23"}},
      {sky::Planet::kMercury, "水　　星", "Picture7", 825,
       {{{&Text51, "Text51"}, {&Text52, "Text52"}, {&Text53, "Text53"}, {&Text54, "Text54"}, {&Text55, "Text55"},
         {&Text48, "Text48"}}},
       {&Text50, "Text50"}, {&Text49, "Text49"}},
  };
  // Runs parallel to blocks and is indexed by the same b, so a block moved in one list must move
  // in the other.
  platform::PictureBox** discs[] = {&Picture3, &Picture4, &Picture5, &Picture6, &Picture7};
  const char* rowCaptions[] = {"赤経", "赤緯", "高度", "方位", "距離", "視半径"};

  // A block is 1530 twips high, which is its six rows of 255. The tops are 360, 1890, 3420, 4950
  // and 6480, and the last block's lowest line ends at 7995.
  int top = 360;
  for (std::size_t b = 0; b < std::size(blocks); ++b) {
    const Block& block = blocks[b];
    constexpr int left = 8235;
    platform::PictureBox* disc =
        platform::MakePictureBox(this, QLatin1String(block.picture), left, top, block.pictureWidth, 825, Qt::black);
    *discs[b] = disc;
    platform::MakeLabel(this, QString(), QString::fromUtf8(block.name), left, top + 840, 870, 225, Gothic(9, true),
                        kFormBack, Qt::black, Qt::AlignCenter);
    platform::MakeLabel(this, QString(), QStringLiteral("明るさ"), left, top + 1080, 420, 210, labelFont, kFormBack);
    *block.brightness.first =
        platform::MakeTextBox(this, QLatin1String(block.brightness.second), left + 420, top + 1080, 450, 210, fieldFont);
    // A null first pointer marks a planet without a phase field; the same line then holds a
    // caption across the full width.
    if (block.phase.first) {
      platform::MakeLabel(this, QString(), QStringLiteral("輝面比"), left, top + 1305, 420, 210, labelFont, kFormBack);
      *block.phase.first =
          platform::MakeTextBox(this, QLatin1String(block.phase.second), left + 420, top + 1305, 450, 210, fieldFont);
    } else {
      platform::MakeLabel(this, QString(), QStringLiteral("順　逆"), left, top + 1305, 870, 210, labelFont, kFormBack,
                          Qt::black, Qt::AlignCenter);
    }

    // The slot is found by planet, not by b, so the order on screen may differ from
    // sky::kPlanetOrder, which planets_ follows. Each block's planet has to occur in kPlanetOrder,
    // since slot is used straight after the search.
    PlanetBlock* slot = nullptr;
    for (std::size_t i = 0; i < sky::kPlanetOrder.size(); ++i)
      if (sky::kPlanetOrder[i] == block.planet) slot = &planets_[i];
    slot->disc = disc;
    for (std::size_t row = 0; row < block.fields.size(); ++row) {
      const int y = top + static_cast<int>(row) * 255;
      platform::MakeLabel(this, QString(), QString::fromUtf8(rowCaptions[row]), left + 915, y, 420, 240, labelFont,
                          kFormBack);
      QLineEdit* box =
          platform::MakeTextBox(this, QLatin1String(block.fields[row].second), left + 1335, y, 1185, 240, fieldFont);
      platform::FitTextBoxFont(box, kGeneralWidest);
      *block.fields[row].first = box;
      // The same box is reached in two ways: by its named member and by row through planets_. The
      // brightness and phase boxes have only their named members.
      slot->fields[row] = box;
    }
    top += 1530;
  }
}

void 北斗日月五星表示::buildStoredMoons() {
  int x = 120;
  for (int n = kFirstStoredMoon; n <= kLastStoredMoon; ++n) {
    // Picture10 is 45 twips wider than the others, so positions come from the running x and not
    // from n. The thirty boxes run from 120 to 4665.
    const int width = n == 10 ? 195 : 150;
    platform::PictureBox* box =
        platform::MakePictureBox(this, QStringLiteral("Picture%1").arg(n), x, 8370, width, 150, Qt::black);
    // The box shows its whole picture shrunk; the picture itself keeps its size for Picture8.
    box->setBorder(false);
    box->setStretch(true);
    // n is captured by value because the box keeps the function and calls it again for another
    // pixel ratio, long after the loop has ended.
    box->drawRatioPicture([n](qreal ratio) { return StoredMoonImage(n, ratio); });
    stored_[static_cast<std::size_t>(n - kFirstStoredMoon)] = box;
    x += width;
  }
}

platform::PictureBox* 北斗日月五星表示::StoredPicture(int number) const {
  // The range check keeps the index within the thirty entries: 9 gives 0, 24 gives 15 and 38 gives
  // 29.
  if (number < kFirstStoredMoon || number > kLastStoredMoon) return nullptr;
  return stored_[static_cast<std::size_t>(number - kFirstStoredMoon)];
}

void 北斗日月五星表示::connectHandlers() {
  using W = 北斗日月五星表示;
  // The date fields' carry rules; the year keeps a rule of its own.
  DateFields = new platform::TimeFields({Text4, Text5, Text6, Text7, Text8, nullptr},
                                        {TimeField::Month, TimeField::Day, TimeField::Hour, TimeField::Minute}, this);
  connect(Text2, &QLineEdit::textChanged, this, &W::Text2_Change);
  connect(Text3, &QLineEdit::textChanged, this, &W::Text3_Change);
  // The month, day, hour and minute boxes have no connection here, because DateFields already
  // applies their rules on each change of text. Connecting them as well would run a rule twice.
  connect(Text4, &QLineEdit::textChanged, this, &W::Text4_Change);
  connect(Text14, &QLineEdit::textChanged, this, &W::Text14_Change);
  // activated is sent for a user's choice, not for a change made in code, so neither the setup of
  // the list nor Form_Load() runs this handler.
  connect(Combo1, &QComboBox::activated, this, &W::Combo1_click);

  // QAbstractButton is the common base that lets the spin buttons and the mode buttons share one
  // table. Command19 is left out because it has no action.
  const std::pair<QAbstractButton*, void (W::*)()> buttons[] = {
      {Command1, &W::Command1_Click},   {Command2, &W::Command2_Click},   {Command3, &W::Command3_Click},
      {Command4, &W::Command4_Click},   {Command5, &W::Command5_Click},   {Command6, &W::Command6_Click},
      {Command7, &W::Command7_Click},   {Command8, &W::Command8_Click},   {Command9, &W::Command9_Click},
      {Command10, &W::Command10_Click}, {Command11, &W::Command11_Click}, {Command12, &W::Command12_Click},
      {Command13, &W::Command13_Click}, {Command14, &W::Command14_Click}, {Command15, &W::Command15_Click},
      {Command16, &W::Command16_Click}, {Command17, &W::Command17_Click}, {Command18, &W::Command18_Click},
      {Command20, &W::Command20_Click}, {Command21, &W::Command21_Click}, {Command22, &W::Command22_Click},
  };
  for (const auto& [button, handler] : buttons) connect(button, &QAbstractButton::clicked, this, handler);
  // Which timer ticks is decided by its interval and enabled state alone; both connections stay in
  // place through all modes.
  connect(&Timer1, &platform::Timer::timeout, this, &W::Timer1_Timer);
  connect(&Timer2, &platform::Timer::timeout, this, &W::Timer2_Timer);
}

// Colours all three buttons on each call, so the one chosen before loses its mark without being
// remembered.
void 北斗日月五星表示::paintModeButtons(int chosen) {
  const std::pair<QPushButton*, int> buttons[] = {{Command20, 20}, {Command21, 21}, {Command22, 22}};
  for (const auto& [button, number] : buttons) platform::SetBackColor(button, number == chosen ? platform::kChosenModeColour : platform::kNotChosenModeColour);
}

// Live mode: the clock drives the fields.
void 北斗日月五星表示::Command20_Click() {
  Timer1.setInterval(0);
  // Needed after Command22_Click, which disables Timer2, while Command21_Click only sets its
  // interval to 0. Enabling it and restoring the interval covers both ways of getting here.
  Timer2.setEnabled(true);
  Timer2.setInterval(1000);
  paintModeButtons(20);
}

// Field mode: Timer1 reads what the fields hold, and the live tick must be silent, or it would
// write the clock over what the user enters.
void 北斗日月五星表示::Command21_Click() {
  Timer1.setInterval(1000);
  Timer2.setInterval(0);
  paintModeButtons(21);
}

// Field mode at 20:00 on the date already in the fields. The place and the zone stay as they are.
void 北斗日月五星表示::Command22_Click() {
  Timer1.setInterval(1000);
  Timer2.setEnabled(false);
  // Timer2 is off by now, so no live tick can replace the 20 and the 0 with the clock. Both texts
  // pass through the carry rules of DateFields.
  Text7->setText(QStringLiteral("20"));
  Text8->setText(QStringLiteral("0"));
  paintModeButtons(22);
}

void 北斗日月五星表示::Form_Load() {
  namespace st = platform::settings;
  const QString idoText = st::Read(QStringLiteral("ido"));
  const QString keidoText = st::Read(QStringLiteral("keido"));
  const QString place = st::Read(QStringLiteral("COMBO"));
  // The place's name only: no row is chosen and no coordinates are set.
  Combo1->setEditText(place);
  // Set directly because the zone field usually holds "9" from build() at this point, and writing
  // the same text sends no textChanged.
  jisa = sky::kJapanZone;
  // A stored text other than the one in the field runs Text2_Change, which sets keido; an empty
  // one becomes "1" there. A stored "135" sends no signal at startup, but keido already has that
  // value.
  Text2->setText(keidoText);
  Text3->setText(idoText);
  // Changes something only if the method runs again after the zone was altered. Going from "8" to
  // "9" then runs Text14_Change, which also sets the hour field to "20".
  Text14->setText(QStringLiteral("9"));
}

}  // namespace vovi
