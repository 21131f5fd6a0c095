/*
 * Checks that writing a control what it already shows paints nothing, and that writing something
 * else paints that control and no unrelated one. A table pairs each kind of control with a write
 * that is run twice and a write that differs. One loop puts each case in a window of its own, lets
 * the first painting finish, then counts the paints each later write causes. Controls are told
 * apart by object name, so every factory names its control "c".
 */
#include "platform/write.h"

#include "platform/controls.h"
#include "platform/look.h"
#include "platform/multilinebox.h"
#include "testsupport/testsupport.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace platform {
namespace {

// A new pixmap has undefined contents until it is filled. Each call makes a separate picture, even
// for the same colour.
QPixmap Filled(const QColor& colour) {
  QPixmap p(20, 10);
  p.fill(colour);
  return p;
}

QFont BoxFont() { return JapaneseFont(QStringLiteral("ＭＳ Ｐゴシック"), 9); }

// Every way a window writes a control: what the control shows already, written again (as a
// tick that changed nothing writes it), repaints nothing; something else repaints it.
TEST(Write, AControlRepaintsOnlyWhenWhatItShowsChanges) {
  struct Case {
    const char* name;
    // The window passed in becomes the parent and owns the control, so the plain pointer needs no
    // delete.
    std::function<QWidget*(QWidget* window)> make;
    std::function<void(QWidget*)> shown;  // written first, then again
    std::function<void(QWidget*)> other;
    bool seeThrough = false;  // the window shows through it, and is painted with it
  };
  // These casts are unchecked: a case must pair its write with a factory that makes that very
  // type.
  const auto line = [](QWidget* w) { return static_cast<QLineEdit*>(w); };
  const auto label = [](QWidget* w) { return static_cast<QLabel*>(w); };
  const auto several = [](QWidget* w) { return static_cast<QPlainTextEdit*>(w); };
  const auto picture = [](QWidget* w) { return static_cast<PictureBox*>(w); };
  const auto textBox = [](QWidget* window) { return MakeTextBox(window, QStringLiteral("c"), 0, 0, 600, 225, BoxFont()); };
  const auto makeLabel = [](QWidget* window) {
    return MakeLabel(window, QStringLiteral("c"), QString(), 0, 0, 900, 255, BoxFont(), Qt::white);
  };
  const auto transparentLabel = [makeLabel](QWidget* window) {
    Label* l = makeLabel(window);
    l->setTransparent(true);
    return l;
  };
  const auto pictureBox = [](QWidget* window) { return MakePictureBox(window, QStringLiteral("c"), 0, 0, 600, 300, Qt::white); };
  const auto severalLines = [](QWidget* window) {
    return MakeMultiLineBox(window, QStringLiteral("c"), 0, 0, 3000, 1200, BoxFont());
  };
  // Boxes whose pictures other boxes show, drawn for the screen.
  PictureBox sources[2];
  // The pixel ratio is ignored, as a plain colour looks the same at any scale. The cases refer to
  // these boxes, which must outlive the loop.
  sources[0].drawRatioPicture([](qreal) { return Filled(Qt::red).toImage(); });
  sources[1].drawRatioPicture([](qreal) { return Filled(Qt::blue).toImage(); });
  // Made once, so that both writes hand over the same picture; QPixmap(red) shares its data and
  // its cache key, which a second Filled(Qt::red) would not.
  const QPixmap red = Filled(Qt::red);
  // The inner function keeps its own copy of the colour, because the argument is gone by the time
  // the case runs.
  const auto back = [](const QColor& c) { return [c](QWidget* w) { SetBackColor(w, c); }; };
  const auto fore = [](const QColor& c) { return [c](QWidget* w) { SetForeColor(w, c); }; };

  // The record's line breaks need their own case: a plain text edit gives "\r\n" back as "\n", so
  // comparing the raw text with the box's would find a difference every time. For the copied
  // picture, the differing write is an empty pixmap, so clearing a picture must repaint too.
  const Case cases[] = {
      {"text box", textBox, [&](QWidget* w) { Write(line(w), QStringLiteral("46.1790724563921")); },
       [&](QWidget* w) { Write(line(w), QStringLiteral("46.1790835112210")); }},
      {"text box, UTF-8", textBox, [&](QWidget* w) { Write(line(w), std::string_view("白露")); },
       [&](QWidget* w) { Write(line(w), std::string_view("寒露")); }},
      {"label", makeLabel, [&](QWidget* w) { Write(label(w), QStringLiteral("甲子")); },
       [&](QWidget* w) { Write(label(w), QStringLiteral("乙丑")); }},
      {"several-line box", severalLines, [&](QWidget* w) { Write(several(w), QStringLiteral("一\n二")); },
       [&](QWidget* w) { Write(several(w), QStringLiteral("一\n三")); }},
      {"several-line box, a record's line breaks", severalLines,
       [&](QWidget* w) { Write(several(w), QStringLiteral("一\r\n二")); },
       [&](QWidget* w) { Write(several(w), QStringLiteral("一\r\n三")); }},
      {"picture box, a picture", pictureBox, [&](QWidget* w) { Write(picture(w), red); },
       [&](QWidget* w) { Write(picture(w), Filled(Qt::blue)); }},
      {"picture box, a copy of the picture", pictureBox, [&](QWidget* w) { Write(picture(w), QPixmap(red)); },
       [&](QWidget* w) { Write(picture(w), QPixmap()); }},
      {"picture box, another box's picture", pictureBox, [&](QWidget* w) { Write(picture(w), sources[0]); },
       [&](QWidget* w) { Write(picture(w), sources[1]); }},
      {"back colour, text box", textBox, back(Qt::yellow), back(Qt::green)},
      {"back colour, label", makeLabel, back(Qt::yellow), back(Qt::green)},
      {"back colour, transparent label", transparentLabel, back(Qt::yellow), back(Qt::green), true},
      {"back colour, picture box", pictureBox, back(Qt::yellow), back(Qt::green)},
      {"back colour, frame",
       [](QWidget* window) {
         return MakeFrame(window, QStringLiteral("c"), QStringLiteral("枠"), 0, 0, 900, 900, BoxFont(), Qt::black,
                          Qt::white);
       },
       back(Qt::yellow), back(Qt::green)},
      {"back colour, button",
       [](QWidget* window) {
         return MakeButton(window, QStringLiteral("c"), QStringLiteral("閉じる"), 0, 0, 900, 300, BoxFont(),
                           VbColor(kButtonFace));
       },
       back(kChosenModeColour), back(kNotChosenModeColour)},
      {"fore colour, text box", textBox, fore(Qt::red), fore(Qt::blue)},
      {"fore colour, label", makeLabel, fore(Qt::red), fore(Qt::blue)},
  };
  for (const Case& c : cases) {
    QWidget window;
    window.setObjectName(QStringLiteral("window"));
    window.resize(300, 200);
    QWidget* control = c.make(&window);
    // Written before the window is shown, so the first painting already includes it.
    c.shown(control);
    window.show();
    // The paints of showing the window must be over before the counter starts, or they would be
    // blamed on the second write.
    testsupport::ProcessEvents();
    testsupport::PaintCounter counter(&window);
    c.shown(control);
    // Qt delivers repaint requests through the event loop; read without this, the counter would be
    // empty whether or not the write asked for a repaint.
    testsupport::ProcessEvents();
    EXPECT_TRUE(counter.paints.empty()) << c.name;
    c.other(control);
    testsupport::ProcessEvents();
    // Names are compared as a set: painting the control more than once passes, but painting any
    // other widget fails.
    std::set<QString> painted{QStringLiteral("c")};
    // Qt paints what lies behind a see-through widget before the widget itself, so the window's
    // name is expected as well.
    if (c.seeThrough) painted.insert(QStringLiteral("window"));
    EXPECT_EQ(counter.painted(), painted) << c.name;
  }
}

}  // namespace
}  // namespace platform
