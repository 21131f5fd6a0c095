// The yardstick of the idle measurement: a bare Qt window that rewrites one label once a
// second, the least a window of the suite does while it shows the time.

#include <QApplication>
#include <QLabel>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  auto* label = new QLabel(&window);
  auto* layout = new QVBoxLayout(&window);
  layout->addWidget(label);
  const auto write = [label] { label->setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss"))); };
  write();
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, &app, write);
  timer.start(1000);
  window.resize(240, 80);
  window.show();
  return app.exec();
}
