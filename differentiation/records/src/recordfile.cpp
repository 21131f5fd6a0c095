/*
 * Keeps each table in one file of fixed-length records and turns record numbers into byte offsets.
 * The constructor makes the folder, opens the file and settles a status; read and write return
 * that status at once unless it is Ok, so a failed open never reaches the descriptor. Texts pass
 * through EncodeRecord on the way out and DecodeRecord on the way in, with a file lock held around
 * the transfer. Failures travel as Status values, which ErrorMessage words for the user and
 * ErrorReport shows once.
 */
#include "records/recordfile.h"

#include "records/fieldtext.h"

#include "platform/basic.h"
#include "platform/messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <limits>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace records {

namespace {

bool ValidNumber(int number) { return number >= 1 && number <= kMaxRecordNumber; }

// O_NONBLOCK keeps a read-only open from waiting for a writer when a FIFO stands at the path; the
// constructor then turns away whatever is not a regular file.
int OpenFile(const QByteArray& path, int flags) {
  int fd;
  do {
    fd = ::open(path.constData(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

// A whole-file lock for the life of the object. Where the file system has no locks the
// access goes ahead unlocked: one pwrite of a record still lands whole.
class FileLock {
 public:
  FileLock(int fd, int operation) : fd_(fd) {
    int result;
    do {
      result = ::flock(fd_, operation);
    } while (result < 0 && errno == EINTR);
    locked_ = result == 0;
  }
  ~FileLock() {
    if (locked_) ::flock(fd_, LOCK_UN);
  }
  // A copy would unlock the descriptor in its destructor while the first object still relied on
  // the lock.
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

 private:
  int fd_;
  bool locked_ = false;
};

}  // namespace

// A relative folder from the environment is resolved against the current directory. An empty
// result means no folder is known, which RecordFile turns into FolderUnavailable.
QString DataFolder() {
  const QString chosen = qEnvironmentVariable("ORRINDEL_DATA_DIR");
  if (!chosen.isEmpty()) return QDir(chosen).absolutePath();
  const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  if (data.isEmpty()) return QString();
  return QDir(data).filePath(QStringLiteral("orrindel"));
}

RecordFile::RecordFile(const Layout& layout, const QString& folder) : layout_(layout) {
  const QString fileName = QString::fromUtf8(layout_.fileName.data(), static_cast<qsizetype>(layout_.fileName.size()));
  // Set before the first early return, so that path() can name the file in a message even when
  // opening fails.
  path_ = folder.isEmpty() ? fileName : QDir(folder).filePath(fileName);
  if (folder.isEmpty() || !QDir().mkpath(folder)) {
    status_ = Status::FolderUnavailable;
    return;
  }
  const QByteArray name = QFile::encodeName(path_);
  fd_ = OpenFile(name, O_RDWR | O_CREAT);
  // Taken before the read-only fallback, so a descriptor from the fallback never counts as
  // writable.
  writable_ = fd_ >= 0;
  if (fd_ < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) {
    // A file the user may only read still serves the readers.
    fd_ = OpenFile(name, O_RDONLY);
  }
  struct stat info {};
  if (fd_ >= 0 && (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode))) {
    ::close(fd_);
    fd_ = -1;
  }
  status_ = fd_ >= 0 ? Status::Ok : Status::OpenFailed;
}

RecordFile::~RecordFile() {
  if (fd_ >= 0) ::close(fd_);
}

// Divides as floating point, so a partial record is rounded, not dropped: 76 bytes of 150-byte
// records count as 1. With no descriptor the count is 0.
std::int32_t RecordFile::count() const {
  struct stat info {};
  if (fd_ < 0 || ::fstat(fd_, &info) != 0) return 0;
  return platform::ToInt32(static_cast<double>(info.st_size) / layout_.recordLength)
      .value_or(std::numeric_limits<std::int32_t>::max());
}

Status RecordFile::read(int number, QStringList& fields) const {
  if (status_ != Status::Ok) return status_;
  if (!ValidNumber(number)) return Status::BadRecordNumber;
  // Numbers start at 1: record 2 of a 150-byte layout begins at byte 150.
  const off_t offset = static_cast<off_t>(number - 1) * layout_.recordLength;
  QByteArray bytes(layout_.recordLength, '\0');
  qsizetype got = 0;
  {
    FileLock lock(fd_, LOCK_SH);
    while (got < bytes.size()) {
      const ssize_t n = ::pread(fd_, bytes.data() + got, static_cast<size_t>(bytes.size() - got), offset + got);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return Status::ReadFailed;
      if (n == 0) break;  // the end of the file: the rest stays 0x00 and reads empty
      got += n;
    }
  }
  // Reached only after a good read, so on any failure the caller's list keeps what it held.
  fields = DecodeRecord(layout_, bytes);
  return Status::Ok;
}

Status RecordFile::write(int number, const QStringList& fields) {
  if (status_ != Status::Ok) return status_;
  if (!ValidNumber(number)) return Status::BadRecordNumber;
  if (!writable_) return Status::WriteFailed;
  const off_t offset = static_cast<off_t>(number - 1) * layout_.recordLength;
  const QByteArray bytes = EncodeRecord(layout_, fields);
  // Held until return, so that the size taken next still holds for other lock users when a failed
  // write is cut back.
  FileLock lock(fd_, LOCK_EX);
  struct stat before {};
  if (::fstat(fd_, &before) != 0) return Status::WriteFailed;
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::pwrite(fd_, bytes.constData() + done, static_cast<size_t>(bytes.size() - done), offset + done);
    if (n < 0 && errno == EINTR) continue;
    // Zero counts as failure too; going on would repeat the same call without end.
    if (n <= 0) {
      // A full disk or a size limit can stop a record part-way. What it added beyond the
      // file's end goes again, so that no piece of a record is counted or written after.
      struct stat after {};
      if (::fstat(fd_, &after) == 0 && after.st_size > before.st_size) {
        while (::ftruncate(fd_, before.st_size) != 0 && errno == EINTR) {
        }
      }
      return Status::WriteFailed;
    }
    done += n;
  }
  return Status::Ok;
}

QString ErrorMessage(Status status, const QString& path) {
  const QString shown = QDir::toNativeSeparators(path);
  switch (status) {
    case Status::Ok:
      return QString();
    case Status::BadRecordNumber:
      return QStringLiteral("レコード番号は 1 から %1 までです。").arg(kMaxRecordNumber);
    case Status::FolderUnavailable:
      return QStringLiteral("記録ファイルのフォルダー「%1」を作成できません。")
          .arg(QDir::toNativeSeparators(QFileInfo(path).path()));
    case Status::OpenFailed:
      return QStringLiteral("記録ファイル「%1」を開けません。").arg(shown);
    case Status::ReadFailed:
      return QStringLiteral("記録ファイル「%1」を読み込めません。").arg(shown);
    case Status::WriteFailed:
      return QStringLiteral("記録ファイル「%1」に書き込めません。").arg(shown);
  }
  return QString();
}

void ReportError(Status status, const QString& path, const QString& title) {
  if (status != Status::Ok) platform::ShowMessage(ErrorMessage(status, path), title);
}

// A success returns true but does not rearm the report: after one failure, later ones stay silent
// until clear().
bool ErrorReport::check(Status status, const QString& path) {
  if (status == Status::Ok) return true;
  if (!reported_) {
    reported_ = true;
    ReportError(status, path, title_);
  }
  return false;
}

}  // namespace records
