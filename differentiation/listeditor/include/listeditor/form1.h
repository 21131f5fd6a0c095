#pragma once

// The list editor's window: one record of its member's file in edit boxes, every record in
// a grid, buttons that step from record to record, clear the boxes ("新規") and write
// them back ("変更"). Each click opens the file, reads or writes what it needs and closes
// it again, and writes only the record it changes, so a second editor on the same file,
// or grellion2 reading it, sees each write at once and loses nothing.

#include "listeditor/member.h"

#include "records/recordfile.h"

#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTableWidget>
#include <QWidget>

#include <cstdint>
#include <vector>

namespace listeditor {

class Form1 : public QWidget {
  Q_OBJECT
 public:
  explicit Form1(Member member, QWidget* parent = nullptr);

  // Creates, loads and shows the window of a program's member.
  static Form1* Open(Member member);

  // Counts the file (creating it when missing), shows record 1 and fills the grid.
  void Form_Load();
  // Reads record n into the boxes, as stored, trailing blanks included.
  void ShowRecord(std::int16_t n);
  // Sets up the grid and fills it with every record (the member's fixed number of rows,
  // or as many as the file holds).
  void FillGrid();

  void cmdfirst_Click();
  void cmdprevious_Click();
  void cmdnext_Click();
  void cmdlast_Click();
  void cmdadd_Click();
  void cmdupdate_Click();
  void Command1_Click();

  const Member& member() const { return member_; }
  // The text of the box of a field, as the file takes it (line breaks as CR LF).
  QString fieldText(int field) const;
  void setFieldText(int field, const QString& text);
  QWidget* box(int field) const { return boxes_[static_cast<std::size_t>(field)]; }
  // A control by its name ("Text13", "Label1(8)", "cmdnext").
  QWidget* control(const QString& name) const;

  std::int16_t CurrentRecord = 0;
  std::int32_t RecordCount = 0;

  QTableWidget* MSFlexGrid1 = nullptr;
  QPushButton* cmdupdate = nullptr;
  QPushButton* cmdfirst = nullptr;
  QPushButton* cmdprevious = nullptr;
  QPushButton* cmdnext = nullptr;
  QPushButton* cmdlast = nullptr;
  QPushButton* Command1 = nullptr;
  QPushButton* cmdadd = nullptr;

 private:
  void build();
  QPushButton* makeButton(const QString& name, const ButtonSpec& spec);
  // The number of records the buttons and the grid work with.
  std::int32_t records() const;
  void countRecords();
  void goTo(std::int16_t n);
  void refuse(const QString& message);
  // After "新規" in a member of fixed records: asks before the boxes replace a stored
  // record that holds text. True to go ahead.
  bool mayReplace(std::int16_t n);

  Member member_;
  std::vector<QWidget*> boxes_;
  // One report a click: a click opens the file several times, but shows one message.
  records::ErrorReport report_;
  // Set by "新規" until the next record is shown: the boxes hold a new record.
  bool adding_ = false;
};

}  // namespace listeditor
