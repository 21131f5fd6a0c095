#pragma once

// The suite's shared per-user settings: application "vornleaf", group "startup", every
// value text. Keys match whatever their letter case; a key never written reads as "".
// Typed readers fall back to the key's first-run default when the stored text does not
// read as a number of their kind.

#include <QString>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class QSettings;

namespace platform::settings {

QString Read(const QString& key);

// Keys with their texts, written in this order.
using Entries = std::vector<std::pair<QString, QString>>;

// Stores the text under the key, or several keys through one opening of the store; true
// when the settings file took them all. Writes a program makes on its own say nothing either
// way; what did not land is kept beside the store and serves every read of this program
// until a later write of the key lands, so that a program whose settings cannot be stored
// runs on what it set. A store that takes the write keeps nothing beside it.
bool Write(const QString& key, const QString& text);
bool Write(const Entries& entries);

// A save the user asked for: writes the entries and, when they did not land, shows one
// Japanese message (under that title) naming the settings file and takes the entries back,
// so that the program goes on reading what the file holds. True when they landed.
bool Save(const Entries& entries, const QString& title);

// The path of the settings file.
QString FileName();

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

// Points the store at a folder of its own (tests), "" for the user's usual place; what the
// last store could not keep is dropped.
void UseFolder(const QString& folder);
QString Folder();

}  // namespace platform::settings
