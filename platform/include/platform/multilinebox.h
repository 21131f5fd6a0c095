#pragma once

// The suite's text box of several lines: Qt's plain text box, whose paste takes plain text
// only and takes nothing from data that holds none. Qt's own paste fails on data without
// formats, which a middle click or Ctrl+V hands it when nothing was selected or copied.

#include <QFont>
#include <QPlainTextEdit>
#include <QString>

class QMimeData;

namespace platform {

class MultiLineBox : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit MultiLineBox(QWidget* parent = nullptr) : QPlainTextEdit(parent) {}

 protected:
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
};

// Names, places (twips within the parent) and dresses a box of several lines, white as the
// text boxes are.
MultiLineBox* MakeMultiLineBox(QWidget* parent, const QString& name, int left, int top, int width, int height,
                               const QFont& font);

}  // namespace platform
