/*
 * Exercises RecordFile against real files in a temporary folder: creation, exact bytes on disk,
 * counting, gaps, refused numbers, missing permissions, a full disk and two processes writing at
 * once. Failures are provoked through the kernel, by dropping capabilities or lowering the
 * file-size limit, and guard objects undo this at the end of their scope. Many tests open a new
 * RecordFile for each access, so that what is checked comes from the file and not from an object's
 * state. The remaining tests cover the wording and the once-only showing of errors, and the choice
 * of data folder.
 */
#include "records/recordfile.h"

#include "recordwriter.h"

#include "testsupport/testsupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace records {
namespace {

QStringList Texts(std::initializer_list<QString> texts) { return QStringList(texts); }

// Serves two ways: as input it writes a record of blanks, and as an expected value it matches a
// record that was never written, whose 0x00 bytes read as empty texts.
QStringList Empty(const Layout& layout) { return QStringList(layout.fieldCount, QString()); }

// A file that cannot be opened looks the same as an empty one, so a size check must come with it
// where the difference matters.
QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ReadWrite creates a missing file, so a length can be set before any RecordFile has opened it. A
// failed ASSERT leaves only this helper, not the calling test.
void Resize(const QString& path, qint64 size) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  ASSERT_TRUE(file.resize(size));
}

// Root passes every permission check; for the life of this object the calling thread
// loses that override, so a folder or file without write permission is read-only for it.
class WithoutPermissionOverride {
 public:
  WithoutPermissionOverride() {
    if (::syscall(SYS_capget, &header_, saved_) != 0) return;
    // Works on a copy, so that saved_ keeps the sets to restore. Version 3 of the interface takes
    // two structs, the first for capabilities 0 to 31, where both of these lie.
    __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
    // Only the effective set is lowered. The permitted set keeps the bits, and that lets the
    // destructor raise them again.
    lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    changed_ = ::syscall(SYS_capset, &header_, lowered) == 0;
  }
  ~WithoutPermissionOverride() {
    if (changed_) ::syscall(SYS_capset, &header_, saved_);
  }

 private:
  // Process id 0 means the calling thread.
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved_[2]{};
  bool changed_ = false;
};

// A file-size limit for the process, as a disk that fills at that size: a write stops there
// and the next one fails (the signal the limit sends is ignored meanwhile).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    // Comes before the limit, because SIGXFSZ ends the process by default. The destructor goes the
    // other way round and lifts the limit before it restores the handler.
    previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    set_ = ::getrlimit(RLIMIT_FSIZE, &previous_) == 0;
    rlimit limited = previous_;
    // Only the soft limit moves. An unprivileged process may raise it again up to the hard limit,
    // but could not raise a lowered hard limit.
    limited.rlim_cur = bytes;
    set_ = set_ && ::setrlimit(RLIMIT_FSIZE, &limited) == 0;
  }
  ~FileSizeLimit() {
    if (set_) ::setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousSignal_);
  }
  bool set() const { return set_; }

 private:
  rlimit previous_{};
  void (*previousSignal_)(int) = nullptr;
  bool set_ = false;
};

// Each test gets a new temporary folder, removed with the fixture, so files of the same layout
// never meet between tests.
class RecordFileTest : public ::testing::Test {
 protected:
  QString folder() const { return dir_.path(); }
  QString pathOf(const Layout& layout) const {
    return QDir(folder()).filePath(QString::fromUtf8(layout.fileName.data(), static_cast<qsizetype>(layout.fileName.size())));
  }

  QTemporaryDir dir_;
};

TEST_F(RecordFileTest, OpeningCreatesTheFolderAndAnEmptyFileUnderItsJapaneseName) {
  // Neither level exists yet, so the constructor has to make both.
  const QString nested = QDir(folder()).filePath("a/b");
  RecordFile file(ProneDiseaseTable, nested);
  ASSERT_EQ(file.status(), Status::Ok);
  EXPECT_EQ(file.count(), 0);
  // The name on disk is the UTF-8 spelling.
  const std::filesystem::path onDisk = std::filesystem::path(QFile::encodeName(nested).toStdString()) / "罹りやすい疾患.rnd";
  EXPECT_TRUE(std::filesystem::exists(onDisk));
  EXPECT_EQ(std::filesystem::file_size(onDisk), 0u);
}

