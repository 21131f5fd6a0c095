#pragma once

// What the tests of the list editor's members share: the boxes and grid rows of a window,
// the record files as they stand, and messages recorded with their titles or as shown.

#include "listeditor/form1.h"
#include "platform/look.h"
#include "platform/messages.h"
#include "records/recordfile.h"
#include "testsupport/testsupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidgetItem>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace listeditor::testing {

// Messages with their titles: "drossel: 先頭の…".
class TitledMessages : public testsupport::RecordingMessages {
 public:
  void message(const QString& text, const QString& title) override { messages << title + QStringLiteral(": ") + text; }
};

inline QStringList Boxes(const Form1& w) {
  QStringList texts;
  for (int f = 0; f < w.member().layout.fieldCount; ++f) texts << w.fieldText(f);
  return texts;
}

inline QStringList GridRow(const Form1& w, int row) {
  QStringList texts;
  for (int c = 0; c < w.MSFlexGrid1->columnCount(); ++c) {
    const QTableWidgetItem* item = w.MSFlexGrid1->item(row, c);
    texts << (item ? item->text() : QString());
  }
  return texts;
}

inline QStringList ReadRecord(const records::Layout& layout, int n) {
  QStringList fields;
  EXPECT_EQ(records::RecordFile(layout).read(n, fields), records::Status::Ok);
  return fields;
}

inline QString PathOf(const records::Layout& layout) {
  return QDir(records::DataFolder())
      .filePath(QString::fromUtf8(layout.fileName.data(), static_cast<qsizetype>(layout.fileName.size())));
}

inline QByteArray FileBytes(const records::Layout& layout) {
  QFile file(PathOf(layout));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The controls the tab key visits from the first of the focus order, by name, once round.
inline QStringList TabStops(const Form1& w) {
  QStringList names;
  QWidget* first = w.control(w.member().focusOrder.value(0));
  for (QWidget* c = first; c && (c != first || names.isEmpty()); c = c->nextInFocusChain())
    if ((c->focusPolicy() & Qt::TabFocus) && c->isEnabled() && c->parentWidget() == &w) names << c->objectName();
  return names;
}

// Boxes, grid and buttons each stand whole inside the window, none over another (drossel's
// "BACK" and "NEXT" share one edge pixel), but for "新規", which lies below it; the tab key
// reaches every box and button, "新規" among them, in the member's order.
inline void ExpectSoundLayout(const Member& m) {
  SCOPED_TRACE(m.program.toStdString());
  Form1 w(m);
  const QRect client = w.rect();
  std::vector<QWidget*> controls{w.MSFlexGrid1, w.cmdupdate, w.cmdfirst, w.cmdprevious, w.cmdnext, w.cmdlast,
                                 w.Command1};
  for (int f = 0; f < m.layout.fieldCount; ++f) {
    ASSERT_TRUE(w.box(f)) << f;
    controls.push_back(w.box(f));
  }
  const auto inner = [](const QWidget* c) { return c->geometry().adjusted(1, 0, -1, 0); };
  for (QWidget* c : controls) EXPECT_TRUE(client.contains(c->geometry())) << c->objectName().toStdString();
  for (std::size_t i = 0; i < controls.size(); ++i)
    for (std::size_t j = i + 1; j < controls.size(); ++j)
      EXPECT_FALSE(inner(controls[i]).intersects(inner(controls[j])))
          << controls[i]->objectName().toStdString() << " " << controls[j]->objectName().toStdString();
  EXPECT_GE(w.cmdadd->geometry().top(), client.bottom());
  EXPECT_EQ(static_cast<int>(m.columnWidths.size()), m.layout.fieldCount);
  EXPECT_EQ(TabStops(w), m.focusOrder);
}

// A message box as the desktop showed it.
struct ShownBox {
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
  QString title;
  QString text;
};

// The message boxes an action shows through the desktop's own boxes, each closed with OK
// once it is up.
inline std::vector<ShownBox> ShownMessageBoxes(const std::function<void()>& action) {
  platform::MessageSink& recorder = platform::Messages();
  platform::SetMessageSink(nullptr);
  std::vector<ShownBox> shown;
  QTimer closer;
  closer.setInterval(0);
  QObject::connect(&closer, &QTimer::timeout, [&shown] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    shown.push_back({box->icon(), box->standardButtons(), box->windowTitle(), box->text()});
    box->button(QMessageBox::Ok)->click();
  });
  closer.start();
  action();
  closer.stop();
  platform::SetMessageSink(&recorder);
  return shown;
}

// Shows the window and lets it lay itself out before its picture is taken; the picture is the
// member's client size in twips.
inline void Snapshot(Form1& window, const QString& name) {
  window.show();
  testsupport::ProcessEvents();
  EXPECT_EQ(QImage(testsupport::SaveSnapshot(&window, name)).size(),
            QSize(platform::Twips(window.member().clientWidth), platform::Twips(window.member().clientHeight)))
      << name.toStdString();
}

}  // namespace listeditor::testing
