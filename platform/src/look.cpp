#include "platform/look.h"

#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QPalette>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include <cmath>
#include <memory>

namespace platform {

namespace {
QColor systemColour(int index) {
  const QPalette& p = PlainPalette();
  switch (index) {
    case 0x05: return p.color(QPalette::Base);            // window background
    case 0x06: return p.color(QPalette::WindowText);      // window frame
    case 0x08: return p.color(QPalette::Text);            // window text
    case 0x0D: return p.color(QPalette::Highlight);       // highlight
    case 0x0E: return p.color(QPalette::HighlightedText); // highlight text
    case 0x10: return p.color(QPalette::Dark);            // button shadow
    case 0x11: return p.color(QPalette::PlaceholderText); // grey text
    case 0x12: return p.color(QPalette::ButtonText);      // button text
    case 0x14: return p.color(QPalette::Light);           // button highlight
    case 0x18: return p.color(QPalette::ToolTipBase);     // tooltip background
    case 0x17: return p.color(QPalette::ToolTipText);     // tooltip text
    case 0x0F:                                            // button face
    default: return p.color(QPalette::Button);
  }
}
// A command button drawn as a classic desktop face: the back colour flat and whole, inside
// a raised edge of two pixels (white above and left, shadows below and right), or a
// sunken one while pressed. Everything else is drawn as the suite's Fusion style draws it.
class FlatButtonStyle : public QProxyStyle {
 public:
  FlatButtonStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element == PE_FrameDefaultButton) return;
    if (element != PE_PanelButtonCommand) {
      QProxyStyle::drawPrimitive(element, option, painter, widget);
      return;
    }
    const QRect r = option->rect;
    if (r.width() < 2 || r.height() < 2) return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->fillRect(r, option->palette.color(QPalette::Button));
    const bool down = option->state & (State_Sunken | State_On);
    const QColor light = Qt::white;
    const QColor shadow(0xA0, 0xA0, 0xA0);
    const QColor darkShadow(0x40, 0x40, 0x40);
    if (down) {
      painter->setPen(darkShadow);
      painter->drawRect(r.adjusted(0, 0, -1, -1));
      painter->setPen(shadow);
      painter->drawLine(r.left() + 1, r.top() + 1, r.right() - 1, r.top() + 1);
      painter->drawLine(r.left() + 1, r.top() + 1, r.left() + 1, r.bottom() - 1);
    } else {
      painter->setPen(light);
      painter->drawLine(r.topLeft(), r.topRight());
      painter->drawLine(r.topLeft(), r.bottomLeft());
      painter->setPen(darkShadow);
      painter->drawLine(r.bottomLeft(), r.bottomRight());
      painter->drawLine(r.topRight(), r.bottomRight());
      painter->setPen(shadow);
      painter->drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
      painter->drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);
    }
    painter->restore();
  }
};

// The suite's style: Fusion, but a text box's panel and frame, antialiased curves that cost more
// to draw than the text in the box, are drawn once a look and then copied; every box written
// once a second repaints its panel.
class SuiteStyle : public QProxyStyle {
 public:
  SuiteStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    const QRect r = option->rect;
    if ((element != PE_PanelLineEdit && element != PE_FrameLineEdit) || !qobject_cast<const QLineEdit*>(widget) ||
        r.isEmpty() || r.width() * r.height() > kLargestKept) {
      QProxyStyle::drawPrimitive(element, option, painter, widget);
      return;
    }
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    const qreal ratio = painter->device()->devicePixelRatioF();
    const qint64 look[] = {element,
                           r.width(),
                           r.height(),
                           static_cast<qint64>(option->state),
                           frame ? frame->lineWidth : -1,
                           qRound64(ratio * 1000),
                           option->palette.cacheKey()};
    const QString key = QStringLiteral("orrindel-textbox-") + QString::number(qHashBits(look, sizeof look), 36);
    QPixmap drawn;
    if (!QPixmapCache::find(key, &drawn)) {
      drawn = QPixmap((QSizeF(r.size()) * ratio).toSize());
      drawn.setDevicePixelRatio(ratio);
      drawn.fill(Qt::transparent);
      QPainter p(&drawn);
      const QRect within(QPoint(0, 0), r.size());
      if (frame) {
        QStyleOptionFrame at(*frame);
        at.rect = within;
        QProxyStyle::drawPrimitive(element, &at, &p, widget);
      } else {
        QStyleOption at(*option);
        at.rect = within;
        QProxyStyle::drawPrimitive(element, &at, &p, widget);
      }
      p.end();
      QPixmapCache::insert(key, drawn);
    }
    painter->drawPixmap(r.topLeft(), drawn);
  }

 private:
  static constexpr int kLargestKept = 640 * 64;
};

