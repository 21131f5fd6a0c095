#include "platform/controls.h"

#include "platform/look.h"
#include "platform/write.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <utility>

namespace platform {

QPixmap PictureAtRatio(double ratio, const QSize& size, const PictureDrawer& draw) {
  if (size.isEmpty()) return {};
  if (!(ratio > 0)) ratio = 1;
  const QSize pixels(qRound(size.width() * ratio), qRound(size.height() * ratio));
  QImage image = draw(pixels);
  if (image.isNull()) return {};
  image.setDevicePixelRatio(ratio);
  return QPixmap::fromImage(std::move(image));
}

QPixmap ScreenPicture(const QWidget* widget, const QSize& size, const PictureDrawer& draw) {
  return PictureAtRatio(widget ? widget->devicePixelRatioF() : 1.0, size, draw);
}

namespace {

template <class Draw>
void EachExposedRect(QPainter& painter, const QRegion& exposed, Draw draw) {
  painter.save();
  for (const QRect& r : exposed) {
    painter.setClipRect(r);
    draw();
  }
  painter.restore();
}

}  // namespace

void DrawPicture(QPainter& painter, const QRegion& exposed, const QPixmap& picture, const QRect& target) {
  if (picture.isNull()) return;
  EachExposedRect(painter, exposed, [&] {
    if (target.isNull())
      painter.drawPixmap(0, 0, picture);
    else
      painter.drawPixmap(target, picture);
  });
}

void DrawPicture(QPainter& painter, const QRegion& exposed, const QImage& picture) {
  if (picture.isNull()) return;
  EachExposedRect(painter, exposed, [&] { painter.drawImage(0, 0, picture); });
}

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) { printedLayout_.setTextFormat(Qt::PlainText); }

void PictureBox::drawPicture(const PictureDrawer& draw) { drawPicture(size(), draw); }

void PictureBox::drawPicture(const QSize& size, const PictureDrawer& draw) {
  showDrawing([size, draw](qreal ratio) { return PictureAtRatio(ratio, size, draw); });
}

void PictureBox::drawRatioPicture(const RatioPictureDrawer& draw) {
  showDrawing([draw](qreal ratio) { return QPixmap::fromImage(draw(ratio)); });
}

void PictureBox::showPictureOf(const PictureBox& source) {
  if (picture_.cacheKey() == source.picture_.cacheKey()) return;  // shows it already
  // The source's picture serves as it is while this box is on a screen of the same ratio.
  drawing_ = source.drawing_;
  picture_ = source.picture_;
  followRatio();
  update();
}

void PictureBox::setPicture(const QPixmap& picture) {
  drawing_.clear();
  if (picture.cacheKey() == picture_.cacheKey()) return;  // the same picture, or a copy of it
  picture_ = picture;
  update();
}

void PictureBox::showDrawing(RatioDrawing<QPixmap>::Draw draw) {
  drawing_.set(std::move(draw));
  followRatio();
  update();
}

// A hidden box follows too, so that a box whose picture others copy has it ready for them.
bool PictureBox::event(QEvent* event) {
  if (event->type() == QEvent::ScreenChangeInternal && followRatio()) update();
  return QWidget::event(event);
}

void PictureBox::setStretch(bool stretch) {
  stretch_ = stretch;
  update();
}

void PictureBox::setBorder(bool border) {
  border_ = border;
  update();
}

void PictureBox::setForeColor(const QColor& colour) {
  fore_ = colour;
  update();
}

// Printing the text it shows already leaves the box alone, so that a box moved and
// printed again (a ticker) repaints only what the move uncovers.
void PictureBox::printText(const QString& text) {
  if (text == printed_) return;
  printed_ = text;
  printedLayout_.setText(text);
  update();
}

void PictureBox::clearPrinted() { printText(QString()); }

QSize PictureBox::textSizeTwips(const QString& text) const {
  const QFontMetrics m(font());
  return QSize(m.horizontalAdvance(text) * 15, m.height() * 15);
}

void PictureBox::paintEvent(QPaintEvent* event) {
  followRatio();
  QPainter p(this);
  DrawPicture(p, event->region(), picture_, stretch_ ? rect() : QRect());
  if (!printed_.isEmpty()) {
    p.setPen(fore_);
    p.setFont(font());
    // Laid out once and kept: a long printed line is painted again at every step of a ticker.
    p.drawStaticText(QPoint(0, 0), printedLayout_);
  }
  if (border_) {
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawLine(0, 0, width() - 1, 0);
    p.drawLine(0, 0, 0, height() - 1);
    p.setPen(Qt::white);
    p.drawLine(0, height() - 1, width() - 1, height() - 1);
    p.drawLine(width() - 1, 0, width() - 1, height() - 1);
  }
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
  event->accept();
  emit mousePressed(event->button(), event->modifiers(), event->position().toPoint());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (rect().contains(event->position().toPoint())) emit clicked();
}

Frame::Frame(const QString& caption, QWidget* parent) : QWidget(parent), caption_(caption) {}

void Frame::setCaption(const QString& caption) {
  caption_ = caption;
  update();
}

