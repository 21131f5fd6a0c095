#pragma once

// The window parts the suite's windows are built of, beyond Qt's own: a picture box that
// holds a picture by value and can print text, a frame with a coloured caption and
// lines drawn on it, and a caption label that takes its own clicks. Every control
// carries its window's control name as its object name ("Label7(3)" for a member of
// a caption array).

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QLineF>
#include <QPixmap>
#include <QStaticText>
#include <QString>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

class QAbstractButton;
class QLineEdit;
class QPushButton;

namespace platform {

// Draws a picture filling an image of the pixel size it is given (every picture of the
// drawing kit takes its size so).
using PictureDrawer = std::function<QImage(const QSize& pixels)>;
// Draws a picture of its own size for a device pixel ratio: an image of that size × the
// ratio, marked with the ratio (the drawing kit's pictures of a fixed size take it so).
using RatioPictureDrawer = std::function<QImage(qreal ratio)>;

// A picture that shows at `size` device-independent pixels, drawn for a screen of that
// device pixel ratio: `size` × ratio pixels, marked with the ratio, so that it stays crisp
// on a high-dpi screen. A null pixmap for an empty size.
QPixmap PictureAtRatio(double ratio, const QSize& size, const PictureDrawer& draw);
// The same for the screen the widget is shown on (its devicePixelRatioF).
QPixmap ScreenPicture(const QWidget* widget, const QSize& size, const PictureDrawer& draw);

// A picture kept as its drawing: drawn for a device pixel ratio, and drawn again when asked
// for a ratio it was not last drawn for (its window moved to a screen of another ratio).
// Every widget of a window hears of such a move by a QEvent::ScreenChangeInternal, a
// hidden one too; a widget that holds a drawing follows it there and in its paint event.
template <class Picture>
class RatioDrawing {
 public:
  using Draw = std::function<Picture(qreal ratio)>;

  explicit operator bool() const { return static_cast<bool>(draw_); }
  void set(Draw draw) {
    draw_ = std::move(draw);
    ratio_ = 0;
  }
  void clear() { set(nullptr); }
  // Draws the picture again unless it was last drawn for this ratio; true when it did.
  bool follow(qreal ratio, Picture& picture) {
    if (!draw_ || ratio == ratio_) return false;
    picture = draw_(ratio);
    ratio_ = ratio;
    return true;
  }

 private:
  Draw draw_;
  qreal ratio_ = 0;
};

class PictureBox : public QWidget {
  Q_OBJECT
 public:
  explicit PictureBox(QWidget* parent = nullptr);

  // The picture shown, copied by value; a null pixmap clears it. The picture the box shows
  // already (or a copy of it) leaves the box as it is.
  void setPicture(const QPixmap& picture);
  // Shows a picture drawn for the box's screen, and draws it again whenever the box's device
  // pixel ratio changes (its window moved to a screen of another ratio): at the box's size,
  // at a size of its own, or a picture of a fixed size drawn for the ratio.
  void drawPicture(const PictureDrawer& draw);
  void drawPicture(const QSize& size, const PictureDrawer& draw);
  void drawRatioPicture(const RatioPictureDrawer& draw);
  // Shows what another box shows; a drawn picture goes on being drawn for this box's screen.
  // A box that shows the source's picture already is left as it is.
  void showPictureOf(const PictureBox& source);
  const QPixmap& picture() const { return picture_; }
  // Stretched pictures fill the box; others sit at its top left corner.
  void setStretch(bool stretch);
  void setBorder(bool border);
  void setForeColor(const QColor& colour);
  QColor foreColor() const { return fore_; }

  // Prints text at the top left corner (0, 0) in the box's font and fore colour; the
  // text stays until cleared or printed over.
  void printText(const QString& text);
  void clearPrinted();
  const QString& printedText() const { return printed_; }
  // Width and height of a text in the box's font, in twips.
  QSize textSizeTwips(const QString& text) const;

 signals:
  void clicked();
  void mousePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPoint& at);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void showDrawing(RatioDrawing<QPixmap>::Draw draw);
  // Draws the kept drawing again for the box's ratio when it was drawn for another; true
  // when it did.
  bool followRatio() { return drawing_.follow(devicePixelRatioF(), picture_); }

