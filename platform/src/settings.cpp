#include "platform/settings.h"

#include "platform/basic.h"
#include "platform/messages.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <utility>

namespace platform::settings {

namespace {

struct Default {
  const char* key;
  const char* text;
};

// In the order the set-up writes them.
constexpr std::array<Default, 21> kDefaults{{
    {"keido", "135.29"},
    {"ido", "34.39"},
    {"COMBO", "大阪"},
    {"COMBO2", "立春"},
    {"COMBO3", "神戸"},
    {"jst", "2451075.5"},
    {"OUKEI", "315"},
    {"SITIJUNIKOU", "JAPAN"},
    {"MOONR", "10"},
    {"MOONY", "40"},
    {"MOONG", "90"},
    {"PASSWOR04", "15457483"},
    {"PASSWORD3", "140"},
    {"hyoji", "0"},
    {"end-iti", "1"},
    {"ClientLeft", "165"},
    {"ClientTop", "165"},
    {"form-little-size", "2"},
    {"SEKKI", "2"},
    {"sinmoon", "1"},
    {"manmoon", "99"},
}};

QString& folder() {
  static QString f;
  return f;
}

std::unique_ptr<QSettings> open() {
  std::unique_ptr<QSettings> s;
  if (folder().isEmpty()) {
    s = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, "vornleaf", "vornleaf");
  } else {
    s = std::make_unique<QSettings>(folder() + "/vornleaf.ini", QSettings::IniFormat);
  }
  s->beginGroup("startup");
  return s;
}

QString normal(const QString& key) { return key.toLower(); }

// What this program wrote on its own and the store could not keep, by key: Qt holds a change
// it could not write only while the QSettings that made it lives, and forgets it at once when
// the file does not exist. Served before the store until a write of the key lands.
std::map<QString, QString>& kept() {
  static std::map<QString, QString> k;
  return k;
}

// Whether the file holds the entries, read from a copy of it: a store opened on the file
// itself would also see what this program has set and not yet written.
bool fileHolds(const QString& fileName, const Entries& entries) {
  const QTemporaryDir dir;
  const QString copy = dir.filePath(QStringLiteral("copy.ini"));
  if (!dir.isValid() || !QFile::copy(fileName, copy)) return false;
  QSettings s(copy, QSettings::IniFormat);
  s.beginGroup("startup");
  std::map<QString, QString> last;  // a key written twice holds its second text
  for (const auto& [key, text] : entries) last[normal(key)] = text;
  return std::all_of(last.begin(), last.end(),
                     [&s](const auto& e) { return s.contains(e.first) && s.value(e.first).toString() == e.second; });
}

bool landed(const QSettings& s, const Entries& entries) {
  switch (s.status()) {
    case QSettings::NoError:
      return true;
    case QSettings::AccessError:
      return false;
    case QSettings::FormatError:
      // Lines edited by hand that Qt could not parse: the store keeps that first error, and
      // a write that failed after it (a full disk) would not show.
      return fileHolds(s.fileName(), entries);
  }
  return false;
}

// Writes the entries; true when they landed. A save the user asked for that did not land is
// taken back: where the file exists, Qt keeps the unwritten change for the rest of the run and
// shows it to every reader, as if it had been saved. A program's own writes are kept for its reads, so that a
// program whose settings cannot be stored runs on the values it set (its first-run defaults).
bool store(const Entries& entries, bool takeBackOnFailure) {
  auto s = open();
  std::vector<std::optional<QString>> before;  // what each key held, for a save taken back
  for (const auto& [key, text] : entries) {
    const QString k = normal(key);
    if (takeBackOnFailure) before.push_back(s->contains(k) ? std::optional(s->value(k).toString()) : std::nullopt);
    s->setValue(k, text);
  }
  s->sync();
  if (landed(*s, entries)) {
    for (const auto& [key, text] : entries) kept().erase(normal(key));
    return true;
  }
  if (!takeBackOnFailure) {
    for (const auto& [key, text] : entries) kept()[normal(key)] = text;
    return false;
  }
  for (std::size_t i = entries.size(); i-- > 0;) {
    const QString k = normal(entries[i].first);
    if (before[i]) s->setValue(k, *before[i]);
    else s->remove(k);
  }
  return false;
}

template <typename T, typename Convert>
T readTyped(const QString& text, const QString& key, Convert convert) {
  if (auto v = convert(text)) return *v;
  if (auto v = convert(FirstRunDefault(key))) return *v;
  return T{};
}

}  // namespace

Reader::Reader() : store_(open()) {}
Reader::~Reader() = default;

QString Reader::read(const QString& key) const {
  const QString k = normal(key);
  if (const auto it = kept().find(k); it != kept().end()) return it->second;
  return store_->value(k).toString();
}

float Reader::readSingle(const QString& key) const {
  return readTyped<float>(read(key), key, [](const QString& t) { return platform::ReadSingle(t); });
}
std::int16_t Reader::readInt16(const QString& key) const {
  return readTyped<std::int16_t>(read(key), key, [](const QString& t) { return platform::ReadInt16(t); });
}
std::int32_t Reader::readInt32(const QString& key) const {
  return readTyped<std::int32_t>(read(key), key, [](const QString& t) { return platform::ReadInt32(t); });
}
double Reader::readDouble(const QString& key) const {
  return readTyped<double>(read(key), key, [](const QString& t) { return platform::ReadNumber(t); });
}

QString Read(const QString& key) { return Reader().read(key); }

bool Write(const QString& key, const QString& text) { return store({{key, text}}, false); }
bool Write(const Entries& entries) { return store(entries, false); }

bool Save(const Entries& entries, const QString& title) {
  if (store(entries, true)) return true;
  ShowMessage(QStringLiteral("設定を保存できませんでした。\n設定ファイルに書き込めません：\n%1").arg(ShownAddress(FileName())),
              title);
  return false;
}

QString FileName() { return open()->fileName(); }

void WriteFirstRunDefaults() {
  Entries entries;
  for (const auto& d : kDefaults) entries.emplace_back(QString::fromUtf8(d.key), QString::fromUtf8(d.text));
  store(entries, false);
}

void EnsureFirstRun() {
  if (Read("keido").isEmpty()) WriteFirstRunDefaults();
}

QString FirstRunDefault(const QString& key) {
  const QString k = normal(key);
  for (const auto& d : kDefaults)
    if (normal(QString::fromUtf8(d.key)) == k) return QString::fromUtf8(d.text);
  return {};
}

float ReadSingle(const QString& key) { return Reader().readSingle(key); }
std::int16_t ReadInt16(const QString& key) { return Reader().readInt16(key); }
std::int32_t ReadInt32(const QString& key) { return Reader().readInt32(key); }
double ReadDouble(const QString& key) { return Reader().readDouble(key); }

void UseFolder(const QString& f) {
  folder() = f;
  kept().clear();  // what could not be stored belongs to the store it was meant for
}
QString Folder() { return folder(); }

}  // namespace platform::settings
