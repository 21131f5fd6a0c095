#include "platform/settings.h"

#include "platform/basic.h"

#include <QSettings>

#include <array>
#include <memory>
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

template <typename T, typename Convert>
T readTyped(const QString& text, const QString& key, Convert convert) {
  if (auto v = convert(text)) return *v;
  if (auto v = convert(FirstRunDefault(key))) return *v;
  return T{};
}

}  // namespace

Reader::Reader() : store_(open()) {}
Reader::~Reader() = default;

QString Reader::read(const QString& key) const { return store_->value(normal(key)).toString(); }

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

void Write(const QString& key, const QString& text) {
  auto s = open();
  s->setValue(normal(key), text);
  s->sync();
}

void WriteFirstRunDefaults() {
  auto s = open();
  for (const auto& d : kDefaults) s->setValue(normal(QString::fromUtf8(d.key)), QString::fromUtf8(d.text));
  s->sync();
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

void UseFolder(const QString& f) { folder() = f; }
QString Folder() { return folder(); }

}  // namespace platform::settings
