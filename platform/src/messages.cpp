/*
 * Sends messages, questions and beeps through one replaceable sink, so callers need not know who
 * answers them. The free functions look the sink up at each call: the one set by SetMessageSink,
 * or desktop message boxes when none is set.
 */
#include "platform/messages.h"

#include <QApplication>
#include <QMessageBox>

namespace platform {

namespace {

QString Title(const QString& title) { return title.isEmpty() ? QApplication::applicationName() : title; }

class DesktopMessages final : public MessageSink {
 public:
  void message(const QString& text, const QString& title) override {
    QMessageBox::information(QApplication::activeWindow(), Title(title), text);
  }
  void plainMessage(const QString& text, const QString& title) override {
    QMessageBox box(QMessageBox::NoIcon, Title(title), text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
  }
  bool question(const QString& text, const QString& title) override {
    // Closing the box without choosing counts as No.
    return QMessageBox::question(QApplication::activeWindow(), Title(title), text,
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
  }
  void beep() override { QApplication::beep(); }
};

MessageSink*& current() {
  static MessageSink* sink = nullptr;
  return sink;
}

}  // namespace

// The sink is not owned and must outlive its use here; null brings the desktop boxes back.
void SetMessageSink(MessageSink* sink) { current() = sink; }

MessageSink& Messages() {
  static DesktopMessages desktop;
  return current() ? *current() : desktop;
}

void ShowMessage(const QString& text, const QString& title) { Messages().message(text, title); }
void ShowPlainMessage(const QString& text, const QString& title) { Messages().plainMessage(text, title); }
bool AskQuestion(const QString& text, const QString& title) { return Messages().question(text, title); }
void Beep() { Messages().beep(); }

QString ShownAddress(const QString& address) {
  constexpr qsizetype kLongest = 200;
  if (address.size() <= kLongest) return address;
  qsizetype cut = kLongest;
  // If the 200th unit is the first half of a surrogate pair, 199 units are kept and the ellipsis
  // makes 200.
  if (address.at(cut - 1).isHighSurrogate()) --cut;  // never half a character
  return address.left(cut) + QChar(0x2026);
}

}  // namespace platform