QStyle* flatButtonStyle() {
  // Shared by every button and never freed: a widget does not own the style it is given.
  static QStyle* style = new FlatButtonStyle;
  return style;
}

}  // namespace

QStyle* NewSuiteStyle() { return new SuiteStyle; }

const QPalette& PlainPalette() {
  static const QPalette plain = [] {
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const QPalette standard = fusion->standardPalette();
    // Every role set, so that nothing of it is taken from the desktop's palette in its place.
    QPalette p;
    for (int group = 0; group < QPalette::NColorGroups; ++group)
      for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto g = static_cast<QPalette::ColorGroup>(group);
        const auto r = static_cast<QPalette::ColorRole>(role);
        if (r == QPalette::NoRole) continue;
        p.setBrush(g, r, standard.brush(g, r));
      }
    return p;
  }();
  return plain;
}

QColor VbColor(std::int64_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  if (bits & 0x80000000u) return systemColour(static_cast<int>(bits & 0xFFu));
  return QColor(static_cast<int>(bits & 0xFF), static_cast<int>((bits >> 8) & 0xFF), static_cast<int>((bits >> 16) & 0xFF));
}

QColor ColorFromStored(double value) {
  if (!std::isfinite(value)) return VbColor(kButtonFace);
  const double f = std::floor(value);
  if (f < -2147483648.0 || f > 4294967295.0) return VbColor(kButtonFace);
  return VbColor(static_cast<std::int64_t>(f));
}

int Twips(int twips) { return static_cast<int>(std::lround(twips / 15.0)); }

QRect TwipsRect(int left, int top, int width, int height) {
  return QRect(Twips(left), Twips(top), Twips(width), Twips(height));
}

void PlaceTwips(QWidget* widget, int left, int top, int width, int height) {
  widget->setGeometry(TwipsRect(left, top, width, height));
}

QString FontFamily(const QString& windowsName) {
  const QString n = windowsName.trimmed();
  if (n == QStringLiteral("ＭＳ 明朝") || n == QStringLiteral("MS Mincho")) return QStringLiteral("IPAMincho");
  if (n == QStringLiteral("ＭＳ Ｐ明朝") || n == QStringLiteral("MS PMincho")) return QStringLiteral("IPAPMincho");
  if (n == QStringLiteral("ＭＳ ゴシック") || n == QStringLiteral("MS Gothic")) return QStringLiteral("IPAGothic");
  return QStringLiteral("IPAPGothic");
}

QFont JapaneseFont(const QString& windowsName, double points, bool bold, bool italic, bool underline) {
  QFont f(FontFamily(windowsName));
  f.setPointSizeF(points > 0 ? points : 9);
  f.setBold(bold);
  f.setItalic(italic);
  f.setUnderline(underline);
  // The suite writes Japanese and numbers, which need no shaping; laying them out without it
  // costs a fraction, and boxes are written every second.
  f.setStyleStrategy(QFont::PreferNoShaping);
  return f;
}

void PaintBackground(QWidget* widget, const QColor& colour) {
  QPalette p = widget->palette();
  p.setColor(QPalette::Window, colour);
  p.setColor(QPalette::Button, colour);
  p.setColor(QPalette::Base, colour);
  widget->setPalette(p);
  widget->setAutoFillBackground(true);
  if (auto* button = qobject_cast<QPushButton*>(widget); button && button->style() != flatButtonStyle())
    button->setStyle(flatButtonStyle());
}

void PaintForeground(QWidget* widget, const QColor& colour) {
  QPalette p = widget->palette();
  p.setColor(QPalette::WindowText, colour);
  p.setColor(QPalette::ButtonText, colour);
  p.setColor(QPalette::Text, colour);
  widget->setPalette(p);
}

}  // namespace platform

