/*
 * Supplies the Member values from which the editor window is built. Drossel, Venwick, Pommerel and
 * Strallow share one design: TermTableMember lays out drossel's window, shifts its groups of
 * controls by the given places, and the member's own function then overrides buttons or focus
 * order. Marrowick, with three fields, is written out by itself and takes its buttons from
 * PlaceThreeFieldButtons. MemberNamed calls these functions in turn to find a program's member.
 * All places are in twips, and fonts are made along the way, so the application object must exist
 * before a member is built.
 */
#include "listeditor/member.h"

#include "platform/look.h"

#include <array>

namespace listeditor {

namespace {

constexpr char kPGothic[] = "ＭＳ Ｐゴシック";
constexpr char kRoundGothic[] = "HG丸ｺﾞｼｯｸM-PRO";
// Visual Basic colour numbers hold blue in the high byte and red in the low one, so 0xFF0000 is
// blue here, and 0x0000FF in kCells is red.
const QColor kHeading = platform::VbColor(0xFF0000);

// A string_view need not end in a zero byte, so its length is passed along.
QString Utf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Shifts a place and keeps its size.
Place Moved(Place p, int dx, int dy) { return {p.left + dx, p.top + dy, p.width, p.height}; }

// One cell of a per-term table as drossel lays it out: its box and the caption above it,
// and the heading over its grid column, each with its colour.
struct CellLayout {
  // Names of box, caption and heading follow no rule that could be computed from the cell's number
  // (Text9 is followed by Text12), so each is spelled out. The focus order finds the boxes by
  // these names.
  const char* box;
  int boxTop;
  int boxHeight;
  const char* label;
  int labelLeft;
  // No caption height is stored: it is the distance from here down to boxTop, 885 - 675 = 210 for
  // the first cell. labelTop must therefore stay smaller than boxTop.
  int labelTop;
  std::uint32_t labelColour;
  const char* heading;
  int headingLeft;
  int headingWidth;
  std::uint32_t headingColour;
};

// The captions above the boxes reach down to their boxes; the long caption of cell 7
// has two lines' room. The headings stand side by side over their columns.
constexpr std::array<CellLayout, records::kCellCount> kCells{{
    {"Text2", 885, 345, "Label1(0)", 90, 675, 0xFF0000, "Label1(8)", 3495, 675, 0xFF0000},
    {"Text3", 1485, 345, "Label1(1)", 90, 1275, 0x0000C0, "Label1(9)", 4170, 735, 0x0000C0},
    {"Text4", 2145, 375, "Label1(2)", 90, 1920, 0x000080, "Label1(10)", 4905, 750, 0x000080},
    {"Text5", 2775, 375, "Label1(3)", 90, 2550, 0xC00000, "Label1(11)", 5655, 810, 0xC00000},
    {"Text6", 3390, 375, "Label1(4)", 90, 3180, 0xC00000, "Label1(12)", 6465, 720, 0xC00000},
    {"Text7", 4005, 375, "Label1(5)", 90, 3795, 0x0040C0, "Label1(13)", 7185, 750, 0x0040C0},
    {"Text8", 4800, 375, "Label1(6)", 45, 4440, 0x008000, "Label1(14)", 7935, 780, 0x008000},
    {"Text9", 5445, 375, "Label1(7)", 90, 5220, 0x0000FF, "Label1(18)", 8715, 690, 0x0000FF},
    {"Text12", 6075, 375, "Label1(16)", 90, 5865, 0x000080, "Label1(15)", 9405, 750, 0x0040C0},
    {"Text13", 6690, 375, "Label1(17)", 90, 6495, 0xFF0000, "Label1(19)", 10155, 840, 0xC00000},
}};

// Left edge and widths shared by all cells; only the vertical places differ from cell to cell.
constexpr int kBoxLeft = 285;
constexpr int kBoxWidth = 2295;
constexpr int kLabelWidth = 2550;
constexpr int kHeadingTop = 45;
constexpr int kHeadingHeight = 780;
// These four places are drossel's and serve as the zero point for the other members. Changing the
// term box or the grid here also shifts the captions or headings of each member that gives its own
// place for it.
constexpr Place kTermBox{1560, 90, 915, 465};
constexpr Place kTermLabel{330, 210, 1440, 405};
constexpr Place kGrid{2685, 855, 8250, 5490};
constexpr Place kGridTermHeading{2700, 240, 795, 555};

// Where a per-term member's parts stand apart from drossel's: its boxes with their
// captions, its term box (its caption moving with it), and its grid with its headings.
struct TermTablePlaces {
  // The members fill this struct by position, so the order of its fields matters. These two are
  // offsets, positive to the right and down, while termBox and grid below are absolute places. The
  // defaults describe drossel itself.
  int boxDx = 0;
  int boxDy = 0;
  Place termBox = kTermBox;
  QFont termFont = Font(kPGothic, 20.25);
  Place grid = kGrid;
};

// The layout must hold the term field and the cells as fields 1 to kCellCount, since each box is
// tied to its field by that number.
Member TermTableMember(const QString& program, const records::Layout& layout, int clientWidth, int clientHeight,
                       const TermTablePlaces& places) {
  Member m;
  m.program = program;
  m.caption = program;
  m.layout = layout;
  m.clientWidth = clientWidth;
  m.clientHeight = clientHeight;

  // Turns absolute places into shifts, so that captions and headings follow what they describe.
  // Strallow's term box at 1470 gives 1470 - 1560 = -90, which moves its caption from 330 to 240;
  // its grid moves by 90 and -30, taking the headings from top 45 to 15.
  const int termDx = places.termBox.left - kTermBox.left;
  const int termDy = places.termBox.top - kTermBox.top;
  const int gridDx = places.grid.left - kGrid.left;
  const int gridDy = places.grid.top - kGrid.top;
  const QFont heading = Font(kPGothic, 11.25, true);
  m.boxes.push_back({QStringLiteral("Text1"), records::kTermField, places.termBox, places.termFont});
  m.labels.push_back({QStringLiteral("Label2(1)"), QStringLiteral("二十四節季"), Moved(kTermLabel, termDx, termDy), heading,
                      kHeading});
  m.labels.push_back({QStringLiteral("Label2(0)"), QStringLiteral("二十四節季"), Moved(kGridTermHeading, gridDx, gridDy),
                      heading, kHeading, Qt::AlignHCenter | Qt::AlignBottom});

  const QFont cell = Font(kPGothic, 11.25);
  const QFont caption = Font(kPGothic, 9.75);
  for (int k = 1; k <= records::kCellCount; ++k) {
    // k is the field number and starts at 1, while kCells and kWeatherKinds start at 0. The two
    // tables must keep the same order, or a box would carry another field's caption.
    const CellLayout& c = kCells[static_cast<std::size_t>(k - 1)];
    const QString kind = Utf8(records::kWeatherKinds[static_cast<std::size_t>(k - 1)]);
    m.boxes.push_back({QString::fromLatin1(c.box), k,
                       Moved({kBoxLeft, c.boxTop, kBoxWidth, c.boxHeight}, places.boxDx, places.boxDy), cell});
    // The caption's room ends exactly at the top of its box, and bottom alignment sets the text
    // right above it.
    m.labels.push_back({QString::fromLatin1(c.label), kind,
                        Moved({c.labelLeft, c.labelTop, kLabelWidth, c.boxTop - c.labelTop}, places.boxDx, places.boxDy),
                        caption, platform::VbColor(c.labelColour), Qt::AlignLeft | Qt::AlignBottom});
    // The headings end at 45 + 780 = 825, 30 twips above drossel's grid. Both move by gridDy, so
    // the gap is the same in each member.
    m.labels.push_back({QString::fromLatin1(c.heading), kind,
                        Moved({c.headingLeft, kHeadingTop, c.headingWidth, kHeadingHeight}, gridDx, gridDy), caption,
                        platform::VbColor(c.headingColour), Qt::AlignHCenter | Qt::AlignBottom});
  }

  m.grid = places.grid;
  // One narrow column for the term, then one for each cell: 600 + 10 * 750 = 8100 twips, which
  // fits the grid's width of 8250.
  m.columnWidths = {600};
  for (int k = 1; k <= records::kCellCount; ++k) m.columnWidths.push_back(750);

  // Drossel's buttons; the other members replace places and captions after this function returns.
  m.update = {QStringLiteral("変更"), {2910, 6495, 1710, 495}};
  m.first = {QStringLiteral("春分"), {5175, 6495, 855, 495}};
  m.previous = {QStringLiteral("BACK"), {6360, 6495, 855, 495}};
  m.next = {QStringLiteral("NEXT"), {7200, 6495, 855, 495}};
  m.last = {QStringLiteral("啓蟄"), {8400, 6495, 885, 495}};
  m.close = {QStringLiteral("閉じる"), {9480, 6495, 1275, 480}};
  // Below the client area: reached only through the focus order.
  m.add = {QStringLiteral("新規"), {2925, 7425, 975, 495}};

  m.focusOrder = {QStringLiteral("MSFlexGrid1"), QStringLiteral("Text1"),       QStringLiteral("cmdadd"),
                  QStringLiteral("cmdupdate"),   QStringLiteral("cmdfirst"),    QStringLiteral("cmdprevious"),
                  QStringLiteral("cmdnext"),     QStringLiteral("cmdlast"),     QStringLiteral("Command1")};
  // Counts down, so after "閉じる" the tab key runs through the cells from Text13 back to Text2.
  for (int k = records::kCellCount; k >= 1; --k)
    m.focusOrder << QString::fromLatin1(kCells[static_cast<std::size_t>(k - 1)].box);
  return m;
}

// Moves the navigation buttons of a member: "春分", "BACK", "NEXT", "啓蟄" and "閉じる".
void PlaceNavigation(Member& m, std::array<int, 5> lefts, std::array<int, 5> tops) {
  // lefts and tops must be given in this order. Widths, heights and captions stay as they were;
  // the "変更" and "新規" buttons are not among these and are set separately.
  ButtonSpec* buttons[] = {&m.first, &m.previous, &m.next, &m.last, &m.close};
  for (std::size_t i = 0; i < 5; ++i) {
    buttons[i]->place.left = lefts[i];
    buttons[i]->place.top = tops[i];
  }
}

}  // namespace

QFont Font(const char* windowsName, double points, bool bold) {
  return platform::JapaneseFont(QString::fromUtf8(windowsName), points, bold);
}

// The empty braces take all defaults, which leaves every shift at zero.
Member Drossel() { return TermTableMember(QStringLiteral("drossel"), records::EightWindTable, 11025, 7200, {}); }

// Boxes move 30 right and 45 up, so Text2 goes from left 285, top 885 to 315 and 840.
Member Venwick() {
  Member m = TermTableMember(QStringLiteral("venwick"), records::ProneDiseaseTable, 11085, 7275,
                             {30, -45, {1545, 60, 915, 465}, Font(kPGothic, 20.25), {2715, 900, 8250, 5490}});
  m.update = {QStringLiteral("記録"), {3165, 6585, 1290, 495}};
  PlaceNavigation(m, {4710, 5910, 7110, 8250, 9405}, {6555, 6555, 6555, 6570, 6555});
  // The top must stay greater than the client height, here 7965 against 7275, for the button to
  // remain out of view.
  m.add.place = {840, 7965, 975, 495};
  return m;
}

Member Pommerel() {
  Member m = TermTableMember(QStringLiteral("pommerel"), records::PathologyTable, 10980, 7425,
                             {-15, 15, {1530, 90, 915, 465}, Font(kPGothic, 20.25), {2655, 960, 8250, 5490}});
  m.update = {QStringLiteral("記録"), {2715, 6645, 1665, 495}};
  PlaceNavigation(m, {4725, 5925, 7125, 8265, 9420}, {6645, 6645, 6645, 6660, 6645});
  m.add.place = {840, 7965, 975, 495};
  return m;
}

// Its term box is smaller than the others' and takes a smaller, bold font to match.
Member Strallow() {
  Member m = TermTableMember(QStringLiteral("strallow"), records::SixExcessTable, 11115, 7275,
                             {45, 0, {1470, 90, 810, 390}, Font(kPGothic, 15.75, true), {2775, 825, 8250, 5490}});
  m.update = {QStringLiteral("変更"), {2880, 6495, 1710, 495}};
  PlaceNavigation(m, {4935, 6090, 7200, 8355, 9465}, {6495, 6495, 6495, 6495, 6495});
  m.add.place = {3330, 7455, 975, 495};
  // Replaces the shared order altogether: the cells run upwards from Text2, with the buttons
  // between Text6 and Text7 and "閉じる" between Text9 and Text12. A box left out of this list would
  // have no set place in the tab order.
  m.focusOrder = {QStringLiteral("MSFlexGrid1"), QStringLiteral("Text1"),   QStringLiteral("Text2"),
                  QStringLiteral("Text3"),       QStringLiteral("Text4"),   QStringLiteral("Text5"),
                  QStringLiteral("Text6"),       QStringLiteral("cmdadd"),  QStringLiteral("cmdupdate"),
                  QStringLiteral("cmdfirst"),    QStringLiteral("cmdprevious"), QStringLiteral("cmdnext"),
                  QStringLiteral("cmdlast"),     QStringLiteral("Text7"),   QStringLiteral("Text8"),
                  QStringLiteral("Text9"),       QStringLiteral("Command1"), QStringLiteral("Text12"),
                  QStringLiteral("Text13")};
  return m;
}

Member Marrowick() {
  Member m;
  m.program = QStringLiteral("marrowick");
  m.caption = m.program;
  m.layout = records::ClimateTable;
  m.clientWidth = 11355;
  m.clientHeight = 7200;

  const QFont box = Font(kPGothic, 12, true);
  // The closing true on Text2 and Text3 makes them boxes of several lines, whose line breaks
  // Form1::fieldText turns into CR LF.
  m.boxes = {
      {QStringLiteral("Text1"), records::kTermField, {1875, 285, 915, 465}, Font(kPGothic, 20.25)},
      {QStringLiteral("Text2"), records::kClimateField, {195, 1200, 3270, 2115}, box, true},
      {QStringLiteral("Text3"), records::kInfluenceField, {195, 3840, 3285, 2100}, box, true},
  };
  const QFont round = Font(kRoundGothic, 14.25, true);
  m.labels = {
      {QStringLiteral("Label2(1)"), QStringLiteral("二十四節季"), {240, 375, 1605, 405}, round, kHeading},
      {QStringLiteral("Label1(0)"), QStringLiteral("気候鑑別"), {195, 870, 1650, 330}, round, kHeading},
      {QStringLiteral("Label1(1)"), QStringLiteral("中長期の影響"), {225, 3495, 2400, 345}, round, kHeading},
      {QStringLiteral("Label2(0)"), QStringLiteral("二十四節季"), {3660, 300, 795, 495}, Font(kPGothic, 11.25, true),
       kHeading, Qt::AlignHCenter | Qt::AlignBottom},
      {QStringLiteral("Label1(3)"), QStringLiteral("気候鑑別"), {4515, 435, 1650, 375}, round, kHeading},
      {QStringLiteral("Label1(2)"), QStringLiteral("中長期の影響"), {7815, 435, 2400, 375}, round, kHeading},
  };
  m.grid = {3630, 810, 7620, 5490};
  // The three columns take 750 + 2 * 3375 = 7500 of the grid's 7620 twips.
  m.columnWidths = {750, 3375, 3375};

  PlaceThreeFieldButtons(m, QStringLiteral("変更"), QStringLiteral("春分"), QStringLiteral("啓蟄"));
  m.focusOrder = {QStringLiteral("MSFlexGrid1"), QStringLiteral("Text1"),     QStringLiteral("Text2"),
                  QStringLiteral("Text3"),       QStringLiteral("cmdadd"),    QStringLiteral("cmdupdate"),
                  QStringLiteral("cmdfirst"),    QStringLiteral("cmdprevious"), QStringLiteral("cmdnext"),
                  QStringLiteral("cmdlast"),     QStringLiteral("Command1")};
  return m;
}

// Sets all seven buttons, places and captions alike, so a member that wants a different one must
// change it after this call.
void PlaceThreeFieldButtons(Member& m, const QString& update, const QString& first, const QString& last) {
  m.update = {update, {585, 6465, 2595, 495}};
  m.first = {first, {5130, 6480, 855, 495}};
  m.previous = {QStringLiteral("BACK"), {6360, 6480, 855, 495}};
  m.next = {QStringLiteral("NEXT"), {7530, 6480, 855, 495}};
  m.last = {last, {8655, 6480, 885, 495}};
  m.close = {QStringLiteral("閉じる"), {9795, 6480, 1275, 480}};
  // Below the client area: reached only through the focus order.
  m.add = {QStringLiteral("新規"), {1065, 7365, 975, 495}};
}

// Builds the members one after another until the name matches exactly, upper and lower case
// included. A name outside this list, halbrin's among them, gives nullopt. The common start
// dereferences the result directly, so a program using it needs its member listed here.
std::optional<Member> MemberNamed(const QString& program) {
  for (Member (*make)() : {&Drossel, &Venwick, &Pommerel, &Strallow, &Marrowick}) {
    Member m = make();
    if (m.program == program) return m;
  }
  return std::nullopt;
}

}  // namespace listeditor
