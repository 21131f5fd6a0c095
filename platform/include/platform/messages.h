#pragma once

// Message boxes and the beep, behind one interface that tests replace.

#include <QString>

namespace platform {

class MessageSink {
 public:
  virtual ~MessageSink() = default;
  virtual void message(const QString& text, const QString& title) = 0;
  // A message box with no icon, OK only; a sink that draws no boxes takes it as a message.
  virtual void plainMessage(const QString& text, const QString& title) { message(text, title); }
  // A yes/no question; true for yes.
  virtual bool question(const QString& text, const QString& title) = 0;
  virtual void beep() = 0;
};

// The sink in use; nullptr puts the desktop's message boxes back.
void SetMessageSink(MessageSink* sink);
MessageSink& Messages();

void ShowMessage(const QString& text, const QString& title = QString());
void ShowPlainMessage(const QString& text, const QString& title = QString());
bool AskQuestion(const QString& text, const QString& title = QString());
void Beep();

// An address or a file's path as a message shows it: one longer than 200 characters (a
// setting pasted wrong, a deep folder) is cut there, never inside a character, and ends in
// "…", so that the box stays smaller than the screen.
QString ShownAddress(const QString& address);

}  // namespace platform