TEST_F(RecordFileTest, WrittenTextsReadBackAsStoredAndStandByteForByteOnDisk) {
  {
    RecordFile file(EightWindTable, folder());
    // The third text is nine double-byte characters, 18 bytes for a 14-byte cell, so seven are
    // kept. The eight cells without a text are filled with blanks.
    QStringList fields = Texts({u"春分"_qs, u"実風"_qs, u"朝晩虚風昼実風です"_qs});
    ASSERT_EQ(file.write(1, fields), Status::Ok);
    ASSERT_EQ(file.write(2, Texts({u"清明"_qs})), Status::Ok);
  }
  const QByteArray bytes = FileBytes(pathOf(EightWindTable));
  ASSERT_EQ(bytes.size(), 300);
  EXPECT_EQ(bytes.left(10), QByteArray("\x8F\x74\x95\xAA      "));
  EXPECT_EQ(bytes.mid(10, 14), QByteArray("\x8E\xC0\x95\x97          "));
  EXPECT_EQ(bytes.mid(150, 10), QByteArray("\x90\xB4\x96\xBE      "));

  QStringList read;
  ASSERT_EQ(RecordFile(EightWindTable, folder()).read(1, read), Status::Ok);
  ASSERT_EQ(read.size(), 11);
  EXPECT_EQ(read[kTermField], u"春分      "_qs);
  EXPECT_EQ(read[1], u"実風          "_qs);
  EXPECT_EQ(read[2], u"朝晩虚風昼実風"_qs);
  // This cell had no text but its record was written, so it reads as 14 blanks; a record never
  // written would read as an empty text.
  EXPECT_EQ(read[3], QString(14, u' '));
}

TEST_F(RecordFileTest, FilesGrowByWholeRecords) {
  // The first write goes straight to record 24, at byte 23 * 150 = 3450, and leaves a file of 3600
  // bytes. The count follows the length, not the number of records written.
  ASSERT_EQ(RecordFile(EightWindTable, folder()).write(24, Empty(EightWindTable)), Status::Ok);
  ASSERT_EQ(RecordFile(OverallTable, folder()).write(23, Empty(OverallTable)), Status::Ok);
  EXPECT_EQ(QFileInfo(pathOf(EightWindTable)).size(), 24 * 150);
  EXPECT_EQ(QFileInfo(pathOf(OverallTable)).size(), 23 * 654);
  EXPECT_EQ(RecordFile(EightWindTable, folder()).count(), 24);
  EXPECT_EQ(RecordFile(OverallTable, folder()).count(), 23);
}

// 75 bytes are 0.5 records and count as 0, 225 are 1.5 and count as 2, 375 are 2.5 and also count
// as 2, 525 are 3.5 and count as 4.
TEST_F(RecordFileTest, CountRoundsTheLengthToTheNearestRecordHalvesToEven) {
  const struct {
    qint64 bytes;
    int records;
  } cases[] = {{0, 0}, {74, 0}, {75, 0}, {76, 1}, {150, 1}, {225, 2}, {375, 2}, {525, 4}, {3600, 24}};
  for (const auto& c : cases) {
    Resize(pathOf(EightWindTable), c.bytes);
    EXPECT_EQ(RecordFile(EightWindTable, folder()).count(), c.records) << c.bytes << " bytes";
  }
}

TEST_F(RecordFileTest, ReadingBeyondTheEndIsEmptyAndWritingThereExtendsTheFile) {
  {
    RecordFile file(EightWindTable, folder());
    for (int n = 1; n <= 10; ++n) ASSERT_EQ(file.write(n, Texts({QStringLiteral("t%1").arg(n)})), Status::Ok);
  }
  const QByteArray before = FileBytes(pathOf(EightWindTable));

  // Starts with a stale entry to show that a successful read replaces the list even when there is
  // nothing in the file at that place.
  QStringList read{u"stale"_qs};
  ASSERT_EQ(RecordFile(EightWindTable, folder()).read(24, read), Status::Ok);
  EXPECT_EQ(read, Empty(EightWindTable));
  EXPECT_EQ(FileBytes(pathOf(EightWindTable)), before);

  RecordFile file(EightWindTable, folder());
  ASSERT_EQ(file.write(24, Texts({u"啓蟄"_qs})), Status::Ok);
  EXPECT_EQ(file.count(), 24);
  // Writing record 24 after record 10 leaves a hole, which the file system reads as 0x00, so
  // records 11 to 23 come back empty and not as blanks.
  for (int n = 11; n <= 23; ++n) {
    ASSERT_EQ(file.read(n, read), Status::Ok);
    EXPECT_EQ(read, Empty(EightWindTable)) << "record " << n;
  }
  ASSERT_EQ(file.read(24, read), Status::Ok);
  EXPECT_EQ(read[kTermField], u"啓蟄      "_qs);
  // 1500 bytes are the ten records written first.
  EXPECT_EQ(FileBytes(pathOf(EightWindTable)).left(1500), before);
}

