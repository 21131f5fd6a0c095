#include "platform/association.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMimeDatabase>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTextStream>

#include <vector>

namespace platform {

namespace {

const QString kOpenCommand = QStringLiteral("\\shell\\open\\command");

// The XDG base directories, read from the environment with the defaults of the base
// directory rules; relative paths are not valid there and are skipped.
QString homeDir(const char* variable, const QString& fallback) {
  const QString value = qEnvironmentVariable(variable);
  if (!value.isEmpty() && QDir::isAbsolutePath(value)) return value;
  return QDir::homePath() + fallback;
}

QStringList dirList(const char* variable, const QString& fallback) {
  QString value = qEnvironmentVariable(variable);
  if (value.isEmpty()) value = fallback;
  QStringList dirs;
  for (const QString& d : value.split(':', Qt::SkipEmptyParts))
    if (QDir::isAbsolutePath(d)) dirs << d;
  return dirs;
}

QString configHome() { return homeDir("XDG_CONFIG_HOME", QStringLiteral("/.config")); }
QStringList configDirs() { return dirList("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg")); }
QString dataHome() { return homeDir("XDG_DATA_HOME", QStringLiteral("/.local/share")); }
QStringList dataDirs() { return dirList("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share")); }

// The folders desktop entries are installed in, the most important first.
QStringList applicationDirs() {
  QStringList dirs{dataHome() + QStringLiteral("/applications")};
  for (const QString& d : dataDirs()) dirs << d + QStringLiteral("/applications");
  return dirs;
}

// The mimeapps.list files in the order they are consulted: user configuration, system
// configuration, then the (deprecated) user and the distribution's data folders; in each
// folder the desktop-specific lists of XDG_CURRENT_DESKTOP come before the plain one.
QStringList mimeAppsLists() {
  QStringList desktops;
  for (const QString& d : qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(':', Qt::SkipEmptyParts))
    desktops << d.toLower();
  QStringList folders{configHome()};
  folders << configDirs();
  folders << applicationDirs();
  QStringList files;
  for (const QString& folder : folders) {
    for (const QString& d : desktops) files << folder + '/' + d + QStringLiteral("-mimeapps.list");
    files << folder + QStringLiteral("/mimeapps.list");
  }
  return files;
}

// A key file of desktop-entry syntax: groups of key=value lines, '#' comments.
using Group = QHash<QString, QString>;
using KeyFile = QHash<QString, Group>;

std::optional<KeyFile> readKeyFile(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return std::nullopt;
  KeyFile groups;
  QString group;
  QTextStream in(&f);
  in.setEncoding(QStringConverter::Utf8);
  while (!in.atEnd()) {
    const QString line = in.readLine().trimmed();
    if (line.isEmpty() || line.startsWith('#')) continue;
    if (line.startsWith('[') && line.endsWith(']')) {
      group = line.mid(1, line.size() - 2);
      groups[group];
      continue;
    }
    const qsizetype eq = line.indexOf('=');
    if (eq <= 0 || group.isEmpty()) continue;
    const QString key = line.left(eq).trimmed();
    Group& g = groups[group];
    if (!g.contains(key)) g.insert(key, line.mid(eq + 1).trimmed());  // the first of duplicates
  }
  return groups;
}

// A string value with its escapes \s \n \t \r \\ decoded; other backslashes stay.
QString decodeString(const QString& raw) {
  QString out;
  out.reserve(raw.size());
  for (qsizetype i = 0; i < raw.size(); ++i) {
    const QChar c = raw[i];
    if (c != '\\' || i + 1 == raw.size()) {
      out += c;
      continue;
    }
    const QChar n = raw[i + 1];
    if (n == 's') out += ' ';
    else if (n == 'n') out += '\n';
    else if (n == 't') out += '\t';
    else if (n == 'r') out += '\r';
    else if (n == '\\') out += '\\';
    else {
      out += c;
      continue;
    }
    ++i;
  }
  return out;
}

