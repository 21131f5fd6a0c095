#include "platform/controls.h"

#include "platform/look.h"
#include "testsupport/testsupport.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <vector>

namespace platform {
namespace {

// A long text written into a narrow box shows its beginning, as a text box shows it, also
// when the program writes the same text again (a tick whose value did not change).
TEST(TextBox, ProgramWritesShowTheTextFromItsFirstCharacter) {
  QWidget window;
  QLineEdit* box = MakeTextBox(&window, QStringLiteral("Text6"), 0, 0, 600, 225,
                               JapaneseFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));
  window.show();
  const QString longitude = QStringLiteral("46.1790724563921");
  for (int write = 0; write < 3; ++write) {
    box->setText(longitude);
    EXPECT_EQ(box->cursorPosition(), 0) << "write " << write;
  }
  box->setText(QStringLiteral("359.999999999999"));
  EXPECT_EQ(box->cursorPosition(), 0);
}

// A number box of the sky display: 1185 x 240 twips in the face with even digits.
QLineEdit* NumberBox(QWidget* window, const QString& name, int top) {
  return MakeTextBox(window, name, 0, top, 1185, 240, JapaneseFont(QStringLiteral("ＭＳ ゴシック"), 8.25));
}

// Fifteen digits do not fit a box of the sky display at any readable size: every way of fitting
// keeps the smallest readable face, shows the digits from the first, and carries the whole text
// in the tooltip, in step with the text; a text that fits carries none.
TEST(TextBoxFit, BelowTheSmallestReadableFaceTheBoxShowsTheFirstDigitsAndTheWholeInItsTooltip) {
  const QString fifteen = QStringLiteral("-123.456789012345");
  const QString lead = QStringLiteral("-123.4567");
  const struct {
    const char* name;
    std::function<void(QLineEdit*, QLineEdit*)> fit;
  } cases[] = {
      {"one box", [&](QLineEdit* box, QLineEdit*) { FitTextBoxFont(box, fifteen); }},
      {"boxes side by side", [&](QLineEdit* box, QLineEdit* other) {
         FitTextBoxFonts({{other, "1.5"}, {box, fifteen}});
         EXPECT_EQ(other->font(), box->font()) << "one face";
       }},
      {"fitted to each text", [&](QLineEdit* box, QLineEdit*) {
         box->setText(fifteen);
         FitTextBoxFontToText(box);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget window;
    QLineEdit* box = NumberBox(&window, QStringLiteral("box"), 0);
    QLineEdit* other = NumberBox(&window, QStringLiteral("other"), 300);
    QLineEdit* leading = NumberBox(&window, QStringLiteral("leading"), 600);
    c.fit(box, other);
    window.show();
    EXPECT_EQ(box->font().pointSizeF(), kSmallestReadablePoints);
    const QString texts[] = {fifteen, QStringLiteral("-20.8350890441795"), fifteen};
    for (const QString& text : texts) {
      box->setText(text);
      EXPECT_EQ(box->cursorPosition(), 0) << text.toStdString();
      EXPECT_EQ(box->toolTip(), text);
    }
    // The box shows the first digits where a box holding only them shows them (the last of them
    // left out of the comparison, whose neighbour differs).
    leading->setFont(box->font());
    leading->setText(lead);
    const QRect digits(0, 0, QFontMetrics(box->font()).horizontalAdvance(lead.chopped(1)), box->height());
    EXPECT_EQ(box->grab().toImage().copy(digits), leading->grab().toImage().copy(digits));
    box->setText(QStringLiteral("22.304431"));
    EXPECT_EQ(box->toolTip(), QString()) << "a text that fits";
  }
}

// A text that fits above the smallest readable size takes the largest size that fits and no
// tooltip; a face laid out smaller than that size keeps its own.
TEST(TextBoxFit, AboveTheSmallestReadableFaceTheFitIsAsBefore) {
  QWidget window;
  QLineEdit* box = NumberBox(&window, QStringLiteral("box"), 0);
  box->setFont(JapaneseFont(QStringLiteral("ＭＳ ゴシック"), 10.5));
  FitTextBoxFont(box, QStringLiteral("-123.456789"));
  EXPECT_GT(box->font().pointSizeF(), kSmallestReadablePoints);
  EXPECT_LT(box->font().pointSizeF(), 10.5);
  box->setText(QStringLiteral("-123.456789"));
  EXPECT_EQ(box->toolTip(), QString());
  const QFont tiny = JapaneseFont(QStringLiteral("ＭＳ Ｐゴシック"), 6.75);
  EXPECT_EQ(FittedFont(tiny, QStringLiteral("-123.456789012345"), 10).pointSizeF(), 6.75);
}

// A wrapped caption shrinks to fit its label, down to the smallest readable size; one that
// does not fit even then shows from its first line and carries its whole text in its tooltip.
TEST(CaptionFit, AWrappedCaptionNeverShrinksBelowTheSmallestReadableFace) {
  const struct {
    const char* caption;
    double points;
    bool cut;
  } cases[] = {
      {"北よりの風", 12, false},
      {"よく晴れて、日中暖かく、朝晩寒い（涼しい）よく晴れて、日中暖かく、朝晩寒い（涼しい）", kSmallestReadablePoints,
       true},
  };
  for (const auto& c : cases) {
    QWidget window;
    const QString caption = QString::fromUtf8(c.caption);
    Label* label = MakeLabel(&window, QStringLiteral("Label1"), caption, 0, 0, 1500, 480,
                             JapaneseFont(QStringLiteral("ＭＳ Ｐゴシック"), 12), Qt::white);
    label->setWordWrap(true);
    FitWrappedCaption(label, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap);
    EXPECT_EQ(label->font().pointSizeF(), c.points) << c.caption;
    EXPECT_EQ(label->toolTip(), c.cut ? caption : QString()) << c.caption;
    EXPECT_EQ(label->alignment(), Qt::AlignLeft | (c.cut ? Qt::AlignTop : Qt::AlignVCenter)) << c.caption;
  }
}

// A label is made beneath the boxes, buttons and picture boxes beside it, made before it or
// after, and above the frames and surfaces it is drawn on; labels keep their order among
// themselves.
TEST(Labels, LieBeneathTheControlsBesideThemAndAboveWhatTheyAreDrawnOn) {
  QWidget window;
  const QFont font = JapaneseFont(QStringLiteral("ＭＳ Ｐゴシック"), 9);
  QWidget* surface = new QWidget(&window);
  Frame* frame = MakeFrame(&window, QStringLiteral("Frame1"), QString(), 0, 0, 3000, 3000, font, Qt::black, Qt::white);
  QLineEdit* box = MakeTextBox(&window, QStringLiteral("Text1"), 0, 0, 600, 300, font);
  Label* first = MakeLabel(&window, QStringLiteral("Label1"), QStringLiteral("余り"), 0, 0, 600, 300, font, Qt::black);
  QPushButton* button = MakeButton(&window, QStringLiteral("Command1"), QString(), 0, 0, 600, 300, font, Qt::white);
  PictureBox* picture = MakePictureBox(&window, QStringLiteral("Picture1"), 0, 0, 600, 300, Qt::black);
  Label* second = MakeLabel(&window, QStringLiteral("Label2"), QStringLiteral("乾"), 0, 0, 600, 300, font, Qt::black);
  const QObjectList stack = window.children();
  const auto below = [&stack](QObject* a, QObject* b) { return stack.indexOf(a) < stack.indexOf(b); };
  for (QObject* control : std::initializer_list<QObject*>{box, button, picture}) {
    EXPECT_TRUE(below(first, control)) << control->objectName().toStdString();
    EXPECT_TRUE(below(second, control)) << control->objectName().toStdString();
  }
  for (QObject* ground : std::initializer_list<QObject*>{surface, frame}) EXPECT_TRUE(below(ground, first));
  EXPECT_TRUE(below(first, second));
  EXPECT_EQ(testsupport::LabelsOverControls(&window), QStringList());
}

// A picture for a high-dpi screen is drawn with that many more pixels, marked with the
// ratio, so that it takes the same room on the screen as at 1x.
TEST(Pictures, DrawnAtTheScreensPixelRatio) {
  struct Case {
    double ratio;
    QSize pixels;
  };
  const Case cases[] = {{1, {40, 30}}, {2, {80, 60}}, {1.5, {60, 45}}, {0, {40, 30}}};
  for (const Case& c : cases) {
    std::vector<QSize> asked;
    const QPixmap p = PictureAtRatio(c.ratio, QSize(40, 30), [&asked](const QSize& s) {
      asked.push_back(s);
      QImage image(s, QImage::Format_RGB32);
      image.fill(Qt::white);
      return image;
    });
    EXPECT_EQ(asked, std::vector<QSize>{c.pixels}) << c.ratio;
    EXPECT_EQ(p.size(), c.pixels) << c.ratio;
    EXPECT_EQ(p.deviceIndependentSize(), QSizeF(40, 30)) << c.ratio;
  }
  EXPECT_TRUE(PictureAtRatio(2, QSize(0, 30), [](const QSize& s) { return QImage(s, QImage::Format_RGB32); }).isNull());
}

// A 2x picture in a picture box covers the box as a 1x one does: the picture's right
// half lands on the box's right half, not beyond it.
TEST(Pictures, APictureBoxShowsASharpPictureAtItsOwnSize) {
  PictureBox box;
  box.setBorder(false);
  box.resize(40, 30);
  box.setPicture(PictureAtRatio(2, box.size(), [](const QSize& s) {
    QImage image(s, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter(&image).fillRect(QRect(s.width() / 2, 0, s.width() / 2, s.height()), Qt::white);
    return image;
  }));
  const QImage shown = box.grab().toImage();
  EXPECT_EQ(shown.pixelColor(10, 15), QColor(Qt::black));
  EXPECT_EQ(shown.pixelColor(30, 15), QColor(Qt::white));
}

// Every way a box is given a drawn picture keeps the drawing, so that a window dragged onto a
// screen of another ratio shows its pictures drawn for that screen; a picture given as it is
// (a loaded file) stays as it is, and a copy of a drawn picture follows like its source.
TEST(Pictures, DrawnPicturesFollowTheirWindowToAScreenOfAnotherRatio) {
  QWidget window;
  window.resize(200, 100);
  int drawings = 0;
  const auto white = [&drawings](const QSize& pixels) {
    ++drawings;
    QImage image(pixels, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
  };
  const auto box = [&window](const char* name) {
    PictureBox* b = MakePictureBox(&window, QString::fromLatin1(name), 0, 0, 600, 450, Qt::black);
    return b;
  };
  PictureBox* atBoxSize = box("atBoxSize");
  atBoxSize->drawPicture(white);
  PictureBox* ownSize = box("ownSize");
  ownSize->drawPicture(QSize(30, 20), white);
  PictureBox* forRatio = box("forRatio");
  forRatio->drawRatioPicture([&white](qreal ratio) {
    QImage image = white((QSizeF(16, 8) * ratio).toSize());
    image.setDevicePixelRatio(ratio);
    return image;
  });
  PictureBox* hiddenSource = box("hiddenSource");
  hiddenSource->drawPicture(white);
  hiddenSource->hide();
  PictureBox* copy = box("copy");
  copy->showPictureOf(*hiddenSource);
  PictureBox* loaded = box("loaded");
  loaded->setPicture(QPixmap::fromImage(white(QSize(10, 10))));
  window.show();
  ASSERT_EQ(testsupport::PicturesNotAtRatio(&window, 1), QStringList());

  testsupport::MoveToSharpScreen(&window);
  ASSERT_EQ(window.devicePixelRatioF(), testsupport::kSharpRatio);
  EXPECT_EQ(testsupport::PicturesNotAtRatio(&window, 2), QStringList{"loaded"});
  EXPECT_EQ(atBoxSize->picture().size(), QSize(80, 60));
  EXPECT_EQ(ownSize->picture().size(), QSize(60, 40));
  EXPECT_EQ(forRatio->picture().size(), QSize(32, 16));
  EXPECT_EQ(copy->picture().size(), QSize(80, 60));
  EXPECT_EQ(loaded->picture().size(), QSize(10, 10));
  const int drawn = drawings;
  window.grab();
  EXPECT_EQ(drawings, drawn) << "a repaint on the same screen draws nothing again";

  testsupport::MoveToPlainScreen(&window);
  EXPECT_EQ(testsupport::PicturesNotAtRatio(&window, 1), QStringList());
  EXPECT_EQ(atBoxSize->picture().size(), QSize(40, 30));

  loaded->showPictureOf(*ownSize);
  ownSize->setPicture(QPixmap());
  testsupport::MoveToSharpScreen(&window);
  EXPECT_EQ(loaded->picture().size(), QSize(60, 40)) << "a copy keeps its drawing after its source changed";
  EXPECT_TRUE(ownSize->picture().isNull()) << "a picture given as it is ends the drawing";
}

}  // namespace
}  // namespace platform