void Frame::setCaptionColor(const QColor& colour) {
  captionColor_ = colour;
  update();
}

void Frame::setCaptionFont(const QFont& font) {
  captionFont_ = font;
  update();
}

void Frame::setPlain(bool plain) {
  plain_ = plain;
  update();
}

void Frame::addLine(const QLineF& line, const QColor& colour) {
  lines_.push_back({line, colour});
  update();
}

void Frame::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, true);
  for (const Line& l : lines_) {
    p.setPen(QPen(l.colour, 1));
    p.drawLine(l.line);
  }
  p.setRenderHint(QPainter::Antialiasing, false);
  if (plain_) return;
  const QFontMetrics m(captionFont_);
  const int top = caption_.isEmpty() ? 0 : m.height() / 2;
  // An etched border, broken by the caption at the top left.
  const QRect box(0, top, width() - 2, height() - top - 2);
  p.setPen(QColor(0x80, 0x80, 0x80));
  p.drawRect(box);
  p.setPen(Qt::white);
  p.drawRect(box.translated(1, 1));
  if (!caption_.isEmpty()) {
    const QRect text(6, 0, m.horizontalAdvance(caption_) + 4, m.height());
    // A strip uncovered elsewhere on the frame (a ticker passing) leaves the caption alone.
    if (!event->rect().intersects(text)) return;
    p.fillRect(text, palette().color(QPalette::Window));
    p.setFont(captionFont_);
    p.setPen(captionColor_);
    p.drawText(text, Qt::AlignCenter, caption_);
  }
}

void Frame::mousePressEvent(QMouseEvent* event) { event->accept(); }

void Frame::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (rect().contains(event->position().toPoint())) emit clicked();
}

Label::Label(const QString& text, QWidget* parent) : QLabel(text, parent) {}

void Label::setTransparent(bool transparent) {
  transparent_ = transparent;
  setAutoFillBackground(!transparent);
  update();
}

// A caption takes its own clicks: they never reach the frame or window beneath it.
void Label::mousePressEvent(QMouseEvent* event) { event->accept(); }

void Label::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (rect().contains(event->position().toPoint())) emit clicked();
}

void SetBackColor(QWidget* control, const QColor& colour) {
  const auto* label = qobject_cast<Label*>(control);
  const bool fills = !(label && label->transparent());
  const QPalette& p = control->palette();
  // Painting a control the colours it shows already would repaint it for nothing.
  if (control->autoFillBackground() == fills && p.color(QPalette::Window) == colour &&
      p.color(QPalette::Button) == colour && p.color(QPalette::Base) == colour)
    return;
  PaintBackground(control, colour);
  if (!fills) control->setAutoFillBackground(false);
}

QColor BackColor(const QWidget* control) { return control->palette().color(QPalette::Window); }

void SetForeColor(QWidget* control, const QColor& colour) { PaintForeground(control, colour); }

bool LiesAboveLabels(const QWidget* control) {
  return qobject_cast<const QLineEdit*>(control) || qobject_cast<const QAbstractButton*>(control) ||
         qobject_cast<const PictureBox*>(control) || qobject_cast<const QComboBox*>(control) ||
         qobject_cast<const QAbstractScrollArea*>(control) || qobject_cast<const QAbstractSpinBox*>(control);
}

void StackBeneathControls(QWidget* label) {
  const QWidget* parent = label->parentWidget();
  if (!parent) return;
  // Children are stacked in their order: the label goes just below the lowest such control.
  for (QObject* child : parent->children()) {
    auto* sibling = qobject_cast<QWidget*>(child);
    if (sibling && sibling != label && !sibling->isWindow() && LiesAboveLabels(sibling)) {
      label->stackUnder(sibling);
      return;
    }
  }
}

Label* MakeLabel(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                 int height, const QFont& font, const QColor& back, const QColor& fore, Qt::Alignment align) {
  auto* l = new Label(caption, parent);
  StackBeneathControls(l);
  l->setObjectName(name);
  l->setFont(font);
  l->setAlignment(align);
  l->setMargin(0);
  SetBackColor(l, back);
  SetForeColor(l, fore);
  PlaceTwips(l, left, top, width, height);
  return l;
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                        int height, const QFont& font, const QColor& back) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setFont(font);
  b->setAutoDefault(false);
  b->setFocusPolicy(Qt::TabFocus);
  SetBackColor(b, back);
  SetForeColor(b, Qt::black);
  PlaceTwips(b, left, top, width, height);
  return b;
}

QLineEdit* MakeTextBox(QWidget* parent, const QString& name, int left, int top, int width, int height,
                       const QFont& font, Qt::Alignment align) {
  auto* t = new QLineEdit(parent);
  t->setObjectName(name);
  t->setFont(font);
  t->setAlignment(align);
  t->setTextMargins(0, 0, 0, 0);
  SetBackColor(t, Qt::white);
  SetForeColor(t, Qt::black);
  PlaceTwips(t, left, top, width, height);
  // A text written by the program shows from its first character, as a text box does;
  // while the user types, the cursor stays where it is. Writing the text the box already
  // holds changes nothing but still moves Qt's cursor to the end, so the cursor is watched too.
  const auto showFirstCharacter = [t] {
    if (!t->hasFocus() && t->cursorPosition() != 0) t->setCursorPosition(0);
  };
  QObject::connect(t, &QLineEdit::textChanged, t, showFirstCharacter);
  QObject::connect(t, &QLineEdit::cursorPositionChanged, t, showFirstCharacter);
  return t;
}

