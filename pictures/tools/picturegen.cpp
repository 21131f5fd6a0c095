// Draws every picture file the programs load from their folder and writes it, with its
// double-size variant and its sum in the table of sums, into the folder named by the one
// argument (the build's bin/).

#include "pictures/picturefiles.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: picturegen <folder>\n");
    return 2;
  }
  // Fonts need a GUI application; no screen is needed to draw into images.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QString folder = QString::fromLocal8Bit(argv[1]);
  if (!pictures::WritePictureFiles(folder)) {
    std::fprintf(stderr, "picturegen: cannot write the picture files into %s\n", argv[1]);
    return 1;
  }
  return 0;
}