// The value of a MIME type in a group of a mimeapps list, as desktop file ids.
QStringList idsFor(const KeyFile& file, const QString& group, const QString& mimeType) {
  const auto g = file.find(group);
  if (g == file.end()) return {};
  for (auto it = g->begin(); it != g->end(); ++it) {
    if (it.key().compare(mimeType, Qt::CaseInsensitive) != 0) continue;
    QStringList ids;
    for (const QString& id : it.value().split(';', Qt::SkipEmptyParts))
      if (!id.trimmed().isEmpty()) ids << id.trimmed();
    return ids;
  }
  return {};
}

// A desktop file id names a file below an applications folder, its dashes standing for
// sub-folders where there are any ("kde-foo.desktop" may be "kde/foo.desktop").
QString findInFolder(const QString& folder, const QString& id) {
  const QString direct = folder + '/' + id;
  if (QFileInfo(direct).isFile()) return direct;
  for (qsizetype dash = id.indexOf('-'); dash > 0; dash = id.indexOf('-', dash + 1)) {
    const QString sub = folder + '/' + id.left(dash);
    if (QFileInfo(sub).isDir()) {
      const QString found = findInFolder(sub, id.mid(dash + 1));
      if (!found.isEmpty()) return found;
    }
  }
  return {};
}

struct DesktopEntry {
  QString exec;  // string escapes decoded
  DesktopEntryFields fields;
};

bool isTrue(const QString& v) { return v.trimmed() == QStringLiteral("true"); }

// The installed, usable application entry of a desktop file id.
std::optional<DesktopEntry> installedEntry(const QString& id) {
  if (!id.endsWith(QStringLiteral(".desktop")) || id.contains('/') || id.startsWith('.')) return std::nullopt;
  for (const QString& folder : applicationDirs()) {
    const QString path = findInFolder(folder, id);
    if (path.isEmpty()) continue;
    // The first file of that id hides the others, usable or not.
    const auto file = readKeyFile(path);
    if (!file || !file->contains(QStringLiteral("Desktop Entry"))) return std::nullopt;
    const Group& g = file->value(QStringLiteral("Desktop Entry"));
    const QString type = g.value(QStringLiteral("Type"), QStringLiteral("Application"));
    if (type != QStringLiteral("Application") || isTrue(g.value(QStringLiteral("Hidden")))) return std::nullopt;
    const QString tryExec = decodeString(g.value(QStringLiteral("TryExec")));
    if (!tryExec.isEmpty()) {
      const bool found = QDir::isAbsolutePath(tryExec) ? QFileInfo(tryExec).isExecutable()
                                                       : !QStandardPaths::findExecutable(tryExec).isEmpty();
      if (!found) return std::nullopt;
    }
    DesktopEntry entry;
    entry.exec = decodeString(g.value(QStringLiteral("Exec")));
    if (entry.exec.trimmed().isEmpty()) return std::nullopt;
    entry.fields.icon = decodeString(g.value(QStringLiteral("Icon")));
    entry.fields.name = decodeString(g.value(QStringLiteral("Name")));
    entry.fields.location = QFileInfo(path).absoluteFilePath();
    return entry;
  }
  return std::nullopt;
}

// The default application of a MIME type: the first installed entry named in the
// [Default Applications] of the lists in order; failing that, the most preferred one
// associated with the type ([Added Associations] of the lists, then the mimeinfo.cache
// files), leaving out those a list of the same or a more important level removed.
std::optional<DesktopEntry> defaultApplication(const QString& mimeType) {
  std::vector<KeyFile> lists;
  for (const QString& path : mimeAppsLists())
    if (auto f = readKeyFile(path)) lists.push_back(std::move(*f));

  for (const KeyFile& list : lists)
    for (const QString& id : idsFor(list, QStringLiteral("Default Applications"), mimeType))
      if (auto entry = installedEntry(id)) return entry;

  QSet<QString> removed;
  for (const KeyFile& list : lists) {
    for (const QString& id : idsFor(list, QStringLiteral("Removed Associations"), mimeType)) removed.insert(id);
    for (const QString& id : idsFor(list, QStringLiteral("Added Associations"), mimeType))
      if (!removed.contains(id))
        if (auto entry = installedEntry(id)) return entry;
  }
  for (const QString& folder : applicationDirs()) {
    const auto cache = readKeyFile(folder + QStringLiteral("/mimeinfo.cache"));
    if (!cache) continue;
    for (const QString& id : idsFor(*cache, QStringLiteral("MIME Cache"), mimeType))
      if (!removed.contains(id))
        if (auto entry = installedEntry(id)) return entry;
  }
  return std::nullopt;
}