namespace {
// The font's size stepped down by quarter points until the text fits, never below the floor.
template <class Fits>
QFont StepDownUntil(QFont font, Fits fits) {
  while (font.pointSizeF() > kSmallestReadablePoints && !fits(font))
    font.setPointSizeF(std::max(font.pointSizeF() - 0.25, kSmallestReadablePoints));
  return font;
}
}  // namespace

QFont FittedFont(QFont font, const QString& text, int room) {
  return StepDownUntil(std::move(font),
                       [&](const QFont& f) { return QFontMetrics(f).horizontalAdvance(text) <= room; });
}

void FitWrappedCaption(QLabel* label, int flags) {
  const QRect room(QPoint(0, 0), label->size());
  const auto fits = [&](const QFont& font) {
    const QRect needed = QFontMetrics(font).boundingRect(room, flags, label->text());
    return needed.width() <= room.width() && needed.height() <= room.height();
  };
  const QFont font = StepDownUntil(label->font(), fits);
  label->setFont(font);
  if (fits(font)) return;
  // Cut as a text box cuts its text: from its beginning on, the whole of it in the tooltip.
  label->setAlignment((label->alignment() & ~Qt::AlignVertical_Mask) | Qt::AlignTop);
  label->setToolTip(label->text());
}

namespace {
// The width a box gives its text.
int TextBoxRoom(const QLineEdit* box) {
  return box->width() - 2 * box->textMargins().left() - (box->hasFrame() ? 6 : 4);
}

bool FitsTextBox(const QLineEdit* box, const QFont& font, const QString& text) {
  return QFontMetrics(font).horizontalAdvance(text) <= TextBoxRoom(box);
}

// The font's size stepped down from `font` until the text fits the box's room.
QFont fittedFont(const QLineEdit* box, const QFont& font, const QString& text) {
  return FittedFont(font, text, TextBoxRoom(box));
}

// The whole of a text the box cannot show, in its tooltip; none while the text fits.
void ShowCutTextInToolTip(QLineEdit* box) {
  WriteToolTip(box, FitsTextBox(box, box->font(), box->text()) ? QString() : box->text());
}

// Keeps the box's tooltip in step with its text once its widest text is found not to fit.
void FollowCutText(QLineEdit* box, const QString& widest) {
  static const char* const kFollowing = "platform.followsCutText";
  if (FitsTextBox(box, box->font(), widest) || box->property(kFollowing).toBool()) return;
  box->setProperty(kFollowing, true);
  QObject::connect(box, &QLineEdit::textChanged, box, [box] { ShowCutTextInToolTip(box); });
  ShowCutTextInToolTip(box);
}
}  // namespace

void FitTextBoxFont(QLineEdit* box, const QString& widest) {
  box->setFont(fittedFont(box, box->font(), widest));
  FollowCutText(box, widest);
}

void FitTextBoxFonts(std::initializer_list<std::pair<QLineEdit*, QString>> boxes) {
  if (boxes.size() == 0) return;
  QFont smallest = fittedFont(boxes.begin()->first, boxes.begin()->first->font(), boxes.begin()->second);
  for (const auto& [box, widest] : boxes) {
    const QFont font = fittedFont(box, box->font(), widest);
    if (font.pointSizeF() < smallest.pointSizeF()) smallest = font;
  }
  for (const auto& [box, widest] : boxes) {
    box->setFont(smallest);
    FollowCutText(box, widest);
  }
}

void FitTextBoxFontToText(QLineEdit* box) {
  const QFont designed = box->font();
  const auto fit = [box, designed] {
    const QFont font = fittedFont(box, designed, box->text());
    if (font != box->font()) box->setFont(font);
    ShowCutTextInToolTip(box);
  };
  QObject::connect(box, &QLineEdit::textChanged, box, fit);
  fit();
}

Frame* MakeFrame(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                 int height, const QFont& captionFont, const QColor& captionColour, const QColor& back) {
  auto* f = new Frame(caption, parent);
  f->setObjectName(name);
  f->setCaptionFont(captionFont);
  f->setCaptionColor(captionColour);
  SetBackColor(f, back);
  PlaceTwips(f, left, top, width, height);
  return f;
}

PictureBox* MakePictureBox(QWidget* parent, const QString& name, int left, int top, int width, int height,
                           const QColor& back) {
  auto* p = new PictureBox(parent);
  p->setObjectName(name);
  SetBackColor(p, back);
  PlaceTwips(p, left, top, width, height);
  return p;
}

void FixAndCentre(QWidget* window, int width, int height) {
  const QSize size(Twips(width), Twips(height));
  window->setFixedSize(size);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    window->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
  }
}

}  // namespace platform
