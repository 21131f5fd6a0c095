/*
 * Starts neighbouring programs and opens web and help pages, showing a message when that fails.
 * Requests go through CurrentDesktop, which an object given to SetDesktop can replace; that
 * pointer and the folder override are shared by the whole process. OpenWebPage and OpenHelpPage
 * check their argument before the call, whereas StartProgram leaves this to the desktop object. A
 * minimized start is passed on in an environment variable that ShowStartWindow reads in the
 * started program.
 */
#include "platform/desktop.h"

#include "platform/app.h"
#include "platform/messages.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QWidget>

namespace platform {

namespace {
Desktop*& current() {
  static Desktop* d = nullptr;
  return d;
}
QString& folderOverride() {
  static QString f;
  return f;
}
}  // namespace

// The object is not owned and must stay alive while it is set; null brings back the built-in one.
void SetDesktop(Desktop* desktop) { current() = desktop; }

Desktop& CurrentDesktop() {
  static Desktop real;
  return current() ? *current() : real;
}

QString ProgramFolder() {
  return folderOverride().isEmpty() ? QCoreApplication::applicationDirPath() : folderOverride();
}

void SetProgramFolder(const QString& folder) { folderOverride() = folder; }

std::optional<QString> ResolveProgram(const QString& name) {
  QString base = name.trimmed();
  // The file is looked up without the suffix, so "Tool.EXE" and "Tool" both find "Tool".
  if (base.endsWith(".exe", Qt::CaseInsensitive)) base.chop(4);
  // A bare file name only: nothing that could walk out of the program folder.
  if (base.isEmpty() || base.contains('/') || base.contains('\\') || base == "." || base == "..") return std::nullopt;
  const QFileInfo info(QDir(ProgramFolder()).filePath(base));
  if (!info.isFile() || !info.isExecutable()) return std::nullopt;
  return info.absoluteFilePath();
}

bool Desktop::startProgram(const QString& name, WindowStyle style) {
  const auto path = ResolveProgram(name);
  bool started = false;
  if (path) {
    QProcess process;
    process.setProgram(*path);
    process.setArguments({});
    process.setWorkingDirectory(ProgramFolder());
    auto env = QProcessEnvironment::systemEnvironment();
    if (style == WindowStyle::Minimized) env.insert("VORNLEAF_WINDOW_STATE", "minimized");
    else env.remove("VORNLEAF_WINDOW_STATE");
    process.setProcessEnvironment(env);
    started = process.startDetached();
  }
  if (!started) ShowMessage(QStringLiteral("プログラム「%1」を起動できません。").arg(name));
  return started;
}

bool Desktop::openUrl(const QUrl& url) { return QDesktopServices::openUrl(url); }

bool StartProgram(const QString& name, WindowStyle style) { return CurrentDesktop().startProgram(name, style); }

bool OpenWebPage(const QString& address) {
  const QString a = address.trimmed();
  if (a.isEmpty()) {
    ShowMessage(QStringLiteral("このボタンのアドレスが設定されていません。"));
    return false;
  }
  const QUrl url(a, QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  // An address without a scheme, such as "example/page", is refused here as well.
  if (!url.isValid() || (scheme != "http" && scheme != "https") || url.host().isEmpty()) {
    ShowMessage(QStringLiteral("アドレス「%1」は開けません（http または https のアドレスだけを開きます）。").arg(ShownAddress(a)));
    return false;
  }
  if (!CurrentDesktop().openUrl(url)) {
    ShowMessage(QStringLiteral("アドレス「%1」を開けません。").arg(ShownAddress(a)));
    return false;
  }
  return true;
}

bool OpenHelpPage(const QString& fileName) {
  // Any directory part is dropped: "docs/help.html" is looked up as "help.html" directly in the
  // program folder.
  const QFileInfo info(QDir(ProgramFolder()).filePath(QFileInfo(fileName).fileName()));
  if (!info.isFile()) {
    ShowMessage(QStringLiteral("ヘルプファイル「%1」が見つかりません。").arg(fileName));
    return false;
  }
  if (!CurrentDesktop().openUrl(QUrl::fromLocalFile(info.absoluteFilePath()))) {
    ShowMessage(QStringLiteral("ヘルプファイル「%1」を開けません。").arg(fileName));
    return false;
  }
  return true;
}

void ShowStartWindow(QWidget* window, ProgramEnd end) {
  EndProgramWithWindow(window, end);
  if (qEnvironmentVariable("VORNLEAF_WINDOW_STATE") == QLatin1String("minimized")) window->showMinimized();
  else window->show();
}

}  // namespace platform