// The MIME type an extension with its dot stands for.
std::optional<QString> mimeTypeOfExtension(const QString& extension) {
  if (extension.size() < 2 || extension.contains('/') || extension.contains(QChar(0))) return std::nullopt;
  const QList<QMimeType> types = QMimeDatabase().mimeTypesForFileName(QStringLiteral("file") + extension);
  if (types.isEmpty()) return std::nullopt;
  return types.first().name();
}

// The application entry behind an extension, adding the dot to the caller's variable.
std::optional<DesktopEntry> entryForExtension(QString& extension) {
  if (!extension.startsWith('.')) extension.prepend('.');
  const auto type = mimeTypeOfExtension(extension);
  if (!type) return std::nullopt;
  return defaultApplication(*type);
}

bool isFileCode(QChar c) { return c == 'f' || c == 'F' || c == 'u' || c == 'U'; }

// The position of the first file field code of an Exec line ("%%" is a percent sign, not
// the start of a code), or -1.
qsizetype firstFileCode(const QString& exec) {
  for (qsizetype i = 0; i + 1 < exec.size(); ++i) {
    if (exec[i] != '%') continue;
    if (isFileCode(exec[i + 1])) return i;
    ++i;  // skips the code, "%%" included
  }
  return -1;
}

}  // namespace

std::optional<QString> RegQueryString(RootKey root, const QString& keyPath, const QString& subkey) {
  if (root != RootKey::ClassesRoot) return std::nullopt;
  const QString key = subkey.isEmpty() ? keyPath : keyPath + '\\' + subkey;
  if (key.startsWith('.') && !key.contains('\\')) {
    const auto type = mimeTypeOfExtension(key);
    if (!type) return std::nullopt;
    return TrimAtNul(*type);
  }
  if (key.endsWith(kOpenCommand, Qt::CaseInsensitive)) {
    const QString type = key.left(key.size() - kOpenCommand.size());
    if (type.isEmpty() || type.contains('\\')) return std::nullopt;
    const auto entry = defaultApplication(type);
    if (!entry) return std::nullopt;
    return TrimAtNul(entry->exec);
  }
  return std::nullopt;
}

QString TrimAtNul(const QString& text) {
  const qsizetype nul = text.indexOf(QChar(0));
  return nul < 0 ? text : text.left(nul);
}

QString AssociatedCommand(QString& extension, const QString& file) {
  if (!extension.startsWith('.')) extension.prepend('.');
  const QString identifier = RegQueryString(RootKey::ClassesRoot, extension, QString()).value_or(QString());
  QString result;
  if (!identifier.isEmpty()) {
    const QString command =
        RegQueryString(RootKey::ClassesRoot, identifier + kOpenCommand, QString()).value_or(QString());
    if (!command.isEmpty()) {
      const qsizetype at = firstFileCode(command);
      result = at >= 0 ? command.left(at) + file + command.mid(at + 2) : command + ' ' + file;
    }
  }
  const qsizetype quotes = result.indexOf(QStringLiteral("\"\""));
  if (quotes >= 0) result.truncate(quotes);
  while (result.endsWith(' ')) result.chop(1);
  return result;
}

