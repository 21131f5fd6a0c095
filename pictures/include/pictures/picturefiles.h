#pragma once

// The picture files the programs load from their folder. Every such file is drawn by the
// build's generator (picturegen) from the drawing code of this library and written beside
// the programs; a program that finds its file missing or unreadable draws it in place
// from the same code, so a picture is never lost and no program ends for it.

#include <QImage>
#include <QSize>
#include <QString>

#include <span>

namespace pictures {

struct PictureFile {
  // The file's name in the program folder, exactly as a program asks for it (UTF-8).
  const char* name;
  // Its size in pixels.
  QSize size;
  // Draws the picture at that size.
  QImage (*draw)(const QSize& size);
};

// Every picture file of the suite.
std::span<const PictureFile> PictureFiles();

// The picture file of that name, drawn; a null image for a name no program loads.
QImage DrawPictureFile(const QString& name);

// The picture file read from the folder; when it is missing or unreadable, the same
// picture drawn in place (a null image only for a name no program loads).
QImage LoadPictureFile(const QString& folder, const QString& name);

// Writes every picture file into the folder (as BMP); false when one cannot be written.
bool WritePictureFiles(const QString& folder);

}  // namespace pictures
