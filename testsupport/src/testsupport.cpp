/*
 * Swaps process-wide state for test doubles and temporary folders, and inspects or drives widgets
 * on behalf of the tests. The guard objects change a message sink, folder, environment variable or
 * locale in their constructor and undo it in their destructor, so guards of the same state must
 * end in the reverse order of their making. The recorders only store what the program asked for,
 * and the test reads their lists afterwards. The widget helpers work on the live widget tree: some
 * send events directly, some grab pixels, some pump the event loop until painting or a file has
 * arrived. Problems in the helpers themselves are mostly reported as test failures rather than
 * thrown.
 */
#include "testsupport/testsupport.h"

#include "platform/controls.h"
#include "platform/settings.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>
#include <QGuiApplication>
#include <QScreen>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QPixmap>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <string_view>

#include <gtest/gtest.h>

namespace testsupport {

// What a test program records when no test has recorders of its own.
RecordingMessages& testWideMessages() {
  // A function-local static lives until the program ends, so the sink pointer handed to the
  // platform stays valid between tests, when no Recorders object exists.
  static RecordingMessages m;
  return m;
}
RecordingDesktop& testWideDesktop() {
  static RecordingDesktop d;
  return d;
}

// Only the text is kept; a test cannot tell from the list which title a message had.
void RecordingMessages::message(const QString& text, const QString& title) {
  Q_UNUSED(title);
  messages << text;
}

// Returns at once with the preset answer, so a test that wants the "no" path sets answer to false
// before the program asks.
bool RecordingMessages::question(const QString& text, const QString& title) {
  Q_UNUSED(title);
  questions << text;
  return answer;
}

// Reports success without starting anything, so the caller goes on as if the program had run.
bool RecordingDesktop::startProgram(const QString& name, platform::WindowStyle style) {
  started.emplace_back(name, style);
  return true;
}

bool RecordingDesktop::openUrl(const QUrl& url) {
  opened.push_back(url);
  return true;
}

// The members are already built when this body runs, so their addresses can be handed out here.
// The platform holds plain pointers to them, which is why the object must stay in place while
// installed.
Recorders::Recorders() {
  platform::SetMessageSink(&messages);
  platform::SetDesktop(&desktop);
}

// Runs before the members are destroyed, so the platform never points at a dead recorder. It
// installs the test-wide pair, not whatever was installed before.
Recorders::~Recorders() {
  platform::SetMessageSink(&testWideMessages());
  platform::SetDesktop(&testWideDesktop());
}

// The old folder is read in the initializer, before the body switches to the new one. The
// destructor switches back while the temporary folder still exists, since members are destroyed
// after its body.
TempSettings::TempSettings() : previous_(platform::settings::Folder()) { platform::settings::UseFolder(dir_.path()); }
TempSettings::~TempSettings() { platform::settings::UseFolder(previous_); }

UnwritableSettings::UnwritableSettings() : previous_(platform::settings::Folder()) {
  const QString folder = dir_.filePath(QStringLiteral("settings"));
  // Opening for writing creates an empty file at the path, so no directory of that name can be
  // made there.
  QFile plain(folder);
  EXPECT_TRUE(plain.open(QIODevice::WriteOnly)) << folder.toStdString();
  platform::settings::UseFolder(folder);
  // Must follow UseFolder, since the name is wanted for the folder just set.
  fileName_ = platform::settings::FileName();
}
UnwritableSettings::~UnwritableSettings() { platform::settings::UseFolder(previous_); }

::testing::AssertionResult UnwritableSettings::toldOnce(const QStringList& messages) const {
  // The count is tested first, so messages[0] is not read from an empty list; a repeated message
  // fails as surely as a missing one.
  if (messages.size() == 1 && messages[0].startsWith(QStringLiteral("設定を保存できませんでした。")) &&
      messages[0].contains(fileName_))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "not one message that the settings were not saved to "
                                       << fileName_.toStdString() << ": " << messages.join(" | ").toStdString();
}

TempProgramFolder::TempProgramFolder() { platform::SetProgramFolder(dir_.path()); }
TempProgramFolder::~TempProgramFolder() { platform::SetProgramFolder(QString()); }
QString TempProgramFolder::filePath(const QString& name) const { return QDir(dir_.path()).filePath(name); }

// qgetenv gives an empty array both for an unset variable and for one set to nothing, so
// hadPrevious_ records which it was and the destructor can restore exactly that.
TempDataFolder::TempDataFolder()
    : previous_(qgetenv("ORRINDEL_DATA_DIR")), hadPrevious_(qEnvironmentVariableIsSet("ORRINDEL_DATA_DIR")) {
  qputenv("ORRINDEL_DATA_DIR", QFile::encodeName(dir_.path()));
}

TempDataFolder::~TempDataFolder() {
  if (hadPrevious_) {
    qputenv("ORRINDEL_DATA_DIR", previous_);
  } else {
    qunsetenv("ORRINDEL_DATA_DIR");
  }
}

namespace {
// The German locale built once for the test program, or the empty text when it could not be.
QString BuiltCommaLocaleFolder() {
  // The lambda runs on the first call only, and its result is kept even on failure: later calls
  // return the empty text without trying or reporting again. The temporary folder is static too,
  // so the locale files last as long as the path to them.
  static const QString folder = [] {
    static QTemporaryDir dir;
    QProcess localedef;
    localedef.start(QStringLiteral("localedef"), {QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"),
                                                   QStringLiteral("UTF-8"), QDir(dir.path()).filePath("de_DE.UTF-8")});
    // Waits up to two minutes. The exit status and code mean something only once the process has
    // finished, and the code only after a normal exit, hence the order of the tests.
    const bool built = dir.isValid() && localedef.waitForFinished(120000) &&
                       localedef.exitStatus() == QProcess::NormalExit && localedef.exitCode() == 0;
    if (!built)
      ADD_FAILURE() << "localedef could not build de_DE.UTF-8: " << localedef.errorString().toStdString() << ' '
                    << localedef.readAllStandardError().toStdString();
    return built ? dir.path() : QString();
  }();
  return folder;
}
}  // namespace

// setlocale with a null pointer only asks for the current name. The answer is copied into the byte
// array because a later setlocale call may overwrite the C library's string.
CommaDecimalLocale::CommaDecimalLocale() : previousLocale_(std::setlocale(LC_ALL, nullptr)) {
  const QString folder = BuiltCommaLocaleFolder();
  // Nothing has been changed yet, so previousEnvironment_ stays empty and the destructor has no
  // variable to restore.
  if (folder.isEmpty()) return;
  const std::pair<const char*, QByteArray> environment[] = {{"LOCPATH", QFile::encodeName(folder)},
                                                            {"LC_ALL", "de_DE.UTF-8"}};
  for (const auto& [name, value] : environment) {
    // Saved before the variable is overwritten; nullopt marks one that was unset, to be removed
    // again rather than set to an empty value.
    previousEnvironment_.emplace_back(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
    qputenv(name, value);
  }
  // The empty name makes the C library read the environment, so both variables must be set by now.
  // The string_view compares the characters of the decimal mark; two plain char pointers would
  // compare addresses.
  active_ = std::setlocale(LC_ALL, "") != nullptr && std::localeconv()->decimal_point == std::string_view(",");
  if (!active_) ADD_FAILURE() << "the C library did not take the German locale built in " << folder.toStdString();
}

CommaDecimalLocale::~CommaDecimalLocale() {
  // The variables go back before the locale, so that LOCPATH no longer points at the German build
  // when the earlier locale is looked up by name.
  for (const auto& [name, value] : previousEnvironment_) {
    if (value) {
      qputenv(name.constData(), *value);
    } else {
      qunsetenv(name.constData());
    }
  }
  std::setlocale(LC_ALL, previousLocale_.constData());
}

namespace {
// Needs an image with at least one pixel, since the first serves as the reference; SaveSnapshot
// rules out a null image before calling. The conversion to 32 bits per pixel lets each scan line
// be read as an array of QRgb.
bool OneFlatColour(const QImage& image) {
  const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
  const QRgb first = pixels.pixel(0, 0);
  for (int y = 0; y < pixels.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
    if (std::any_of(line, line + pixels.width(), [first](QRgb p) { return p != first; })) return false;
  }
  return true;
}
}  // namespace

// On failure the empty path also makes a caller's check that the file exists fail.
QString SaveSnapshot(QWidget* widget, const QString& name) {
  QDir().mkpath(QStringLiteral(ORRINDEL_SNAPSHOT_DIR));
  const QString path = QDir(QStringLiteral(ORRINDEL_SNAPSHOT_DIR)).filePath(name + ".png");
  const QImage picture = widget->grab().toImage();
  // A picture of nothing, or one left unwritten, would pass unseen by whoever looks at the folder.
  if (picture.isNull() || OneFlatColour(picture)) {
    ADD_FAILURE() << "snapshot " << name.toStdString() << " shows nothing but one colour";
    return QString();
  }
  if (!picture.save(path)) {
    ADD_FAILURE() << "snapshot " << name.toStdString() << " could not be written to " << path.toStdString();
    return QString();
  }
  return path;
}

namespace {
QString NameOf(const QWidget* widget) {
  if (!widget->objectName().isEmpty()) return widget->objectName();
  if (const auto* label = qobject_cast<const QLabel*>(widget)) return "「" + label->text() + "」";
  return QString::fromLatin1(widget->metaObject()->className());
}

// Every shown label of the window with the siblings shown beside it that overlap it, those
// below it and those above it.
template <class Visit>
void ForEachOverlap(const QWidget* window, Visit visit) {
  for (const QLabel* label : window->findChildren<QLabel*>()) {
    if (!label->isVisibleTo(window) || label->isWindow()) continue;
    const QObjectList& stack = label->parentWidget()->children();
    // Qt keeps child widgets in stacking order, later ones on top, so a lower index than the
    // label's means the sibling lies beneath it. Two overlapping labels are visited twice, once
    // from each side.
    const qsizetype at = stack.indexOf(label);
    for (qsizetype i = 0; i < stack.size(); ++i) {
      const auto* sibling = qobject_cast<const QWidget*>(stack[i]);
      if (!sibling || i == at || sibling->isWindow() || !sibling->isVisibleTo(window)) continue;
      // Both rectangles are in the parent's coordinates. Touching is not overlapping: a label at x
      // 0 of width 50 does not meet a sibling that starts at x 50.
      if (sibling->geometry().intersects(label->geometry())) visit(label, sibling, i < at);
    }
  }
}
}  // namespace

QStringList LabelsOverControls(const QWidget* window) {
  QStringList found;
  ForEachOverlap(window, [&found](const QLabel* label, const QWidget* sibling, bool below) {
    if (below && platform::LiesAboveLabels(sibling)) found << NameOf(label) + " over " + NameOf(sibling);
  });
  return found;
}

QStringList CoveredLabels(const QWidget* window) {
  QStringList found;
  ForEachOverlap(window, [&found](const QLabel* label, const QWidget* sibling, bool below) {
    const auto* clear = qobject_cast<const platform::Label*>(sibling);
    if (clear && clear->transparent()) return;  // shows what lies beneath it
    if (!below && sibling->geometry().contains(label->geometry()))
      found << NameOf(label) + " under " + NameOf(sibling);
  });
  return found;
}

// Both events are sent directly, so their handlers have finished on return, and the widget must
// survive the press to receive the release. The release lists no button as held, since the left
// one has just gone up.
void Click(QWidget* widget, const QPoint& at) {
  const QPointF local(at);
  QMouseEvent press(QEvent::MouseButtonPress, local, widget->mapToGlobal(local), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, local, widget->mapToGlobal(local), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &press);
  QCoreApplication::sendEvent(widget, &release);
}

void Paste(QWidget* box, QMimeData* data) {
  // The clipboard owns the data from here on and may delete it when cleared below, so the caller
  // must not use it again.
  QGuiApplication::clipboard()->setMimeData(data);
  QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
  QCoreApplication::sendEvent(box, &paste);
  QGuiApplication::clipboard()->clear();
}

std::vector<std::pair<QString, QColor>> FaceSamples(QWidget* button) {
  const QImage face = button->grab().toImage();
  // Skips the two outermost pixels on each side: in a face 100 pixels wide, columns 0, 1, 98 and
  // 99 are the edge, so l is 2 and r is 97.
  const int l = 2, t = 2, r = face.width() - 3, b = face.height() - 3;
  const int cx = face.width() / 2, cy = face.height() / 2;
  const std::pair<const char*, QPoint> places[] = {
      {"middle", {cx, cy}},      {"left edge", {l, cy}},     {"right edge", {r, cy}},
      {"top edge", {cx, t}},     {"bottom edge", {cx, b}},   {"top left", {l, t}},
      {"top right", {r, t}},     {"bottom left", {l, b}},    {"bottom right", {r, b}},
  };
  std::vector<std::pair<QString, QColor>> samples;
  for (const auto& [name, at] : places) samples.emplace_back(QLatin1String(name), face.pixelColor(at));
  return samples;
}

// Rebuilds the style option a line edit would pass to its style, so the style answers as it does
// for the real box. A box without a frame gets line width 0.
int TextRoom(const QLineEdit* box) {
  QStyleOptionFrame option;
  option.initFrom(box);
  option.rect = box->rect();
  option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
  option.midLineWidth = 0;
  option.state |= QStyle::State_Sunken;
  option.features = QStyleOptionFrame::None;
  const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
  return contents.marginsRemoved(box->textMargins()).width() - 2 * 2;
}

// The names are what MoveToScreen looks for, and the second screen's dpr must agree with
// kSharpRatio.
QByteArray ScreensConfiguration() {
  // The first screen is the platform's own default, so that windows open as they always did.
  return QByteArrayLiteral(R"({"screens": [
    {"name": "plain", "x": 0, "y": 0, "width": 800, "height": 800, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
    {"name": "sharp", "x": 100000, "y": 0, "width": 1600, "height": 1600, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 2}
  ]})");
}

namespace {
void MoveToScreen(QWidget* window, const QString& name) {
  for (QScreen* screen : QGuiApplication::screens())
    if (screen->name() == name) window->setScreen(screen);
  // Lets the window handle the screen change before the test looks at it.
  QCoreApplication::processEvents();
}
}  // namespace

void MoveToSharpScreen(QWidget* window) { MoveToScreen(window, QStringLiteral("sharp")); }
void MoveToPlainScreen(QWidget* window) { MoveToScreen(window, QStringLiteral("plain")); }

QStringList PicturesNotAtRatio(const QWidget* window, double ratio) {
  QStringList names;
  for (const platform::PictureBox* box : window->findChildren<platform::PictureBox*>()) {
    const QPixmap& picture = box->picture();
    if (!picture.isNull() && picture.devicePixelRatio() != ratio) names << box->objectName();
  }
  return names;
}

// Comparing two images takes their format into account, so both sides go through the same
// conversion.
QImage Pixels(const QImage& picture) { return picture.convertToFormat(QImage::Format_RGB32); }
QImage Pixels(const QPixmap& picture) { return Pixels(picture.toImage()); }

QImage PutPicture(const QString& path, const QSize& size, const QColor& colour) {
  QImage picture(size, QImage::Format_RGB32);
  picture.fill(colour);
  EXPECT_TRUE(picture.save(path, "BMP")) << path.toStdString();
  return picture;
}

// Watches only the widgets that exist now; a control made later is not counted. Qt drops the
// filter by itself when the counter is destroyed.
PaintCounter::PaintCounter(QWidget* window) {
  window->installEventFilter(this);
  for (QWidget* w : window->findChildren<QWidget*>()) w->installEventFilter(this);
}

std::set<QString> PaintCounter::painted() const {
  std::set<QString> names;
  for (const auto& [name, count] : paints) names.insert(name);
  return names;
}

QRegion PaintCounter::region(const QWidget* widget) const {
  const auto found = regions_.find(widget);
  return found == regions_.end() ? QRegion() : found->second;
}

bool PaintCounter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint) {
    // Kept under the widget that was painted, not the control it belongs to, so region() of a
    // several-line box leaves out what its inner page was painted.
    regions_[watched] += static_cast<QPaintEvent*>(event)->region();
    // A part Qt builds a control of (the page or a scroll bar of a several-line box) counts as
    // the control.
    const QObject* control = watched;
    // Climbs to the top without stopping, so the outermost part with a "qt_" name decides. A
    // scroll bar without such a name still counts for the box when the container around it has
    // one.
    for (const QObject* o = watched; o->parent(); o = o->parent())
      if (o->objectName().startsWith(QLatin1String("qt_"))) control = o->parent();
    controls.insert(static_cast<const QWidget*>(control));
    ++paints[control->objectName()];
    int& w = widest[control->objectName()];
    w = std::max(w, static_cast<QPaintEvent*>(event)->rect().width());
  }
  // Lets the event through, so the widget still paints itself.
  return false;
}

// The body runs before the deadline is tested, so the default of 0 milliseconds still gives one
// pass.
void ProcessEvents(int milliseconds) {
  QDeadlineTimer deadline(milliseconds);
  do {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  } while (!deadline.hasExpired());
}

// Four rounds, because a repaint handled in one round may post events that only the next delivers.
void SettlePainting() {
  for (int round = 0; round < 4; ++round) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
  }
}

bool WaitForFile(const QString& path) {
  QDeadlineTimer bound(std::chrono::minutes(2));
  while (!QFile::exists(path) && !bound.hasExpired()) {
    QCoreApplication::processEvents();
    QThread::msleep(10);
  }
  // Looks once more, so a file that arrives just as the time runs out still counts.
  return QFile::exists(path);
}

}  // namespace testsupport
