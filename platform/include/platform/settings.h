#pragma once

// The suite's shared per-user settings: application "vornleaf", group "startup", every
// value text. Keys match whatever their letter case; a key never written reads as "".
// Typed readers fall back to the key's first-run default when the stored text does not
// read as a number of their kind.

#include <QString>

#include <cstdint>
#include <memory>

class QSettings;

namespace platform::settings {

QString Read(const QString& key);
void Write(const QString& key, const QString& text);

// The one-time set-up: writes every first-run default, over whatever is stored.
void WriteFirstRunDefaults();
// Runs WriteFirstRunDefaults when the store has never been set up (no longitude stored).
void EnsureFirstRun();
// The first-run default text of a key, or "" for a key without one.
QString FirstRunDefault(const QString& key);

// Typed readers: the stored text converted, or the first-run default converted when
// the stored text is missing, not a number, or out of the type's range (0 when the
// key has no default either).
float ReadSingle(const QString& key);
std::int16_t ReadInt16(const QString& key);
std::int32_t ReadInt32(const QString& key);
double ReadDouble(const QString& key);

// Several reads through one opening of the store, for a reader of many keys at a time
// (the hub's tick reads its settings every second): the same values as the readers
// above, which open the store for each key.
class Reader {
 public:
  Reader();
  ~Reader();
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;

  QString read(const QString& key) const;
  float readSingle(const QString& key) const;
  std::int16_t readInt16(const QString& key) const;
  std::int32_t readInt32(const QString& key) const;
  double readDouble(const QString& key) const;

 private:
  std::unique_ptr<QSettings> store_;
};

// Points the store at a folder of its own (tests), "" for the user's usual place.
void UseFolder(const QString& folder);
QString Folder();

}  // namespace platform::settings
