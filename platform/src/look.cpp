#include "platform/look.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

#include <cmath>

namespace platform {

namespace {
QColor systemColour(int index) {
  const QPalette p = QApplication::palette();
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
}  // namespace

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
  return f;
}

void PaintBackground(QWidget* widget, const QColor& colour) {
  QPalette p = widget->palette();
  p.setColor(QPalette::Window, colour);
  p.setColor(QPalette::Button, colour);
  p.setColor(QPalette::Base, colour);
  widget->setPalette(p);
  widget->setAutoFillBackground(true);
}

void PaintForeground(QWidget* widget, const QColor& colour) {
  QPalette p = widget->palette();
  p.setColor(QPalette::WindowText, colour);
  p.setColor(QPalette::ButtonText, colour);
  p.setColor(QPalette::Text, colour);
  widget->setPalette(p);
}

}  // namespace platform