TEST_F(RecordFileTest, RecordNumbersOutsideTheSixteenBitRangeAreRefused) {
  RecordFile file(OverallTable, folder());
  for (int number : {0, -1, -32768, 32768, 70000}) {
    QStringList read{u"kept"_qs};
    EXPECT_EQ(file.write(number, Texts({u"x"_qs})), Status::BadRecordNumber) << number;
    EXPECT_EQ(file.read(number, read), Status::BadRecordNumber) << number;
    // A refused read must leave the caller's list alone.
    EXPECT_EQ(read, QStringList{u"kept"_qs});
  }
  // Opening created the file, but the refused writes added nothing to it.
  EXPECT_EQ(QFileInfo(pathOf(OverallTable)).size(), 0);
  QStringList read;
  // The highest number is still valid; it lies beyond the end, so the read succeeds with empty
  // texts.
  EXPECT_EQ(file.read(kMaxRecordNumber, read), Status::Ok);
  EXPECT_EQ(read, Empty(OverallTable));
}

TEST_F(RecordFileTest, AReadOnlyFolderIsReportedOnceAndNothingIsWrittenElsewhere) {
  const QString locked = QDir(folder()).filePath("locked");
  ASSERT_TRUE(QDir().mkpath(locked));
  // Read and execute let the folder be listed and entered, but no file can be created in it.
  ASSERT_TRUE(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
  // Gives write permission back however the test ends, so that the temporary folder can be cleared
  // away.
  const auto unlock = qScopeGuard([&] { QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); });
  testsupport::Recorders recorders;
  {
    WithoutPermissionOverride unprivileged;
    // Proves that the permission change bites for this thread; otherwise the checks below would
    // mean nothing.
    ASSERT_FALSE(QFile(QDir(locked).filePath("probe")).open(QIODevice::WriteOnly)) << "the fixture is not read-only";

    // One user action: a write, then the count and the read that show the result.
    ErrorReport report;
    RecordFile file(EightWindTable, locked);
    // Creating the file is denied, and the read-only retry has no O_CREAT, so it finds no file and
    // the open fails as a whole.
    EXPECT_EQ(file.status(), Status::OpenFailed);
    EXPECT_FALSE(report.check(file.write(1, Texts({u"春分"_qs})), file.path()));
    EXPECT_EQ(file.count(), 0);
    QStringList read;
    EXPECT_FALSE(report.check(file.read(1, read), file.path()));
    EXPECT_TRUE(read.isEmpty());
  }
  // The write and the read both failed through one ErrorReport, so only the first gave a message.
  ASSERT_EQ(recorders.messages.messages.size(), 1);
  EXPECT_EQ(recorders.messages.messages[0], QStringLiteral("記録ファイル「%1」を開けません。").arg(QDir(locked).filePath("drossel.rnd")));
  EXPECT_TRUE(QDir(locked).isEmpty());
  EXPECT_EQ(QDir(folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{u"locked"_qs});
}

TEST_F(RecordFileTest, AReadOnlyFileStillReadsButRefusesWrites) {
  ASSERT_EQ(RecordFile(ClimateTable, folder()).write(1, Texts({u"春分"_qs, u"暖"_qs})), Status::Ok);
  const QByteArray before = FileBytes(pathOf(ClimateTable));
  ASSERT_TRUE(QFile::setPermissions(pathOf(ClimateTable), QFile::ReadOwner));
  {
    WithoutPermissionOverride unprivileged;
    RecordFile file(ClimateTable, folder());
    ASSERT_EQ(file.status(), Status::Ok);
    QStringList read;
    ASSERT_EQ(file.read(1, read), Status::Ok);
    // 暖 takes 2 of the field's 300 bytes, which leaves 298 blanks.
    EXPECT_EQ(read[kClimateField], u"暖"_qs + QString(298, u' '));
    // The status is Ok, since reading works; the refusal comes from the missing write access.
    EXPECT_EQ(file.write(1, Texts({u"x"_qs})), Status::WriteFailed);
  }
  EXPECT_EQ(FileBytes(pathOf(ClimateTable)), before);
}

// A disk that fills part-way through a record added at the end leaves the file as it was:
// no piece of the record is counted or read as one, and the next record added lands whole
// in its place. A record rewritten within the file needs no room and is written.
TEST_F(RecordFileTest, ARecordThatDoesNotFitLeavesTheFileAsItWas) {
  constexpr qint64 kFive = 5 * 654;
  const auto record = [](int n) {
    // The long third text takes 400 bytes, so the record has content well into its last field.
    return Texts({QString::number(n), u"春分%1"_qs.arg(n), QString(200, QChar(u'気'))});
  };
  {
    RecordFile file(OverallTable, folder());
    for (int n = 1; n <= 5; ++n) ASSERT_EQ(file.write(n, record(n)), Status::Ok);
  }
  const QByteArray before = FileBytes(pathOf(OverallTable));
  ASSERT_EQ(before.size(), kFive);

  // The limit falls at three places in the sixth record: inside its second field, inside its
  // third, and one byte before its end.
  for (const int fits : {34, 400, 653}) {
    SCOPED_TRACE(fits);
    RecordFile file(OverallTable, folder());
    {
      FileSizeLimit limit(kFive + fits);
      ASSERT_TRUE(limit.set());
      EXPECT_EQ(file.write(6, record(6)), Status::WriteFailed);
      // Record 9 starts at byte 8 * 654 = 5232, above every limit used here, so nothing of it is
      // written and there is nothing to cut off.
      EXPECT_EQ(file.write(9, record(9)), Status::WriteFailed) << "beyond the end, past a gap";
    }
    // A leftover piece would show here: 3270 + 653 bytes are 5.998 records and would count as 6.
    EXPECT_EQ(file.count(), 5);
    EXPECT_EQ(FileBytes(pathOf(OverallTable)), before);
    for (int n = 1; n <= 5; ++n) {
      QStringList read;
      ASSERT_EQ(file.read(n, read), Status::Ok);
      EXPECT_EQ(read[0].trimmed(), QString::number(n));
    }
  }

  RecordFile file(OverallTable, folder());
  {
    // The limit equals the present length. Record 5 ends exactly there, so rewriting it stays
    // within the limit.
    FileSizeLimit limit(kFive);
    ASSERT_TRUE(limit.set());
    EXPECT_EQ(file.write(5, record(55)), Status::Ok);
  }
  ASSERT_EQ(file.write(6, record(6)), Status::Ok);
  EXPECT_EQ(file.count(), 6);
  QStringList read;
  ASSERT_EQ(file.read(6, read), Status::Ok);
  EXPECT_EQ(read[1].trimmed(), u"春分6"_qs);
  ASSERT_EQ(file.read(5, read), Status::Ok);
  EXPECT_EQ(read[0].trimmed(), u"55"_qs);
  // The first four records must not be touched by the rewriting of the fifth.
  EXPECT_EQ(FileBytes(pathOf(OverallTable)).left(4 * 654), before.left(4 * 654));
}

TEST_F(RecordFileTest, AFolderThatCannotBeMadeIsReportedAsSuch) {
  // A plain file stands where a folder is needed, so mkpath cannot make "plain/data". The path is
  // still set, and the message takes the folder from it.
  QFile blocker(QDir(folder()).filePath("plain"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  RecordFile file(OverallTable, QDir(folder()).filePath("plain/data"));
  EXPECT_EQ(file.status(), Status::FolderUnavailable);
  EXPECT_EQ(ErrorMessage(file.status(), file.path()),
            QStringLiteral("記録ファイルのフォルダー「%1」を作成できません。").arg(QDir(folder()).filePath("plain/data")));
}

TEST(ErrorReport, ReportsTheFirstFailureUntilCleared) {
  testsupport::Recorders recorders;
  ErrorReport report(u"grellion2"_qs);
  EXPECT_TRUE(report.check(Status::Ok, u"/x/a.rnd"_qs));
  EXPECT_FALSE(report.check(Status::ReadFailed, u"/x/a.rnd"_qs));
  EXPECT_FALSE(report.check(Status::ReadFailed, u"/x/a.rnd"_qs));
  // Another status and another file do not bring a second message; only clear() does.
  EXPECT_FALSE(report.check(Status::WriteFailed, u"/x/b.rnd"_qs));
  EXPECT_EQ(recorders.messages.messages, QStringList{u"記録ファイル「/x/a.rnd」を読み込めません。"_qs});
  report.clear();
  EXPECT_FALSE(report.check(Status::BadRecordNumber, u"/x/a.rnd"_qs));
  EXPECT_EQ(recorders.messages.messages.size(), 2);
  EXPECT_EQ(recorders.messages.messages[1], u"レコード番号は 1 から 32767 までです。"_qs);
}

TEST(DataFolder, TheEnvironmentChoosesElseTheUsersDataFolder) {
  const QByteArray saved = qgetenv("ORRINDEL_DATA_DIR");
  const QByteArray savedXdg = qgetenv("XDG_DATA_HOME");
  const QByteArray savedHome = qgetenv("HOME");
  QTemporaryDir home;
  // The checks that follow are EXPECT and not ASSERT, so the test always reaches the lines that
  // restore the environment.
  qputenv("ORRINDEL_DATA_DIR", QFile::encodeName(home.path() + "/chosen"));
  EXPECT_EQ(DataFolder(), home.path() + "/chosen");
  qunsetenv("ORRINDEL_DATA_DIR");
  qunsetenv("XDG_DATA_HOME");
  // With XDG_DATA_HOME unset, Qt falls back to .local/share under HOME.
  qputenv("HOME", QFile::encodeName(home.path()));
  EXPECT_EQ(DataFolder(), home.path() + "/.local/share/orrindel");
  qputenv("ORRINDEL_DATA_DIR", saved);
  qputenv("XDG_DATA_HOME", savedXdg);
  qputenv("HOME", savedHome);
  // qputenv with an empty value leaves the variable set but empty, so one that was unset before is
  // removed again. DataFolder itself treats an empty ORRINDEL_DATA_DIR like an unset one.
  if (savedXdg.isEmpty()) qunsetenv("XDG_DATA_HOME");
}

TEST_F(RecordFileTest, TwoProcessesWritingAtOnceLeaveEveryRecordWhole) {
  constexpr int kIterations = 500;
  // The other process writes records 1 and 2 in turn; this one writes 3 and 2 and reads 2
  // between its writes, so record 2 is written by both and read while the other writes.
  QProcess other;
  other.start(QStringLiteral(RECORD_WRITER), {folder(), u"A"_qs, QString::number(kIterations), u"1"_qs, u"2"_qs});
  ASSERT_TRUE(other.waitForStarted());
  // Waits for output from the other process before sending "go", so that its start-up time does
  // not let this loop run ahead alone.
  ASSERT_TRUE(other.waitForReadyRead(20000));
  other.write("go\n");
  ASSERT_TRUE(other.waitForBytesWritten(20000));

  // A write puts one text in all fields of a record, so fields that differ mean that parts of two
  // writes were mixed. Padding is trimmed first, because the term field is narrower than the
  // cells.
  const auto whole = [](const QStringList& fields) {
    if (fields.size() != PathologyTable.fieldCount) return false;
    for (const QString& f : fields) {
      if (f.trimmed() != fields[0].trimmed() || f.trimmed().isEmpty()) return false;
    }
    return true;
  };
  int torn = 0;
  for (int i = 0; i < kIterations; ++i) {
    for (int number : {3, 2}) {
      QStringList fields;
      for (int k = 0; k < PathologyTable.fieldCount; ++k) fields << testing::WriterText(u'B', number, i);
      // Each access opens the file anew. A flock lock belongs to the open file, so every write
      // here has to take its own lock against the other process.
      ASSERT_EQ(RecordFile(PathologyTable, folder()).write(number, fields), Status::Ok);
    }
    QStringList read;
    ASSERT_EQ(RecordFile(PathologyTable, folder()).read(2, read), Status::Ok);
    // Record 2 was written by this loop just before, so an empty record is as wrong as a mixed
    // one.
    if (!whole(read)) ++torn;
  }
  ASSERT_TRUE(other.waitForFinished(60000));
  EXPECT_EQ(other.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(other.exitCode(), 0);
  EXPECT_EQ(torn, 0);

  RecordFile file(PathologyTable, folder());
  EXPECT_EQ(file.count(), 3);
  QStringList read;
  ASSERT_EQ(file.read(1, read), Status::Ok);
  // Only the other process writes record 1, so its last round must be what stands there; the same
  // goes for record 3 and this process.
  EXPECT_EQ(read[5].trimmed(), testing::WriterText(u'A', 1, kIterations - 1));
  EXPECT_TRUE(whole(read));
  ASSERT_EQ(file.read(3, read), Status::Ok);
  EXPECT_EQ(read[5].trimmed(), testing::WriterText(u'B', 3, kIterations - 1));
  EXPECT_TRUE(whole(read));
  // Either process may have written record 2 last, so only its wholeness can be checked.
  ASSERT_EQ(file.read(2, read), Status::Ok);
  EXPECT_TRUE(whole(read));
}

}  // namespace
}  // namespace records