  QPixmap picture_;
  RatioDrawing<QPixmap> drawing_;
  QString printed_;
  QStaticText printedLayout_;
  QColor fore_{Qt::black};
  bool stretch_ = false;
  bool border_ = true;
};

class Frame : public QWidget {
  Q_OBJECT
 public:
  explicit Frame(const QString& caption, QWidget* parent = nullptr);

  void setCaption(const QString& caption);
  const QString& caption() const { return caption_; }
  void setCaptionColor(const QColor& colour);
  QColor captionColor() const { return captionColor_; }
  void setCaptionFont(const QFont& font);
  // A plain frame draws neither border nor caption.
  void setPlain(bool plain);
  // Lines drawn on the frame, in pixels of the frame.
  void addLine(const QLineF& line, const QColor& colour = Qt::black);
  int lineCount() const { return static_cast<int>(lines_.size()); }

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  struct Line {
    QLineF line;
    QColor colour;
  };
  QString caption_;
  QColor captionColor_{Qt::black};
  QFont captionFont_;
  bool plain_ = false;
  std::vector<Line> lines_;
};

class Label : public QLabel {
  Q_OBJECT
 public:
  explicit Label(const QString& text, QWidget* parent = nullptr);
  // A transparent label shows what lies under it, whatever its back colour.
  void setTransparent(bool transparent);
  bool transparent() const { return transparent_; }

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool transparent_ = false;
};

// The back colour of a control: buttons, labels, text boxes, frames, picture boxes
// and windows alike. A control is painted only when its colour changes.
void SetBackColor(QWidget* control, const QColor& colour);
QColor BackColor(const QWidget* control);
void SetForeColor(QWidget* control, const QColor& colour);

// Whether a control is one that the labels beside it lie beneath: a box (a text, list, combination
// or grid box), a button or a picture box. A label is drawn on its container, under every such
// control there, so that its back never covers one; frames and chart surfaces carry labels.
bool LiesAboveLabels(const QWidget* control);
// Puts a label beneath the controls beside it that lie above labels, and above everything else.
void StackBeneathControls(QWidget* label);

// Builders that name, place (twips within the parent) and dress a control. A label is made
// beneath the controls beside it (StackBeneathControls).
Label* MakeLabel(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                 int height, const QFont& font, const QColor& back, const QColor& fore = Qt::black,
                 Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                        int height, const QFont& font, const QColor& back);
QLineEdit* MakeTextBox(QWidget* parent, const QString& name, int left, int top, int width, int height,
                       const QFont& font, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
Frame* MakeFrame(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                 int height, const QFont& captionFont, const QColor& captionColour, const QColor& back);
PictureBox* MakePictureBox(QWidget* parent, const QString& name, int left, int top, int width, int height,
                           const QColor& back);

// The smallest size a fitted face takes: smaller glyphs no longer read (about 10 pixels at 96 dpi).
inline constexpr double kSmallestReadablePoints = 7.75;

// The font's size stepped down until the text is no wider than the room, in pixels, but never
// below kSmallestReadablePoints (a font laid out smaller keeps its size): for a caption that the
// IPA faces make wider than the place it was laid out for.
QFont FittedFont(QFont font, const QString& text, int room);
// The same for a caption wrapped in its label's rectangle (alignment and word wrap as given);
// a caption that does not fit even so shows from its first line and carries its whole text in
// its tooltip.
void FitWrappedCaption(QLabel* label, int flags);

// The IPA faces are wider than the faces the windows were laid out for: a text box whose
// widest expected text would not fit gets a smaller size of its font. A box whose texts do
// not fit even at the smallest readable size keeps that size, shows a text's beginning, and
// carries the whole of a text it cannot show in its tooltip, in step with the text.
void FitTextBoxFont(QLineEdit* box, const QString& widest);
// Boxes that stand side by side take one face: the smallest size any of them needs for
// its widest text.
void FitTextBoxFonts(std::initializer_list<std::pair<QLineEdit*, QString>> boxes);
// For a box whose texts vary much in width: every text it shows is fitted so, each time
// it changes, from the box's present size down, never above it.
void FitTextBoxFontToText(QLineEdit* box);

// Puts a window of that client size in twips in the middle of the screen, fixed in size.
void FixAndCentre(QWidget* window, int width, int height);

}  // namespace platform
