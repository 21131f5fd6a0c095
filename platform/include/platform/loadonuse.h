#pragma once

// A window that is loaded, hidden, the first time anything asks for it (its Form_Load runs
// then), shown on demand, and unloaded (hidden and deleted) when it closes; while it is loaded
// every caller gets the same one. The window names this class a friend when its constructor
// is private, and calls Forget from its destructor.

#include "platform/desktop.h"

#include <QWidget>

namespace platform {

template <typename Form>
class LoadOnUse {
 public:
  static Form& Get() {
    if (!slot()) {
      slot() = new Form;
      slot()->Form_Load();
    }
    return *slot();
  }
  static Form* IfLoaded() { return slot(); }
  // Shows the window without waiting for it, loading it first if need be, and brings it forward.
  static void Show() {
    Form& f = Get();
    f.show();
    f.raise();
    f.activateWindow();
  }
  // A program's first window: loaded and shown the way its starter asked (minimised or not)
  // the first time, else only shown again.
  static Form& OpenStart(ProgramEnd end = ProgramEnd::WithMainWindow) {
    if (Form* f = slot()) {
      f->show();
      return *f;
    }
    Form& f = Get();
    ShowStartWindow(&f, end);
    return f;
  }
  static void Unload() {
    if (Form* f = slot()) {
      slot() = nullptr;
      f->hide();
      f->deleteLater();
    }
  }
  static void Forget(const Form* form) {
    if (slot() == form) slot() = nullptr;
  }

 private:
  static Form*& slot() {
    static Form* form = nullptr;
    return form;
  }
};

}  // namespace platform
