#pragma once

// The program the desktop associates with a kind of file, read from the freedesktop
// MIME defaults instead of a registry:
//   - an extension (".html") is looked up in the shared MIME database and gives its MIME
//     type ("text/html"), the counterpart of a program identifier;
//   - the MIME type's default application is the first installed desktop entry named for
//     it in the mimeapps.list files (their [Default Applications], then their
//     [Added Associations], then the mimeinfo.cache files), in the freedesktop order;
//   - that entry's Exec line is the open command; its file field code (%f %F %u %U)
//     marks the place of the file.
//
// Two forms come out. `AssociatedCommand` is the command as text, for showing only: it is
// never handed to a shell. `AssociatedLaunch` is what is started: the program and its
// arguments as the desktop-entry quoting rules split them, the file being one whole
// argument whatever characters it holds; `StartAssociated` starts it detached, with no
// shell in between.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace platform {

// The root keys of the lookup; only the classes root is known.
enum class RootKey : std::uint32_t { ClassesRoot = 0x80000000u };

// The value of one key of the association data, cut at its first NUL; nothing when the key
// does not exist or has no value. The key is `keyPath`, followed by a backslash and
// `subkey` when the subkey is not empty. A key path means:
//   ".ext"                                -> the MIME type of files with that extension
//                                            (the counterpart of a program identifier);
//   "<type>/<subtype>\shell\open\command" -> the Exec line, its string escapes decoded,
//                                            of that MIME type's default application.
// Values have no length limit. Any other key, or another root, has no value.
std::optional<QString> RegQueryString(RootKey root, const QString& keyPath, const QString& subkey);

// The text before the first character of code 0, or the whole text when it has none.
QString TrimAtNul(const QString& text);

// The command that opens `file` with the program associated with `extension`, as text; the
// empty text when the extension or its type has no application. An extension without its
// leading dot gets one, in the caller's variable too. The file takes the place of the first
// file field code, or follows a blank at the end when there is none; the text is cut before
// a pair of double quotes (an empty quoted file) and trailing blanks are removed.
QString AssociatedCommand(QString& extension, const QString& file);

// A program and its arguments, started as they are, without a shell.
struct LaunchCommand {
  QString program;
  QStringList arguments;
  bool operator==(const LaunchCommand&) const = default;
};

// The Exec line of a desktop entry split by its quoting rules, with the field codes
// expanded: %f %F %u %U become `file` as one argument (nothing when the file is empty),
// %i the icon option, %c the name, %k the entry's location, %% a percent sign; the
// deprecated codes are dropped. A line without a file field code gets the file as its last
// argument. Nothing when the line is empty or its quoting is broken.
struct DesktopEntryFields {
  QString icon;
  QString name;
  QString location;
};
std::optional<LaunchCommand> ParseExecLine(const QString& exec, const QString& file,
                                           const DesktopEntryFields& entry = {});

// What `AssociatedCommand` describes, in the form a caller starts: nothing when the
// extension has no application. Adds the dot to the caller's extension as that does.
std::optional<LaunchCommand> AssociatedLaunch(QString& extension, const QString& file);

// Opens `file` with the program associated with `extension`, detached and without a shell;
// false when there is no such program or it cannot be started. Shows no message: the
// caller knows what the file was for.
bool StartAssociated(QString& extension, const QString& file);

}  // namespace platform