std::optional<LaunchCommand> ParseExecLine(const QString& exec, const QString& file,
                                           const DesktopEntryFields& entry) {
  // Splits the line into arguments, each a sequence of literal text and field codes.
  struct Piece {
    QString text;
    QChar code;  // null for literal text
  };
  struct Token {
    std::vector<Piece> pieces;
  };
  std::vector<Token> tokens;
  Token current;
  bool inToken = false, quoted = false;
  auto literal = [&](QChar c) {
    if (current.pieces.empty() || !current.pieces.back().code.isNull()) current.pieces.push_back({});
    current.pieces.back().text += c;
    inToken = true;
  };
  for (qsizetype i = 0; i < exec.size(); ++i) {
    const QChar c = exec[i];
    if (quoted) {
      if (c == '"') {
        quoted = false;
      } else if (c == '\\' && i + 1 < exec.size() && QStringLiteral("\"`$\\").contains(exec[i + 1])) {
        literal(exec[++i]);
      } else if (c == '%' && i + 1 < exec.size()) {
        current.pieces.push_back({QString(), exec[++i]});
      } else {
        literal(c);
      }
      continue;
    }
    if (c == ' ' || c == '\t' || c == '\n') {
      if (inToken) tokens.push_back(std::move(current));
  if (tokens.empty()) return std::nullopt;
      current = {};
      inToken = false;
    } else if (c == '"') {
      quoted = true;
      inToken = true;
      if (current.pieces.empty()) current.pieces.push_back({});  // "" is an empty argument
    } else if (c == '%' && i + 1 < exec.size()) {
      current.pieces.push_back({QString(), exec[++i]});
      inToken = true;
    } else {
      literal(c);
    }
  }
  if (quoted) return std::nullopt;
  if (inToken) tokens.push_back(std::move(current));
  if (tokens.empty()) return std::nullopt;

  QStringList args;
  bool fileUsed = false;
  for (const Token& t : tokens) {
    // A field code that is the whole argument (quoted or not) expands to whole arguments.
    std::vector<Piece> parts;
    for (const Piece& p : t.pieces)
      if (!p.code.isNull() || !p.text.isEmpty()) parts.push_back(p);
    if (parts.size() == 1 && !parts.front().code.isNull()) {
      const QChar code = parts.front().code;
      if (isFileCode(code)) {
        if (!fileUsed && !file.isEmpty()) args << file;
        fileUsed = true;
      } else if (code == 'i') {
        if (!entry.icon.isEmpty()) args << QStringLiteral("--icon") << entry.icon;
      } else if (code == 'c') {
        if (!entry.name.isEmpty()) args << entry.name;
      } else if (code == 'k') {
        if (!entry.location.isEmpty()) args << entry.location;
      } else if (code == '%') {
        args << QStringLiteral("%");
      }
      continue;  // the deprecated and unknown codes are dropped
    }
    QString arg;
    for (const Piece& p : t.pieces) {
      if (p.code.isNull()) arg += p.text;
      else if (isFileCode(p.code)) {
        if (!fileUsed) arg += file;
        fileUsed = true;
      } else if (p.code == 'i') arg += entry.icon;
      else if (p.code == 'c') arg += entry.name;
      else if (p.code == 'k') arg += entry.location;
      else if (p.code == '%') arg += '%';
    }
    args << arg;
  }
  if (!fileUsed && !file.isEmpty()) args << file;
  if (args.isEmpty() || args.front().isEmpty()) return std::nullopt;
  LaunchCommand command;
  command.program = args.takeFirst();
  command.arguments = args;
  return command;
}

std::optional<LaunchCommand> AssociatedLaunch(QString& extension, const QString& file) {
  const auto entry = entryForExtension(extension);
  if (!entry) return std::nullopt;
  return ParseExecLine(TrimAtNul(entry->exec), file, entry->fields);
}

bool StartAssociated(QString& extension, const QString& file) {
  const auto command = AssociatedLaunch(extension, file);
  if (!command) return false;
  return QProcess::startDetached(command->program, command->arguments);
}

}  // namespace platform
