/*
 * Turns a Member description into a working window and runs its buttons against the record file.
 * The constructor builds the widgets, and Form_Load then counts or opens the file, shows record 1
 * and fills the grid, so it must run once before any click. The stepping buttons work out a record
 * number, which goTo stores in CurrentRecord and ShowRecord reads into the boxes. An update goes
 * the other way, from boxes to file, and then reads everything back. The clicks share
 * CurrentRecord, RecordCount and adding_, which tells an update whether the boxes hold a new
 * record.
 */
#include "listeditor/form1.h"

#include "listeditor/navigation.h"

#include "platform/app.h"
#include "platform/controls.h"
#include "platform/desktop.h"
#include "platform/look.h"
#include "platform/messages.h"
#include "platform/multilinebox.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <algorithm>

namespace listeditor {

namespace {

const QColor kFace = platform::VbColor(platform::kButtonFace);

QWidget* MakeBox(QWidget* parent, const BoxSpec& spec) {
  const Place& p = spec.place;
  QWidget* box;
  if (spec.multiLine) {
    auto* edit = platform::MakeMultiLineBox(parent, spec.name, p.left, p.top, p.width, p.height, spec.font);
    // Without this the tab key would type a tab into the text instead of passing the focus on.
    edit->setTabChangesFocus(true);
    box = edit;
  } else {
    box = platform::MakeTextBox(parent, spec.name, p.left, p.top, p.width, p.height, spec.font);
  }
  // Disabling stops only the user: setFieldText still fills the box and fieldText still reads it,
  // so an update writes its field back with the others.
  box->setEnabled(!spec.disabled);
  return box;
}

}  // namespace

// The program's name is taken from member_, not from the parameter, which has been moved from by
// then; member_ is declared before report_ and so is ready first.
Form1::Form1(Member member, QWidget* parent)
    : QWidget(parent), member_(std::move(member)), report_(member_.program) {
  setObjectName(QStringLiteral("Form1"));
  build();
}

// The window deletes itself when it is closed, so the caller must not delete the returned pointer
// nor keep it beyond that. Loading comes before showing, so the window appears already filled.
Form1* Form1::Open(Member member) {
  auto* form = new Form1(std::move(member));
  form->setAttribute(Qt::WA_DeleteOnClose);
  form->Form_Load();
  platform::ShowStartWindow(form);
  return form;
}

void Form1::build() {
  setWindowTitle(member_.caption);
  // CustomizeWindowHint drops the default decorations, leaving just those named here: a title, a
  // system menu and a close button, with no minimise or maximise button.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  platform::FixAndCentre(this, member_.clientWidth, member_.clientHeight);
  platform::SetBackColor(this, kFace);

  for (const LabelSpec& l : member_.labels) {
    platform::Label* label = platform::MakeLabel(this, l.name, l.caption, l.place.left, l.place.top, l.place.width,
                                                 l.place.height, l.font, kFace, l.colour, l.align);
    label->setWordWrap(true);
    // A caption in the IPA face may need more room than its place gives.
    platform::FitWrappedCaption(label, static_cast<int>(label->alignment()) | Qt::TextWordWrap);
  }
  // boxes_ is indexed by field number, whatever the order of the specs. Each field of the layout
  // needs its own BoxSpec, because fieldText and setFieldText use the slot without a null check.
  boxes_.assign(static_cast<std::size_t>(member_.layout.fieldCount), nullptr);
  for (const BoxSpec& b : member_.boxes) boxes_[static_cast<std::size_t>(b.field)] = MakeBox(this, b);

  MSFlexGrid1 = new QTableWidget(this);
  MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
  MSFlexGrid1->setFont(Font("ＭＳ Ｐゴシック", 9));
  // White cells, whatever the window's own colour.
  QPalette cells = MSFlexGrid1->palette();
  cells.setColor(QPalette::Base, Qt::white);
  MSFlexGrid1->setPalette(cells);
  MSFlexGrid1->horizontalHeader()->hide();
  MSFlexGrid1->verticalHeader()->hide();
  MSFlexGrid1->verticalHeader()->setDefaultSectionSize(platform::Twips(240));
  MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  MSFlexGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
  MSFlexGrid1->setWordWrap(false);
  MSFlexGrid1->setTextElideMode(Qt::ElideNone);
  MSFlexGrid1->setColumnCount(static_cast<int>(member_.columnWidths.size()));
  platform::PlaceTwips(MSFlexGrid1, member_.grid.left, member_.grid.top, member_.grid.width, member_.grid.height);

  cmdupdate = makeButton(QStringLiteral("cmdupdate"), member_.update);
  cmdfirst = makeButton(QStringLiteral("cmdfirst"), member_.first);
  cmdprevious = makeButton(QStringLiteral("cmdprevious"), member_.previous);
  cmdnext = makeButton(QStringLiteral("cmdnext"), member_.next);
  cmdlast = makeButton(QStringLiteral("cmdlast"), member_.last);
  Command1 = makeButton(QStringLiteral("Command1"), member_.close);
  cmdadd = makeButton(QStringLiteral("cmdadd"), member_.add);
  connect(cmdupdate, &QPushButton::clicked, this, &Form1::cmdupdate_Click);
  connect(cmdfirst, &QPushButton::clicked, this, &Form1::cmdfirst_Click);
  connect(cmdprevious, &QPushButton::clicked, this, &Form1::cmdprevious_Click);
  connect(cmdnext, &QPushButton::clicked, this, &Form1::cmdnext_Click);
  connect(cmdlast, &QPushButton::clicked, this, &Form1::cmdlast_Click);
  connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
  connect(cmdadd, &QPushButton::clicked, this, &Form1::cmdadd_Click);

  // Links the named controls pairwise in tab order and gives the first one the focus. It has to
  // come after all controls are made, since they are looked up by name; a name that matches none
  // is skipped and its neighbours are linked directly.
  QWidget* previous = nullptr;
  for (const QString& name : member_.focusOrder) {
    QWidget* next = control(name);
    if (!next) continue;
    if (previous) {
      setTabOrder(previous, next);
    } else {
      next->setFocus();
    }
    previous = next;
  }
}

QPushButton* Form1::makeButton(const QString& name, const ButtonSpec& spec) {
  const Place& p = spec.place;
  return platform::MakeButton(this, name, spec.caption, p.left, p.top, p.width, p.height, font(), kFace);
}

QWidget* Form1::control(const QString& name) const { return findChild<QWidget*>(name); }

QString Form1::fieldText(int field) const {
  const QWidget* b = box(field);
  if (const auto* line = qobject_cast<const QLineEdit*>(b)) return line->text();
  // A line break of a several-line box is stored as the desktop's text files keep it.
  QString text = qobject_cast<const QPlainTextEdit*>(b)->toPlainText();
  return text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

void Form1::setFieldText(int field, const QString& text) {
  QWidget* b = box(field);
  if (auto* line = qobject_cast<QLineEdit*>(b)) {
    line->setText(text);
  } else {
    qobject_cast<QPlainTextEdit*>(b)->setPlainText(text);
  }
}

std::int32_t Form1::records() const { return member_.fixedRecordCount > 0 ? member_.fixedRecordCount : RecordCount; }

// When the file cannot be opened, RecordCount keeps its earlier value.
void Form1::countRecords() {
  const records::RecordFile file(member_.layout);
  if (report_.check(file.status(), file.path())) RecordCount = file.count();
}

// The count must precede FillGrid, which takes its number of rows from it. A counted file without
// records leaves the boxes blank but still ends with CurrentRecord at 1, the record that a first
// update is to write.
void Form1::Form_Load() {
  report_.clear();
  if (member_.fixedRecordCount > 0) {
    // Opening creates a missing file; a fixed table is not counted.
    const records::RecordFile file(member_.layout);
    report_.check(file.status(), file.path());
    ShowRecord(1);
  } else {
    countRecords();
    if (RecordCount > 0) ShowRecord(1);
  }
  FillGrid();
  CurrentRecord = 1;
}

// Leaves CurrentRecord alone; goTo sets both. Whatever the read gives, the state set by "新規" ends
// here.
void Form1::ShowRecord(std::int16_t n) {
  adding_ = false;
  const records::RecordFile file(member_.layout);
  QStringList fields;
  // A record that cannot be read shows empty boxes rather than another record's texts.
  if (!report_.check(file.read(n, fields), file.path())) fields = QStringList(member_.layout.fieldCount, QString());
  for (int f = 0; f < member_.layout.fieldCount; ++f) setFieldText(f, fields.value(f));
}

void Form1::FillGrid() {
  // Rows stop at the highest record number the buttons can reach: 40000 records give 32767 rows.
  const int rows = std::min<std::int32_t>(records(), kTopRecordNumber);
  const int columns = static_cast<int>(member_.columnWidths.size());
  // Old texts go first, so that rows not reached after a failed read below stay blank instead of
  // showing stale records.
  MSFlexGrid1->clearContents();
  MSFlexGrid1->setColumnCount(columns);
  MSFlexGrid1->setRowCount(rows);
  for (int c = 0; c < columns; ++c)
    MSFlexGrid1->setColumnWidth(c, platform::Twips(member_.columnWidths[static_cast<std::size_t>(c)]));

  const records::RecordFile file(member_.layout);
  if (!report_.check(file.status(), file.path())) return;
  QStringList fields;
  for (int i = 0; i < rows; ++i) {
    // Row i shows record i + 1, as records count from 1. The first failure ends the filling.
    if (!report_.check(file.read(i + 1, fields), file.path())) return;
    for (int c = 0; c < columns; ++c) MSFlexGrid1->setItem(i, c, new QTableWidgetItem(fields.value(c)));
  }
}

void Form1::goTo(std::int16_t n) {
  CurrentRecord = n;
  ShowRecord(n);
}

void Form1::refuse(const QString& message) {
  platform::Beep();
  platform::ShowPlainMessage(message, member_.program);
}

void Form1::cmdfirst_Click() {
  report_.clear();
  goTo(1);
}

// For a counted member this relies on the count taken at loading or after the latest update; the
// file is not counted again here.
void Form1::cmdlast_Click() {
  report_.clear();
  goTo(member_.fixedRecordCount > 0 ? static_cast<std::int16_t>(member_.fixedRecordCount) : LastRecord(RecordCount));
}

void Form1::cmdprevious_Click() {
  report_.clear();
  const Step step = Previous(CurrentRecord);
  // A refusal shows no record, so the boxes keep what was typed and a new record begun with "新規"
  // stays begun.
  if (step.refusal != Refusal::None) return refuse(RefusalMessage(step.refusal));
  goTo(step.record);
}

void Form1::cmdnext_Click() {
  report_.clear();
  const std::int16_t last =
      member_.fixedRecordCount > 0 ? static_cast<std::int16_t>(member_.fixedRecordCount) : LastRecord(RecordCount);
  // With 23 fixed records, 22 steps to 23 and 23 is refused, however many records the file really
  // holds.
  const Step step = Next(CurrentRecord, last);
  if (step.refusal != Refusal::None) return refuse(RefusalMessage(step.refusal));
  goTo(step.record);
}

// Touches neither the file nor CurrentRecord. Stepping to another record afterwards gives up the
// new one, because ShowRecord overwrites the boxes and clears adding_.
void Form1::cmdadd_Click() {
  for (int f = 0; f < member_.layout.fieldCount; ++f) setFieldText(f, QString());
  adding_ = true;
}

// A failed read answers false, so nothing is written over a record whose content is unknown.
// Stored fields are padded with blanks, hence the trimming: a record of blanks alone counts as
// empty and raises no question.
bool Form1::mayReplace(std::int16_t n) {
  const records::RecordFile file(member_.layout);
  QStringList stored;
  if (!report_.check(file.read(n, stored), file.path())) return false;
  const bool holdsText = std::any_of(stored.begin(), stored.end(), [](const QString& t) { return !t.trimmed().isEmpty(); });
  return !holdsText ||
         platform::AskQuestion(QStringLiteral("レコード %1 を新規の内容で置き換えますか？").arg(n), member_.program);
}

void Form1::cmdupdate_Click() {
  report_.clear();
  QStringList fields;
  for (int f = 0; f < member_.layout.fieldCount; ++f) fields << fieldText(f);

  // Kept in 32 bits because WriteTarget may give 32768, which does not fit CurrentRecord. The
  // narrowing further down is reached only after the write has succeeded.
  std::int32_t target = CurrentRecord;
  if (member_.fixedRecordCount > 0) {
    // A fixed table cannot grow, so a new record lands on the one last shown and the user is asked
    // first. Counted members append instead and need no question.
    if (adding_ && !mayReplace(CurrentRecord)) return;
  }
  {
    // The inner block closes the file before countRecords, ShowRecord and FillGrid open it again.
    records::RecordFile file(member_.layout);
    if (!report_.check(file.status(), file.path())) return;
    // Counted just before the write, so that a file another editor has lengthened
    // meanwhile gets its new record after that editor's.
    if (member_.fixedRecordCount == 0) target = WriteTarget(CurrentRecord, file.count(), adding_);
    // A failed write keeps the boxes as typed, so nothing typed is lost.
    if (!report_.check(file.write(target, fields), file.path())) return;
  }
  CurrentRecord = static_cast<std::int16_t>(target);
  if (member_.fixedRecordCount == 0) countRecords();
  // Reads the record back so that the boxes show its stored form: "23" typed into halbrin's
  // four-character first field returns as "23" and two blanks. This also ends the "新規" state.
  ShowRecord(CurrentRecord);
  FillGrid();
}

void Form1::Command1_Click() {
  platform::EndProgram();
  // Closing also disposes of a window made by Open, through WA_DeleteOnClose, so it stays the last
  // step.
  close();
}

}  // namespace listeditor
