#pragma once

// A fresh settings store and data folder, recorders, and grellion2's main window created
// and loaded at a fixed moment; the window is taken down after the test.

#include "grellion2/mainform.h"
#include "platform/controls.h"
#include "records/layouts.h"
#include "records/recordfile.h"
#include "testsupport/testsupport.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

#include <gtest/gtest.h>

#include <memory>

class MainWindowTest : public ::testing::Test {
 protected:
  ~MainWindowTest() override {
    delete window_.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  grellion2::Form1& open(const platform::CivilTime& at) {
    clock_ = std::make_unique<testsupport::FixedClock>(at);
    window_ = new grellion2::Form1;
    window_->Form_Load();
    return *window_;
  }

  // Record n of a per-term weather table with one cell filled.
  static void writeCell(const records::Layout& layout, int n, int cell, const QString& text) {
    records::RecordFile file(layout);
    QStringList fields(layout.fieldCount);
    if (file.count() >= n) file.read(n, fields);
    fields[cell] = text;
    ASSERT_EQ(file.write(n, fields), records::Status::Ok);
  }
  static void writeRecord(const records::Layout& layout, int n, const QStringList& fields) {
    records::RecordFile file(layout);
    ASSERT_EQ(file.write(n, fields), records::Status::Ok);
  }

  // A choice in a combo box as the user makes it.
  static void choose(QComboBox* combo, int index) {
    combo->setCurrentIndex(index);
    emit combo->activated(index);
  }

  static QString text(const QPlainTextEdit* box) { return box->toPlainText(); }
  static QColor foreColour(const QWidget* w) { return w->palette().color(QPalette::Text); }
  static QRgb shown(const platform::PictureBox* box) {
    const QImage image = box->picture().toImage();
    return image.isNull() ? 0 : image.pixel(image.width() / 2, image.height() / 2);
  }

  testsupport::TempSettings store_;
  testsupport::TempDataFolder data_;
  testsupport::Recorders recorders_;
  std::unique_ptr<testsupport::FixedClock> clock_;
  QPointer<grellion2::Form1> window_;
};
