#pragma once

// A record file of the differentiation lists in the user's data folder. Each use is
// self-contained: construct (opens, creating the folder and an empty file when missing),
// read or write one record (or read several in turn), let it go (closes). A write is one
// whole-record write under an exclusive file lock held only for that write; a read takes
// a shared lock, so a reader in another process never sees half a record.

#include "records/layouts.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <utility>

namespace records {

// ORRINDEL_DATA_DIR when set, otherwise orrindel/ in the user's data folder
// (~/.local/share/orrindel). Empty when there is no home to put it in.
QString DataFolder();

enum class Status {
  Ok,
  BadRecordNumber,    // outside 1..32767: nothing is read or written
  FolderUnavailable,  // the data folder is missing and cannot be created
  OpenFailed,         // the file can neither be opened nor created
  ReadFailed,
  WriteFailed,        // includes a file that opened for reading only
};

inline constexpr int kMaxRecordNumber = 32767;

class RecordFile {
 public:
  explicit RecordFile(const Layout& layout, const QString& folder = DataFolder());
  ~RecordFile();
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  // Ok once open; otherwise why it is not, and every operation returns the same.
  Status status() const { return status_; }
  const QString& path() const { return path_; }
  const Layout& layout() const { return layout_; }

  // The file length in records, rounded to the nearest whole number (a half to the even
  // neighbour): 225 bytes of a 150-byte layout count 2, 75 bytes count 0. 0 when not open.
  std::int32_t count() const;

  // Record number (from 1) into fields, one text per field of the layout; a record
  // beyond the end of the file reads as empty texts and leaves the file as it is.
  Status read(int number, QStringList& fields) const;

  // The texts into record number, each cut or filled with blanks to its field; writing
  // beyond the end extends the file, the records in between reading empty.
  Status write(int number, const QStringList& fields);

 private:
  Layout layout_;
  QString path_;
  Status status_ = Status::OpenFailed;
  int fd_ = -1;
  bool writable_ = false;
};

// The Japanese message for a failure on the file at path; empty for Ok.
QString ErrorMessage(Status status, const QString& path);

// Shows the message of a failure through the suite's message box; nothing for Ok.
void ReportError(Status status, const QString& path, const QString& title = QString());

// Reports once per user action: the first failure it is given shows its message, later
// ones stay silent until clear(). A handler uses a fresh one for its whole action; a
// timer keeps one and clears it on the user's next action (or once the file reads again),
// so a file that stays unreadable is reported once, never on every tick.
class ErrorReport {
 public:
  explicit ErrorReport(QString title = QString()) : title_(std::move(title)) {}
  // True when status is Ok.
  bool check(Status status, const QString& path);
  void clear() { reported_ = false; }
  bool reported() const { return reported_; }

 private:
  QString title_;
  bool reported_ = false;
};

}  // namespace records
