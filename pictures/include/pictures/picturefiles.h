#pragma once

// The picture files the programs load from their folder. Every such file is drawn by the
// build's generator (picturegen) from the drawing code of this library and written beside
// the programs; a program that finds its file missing or unreadable draws it in place
// from the same code, so a picture is never lost and no program ends for it.
//
// Beside each file the generator writes a double-size variant under Qt's high-dpi name
// ("name@2x.ext") for screens of device pixel ratio 2 or more, and the SHA-256 sum of the
// file itself into a table (sha256sum's form), so that a program can tell the build's own
// file from one a user put in its place: only the build's own gives way to its variant.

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

// The name of a file's double-size variant: "0loftmire01.BMP" -> "0loftmire01@2x.BMP".
QString SharpVariantName(const QString& name);
// The table of the sums of the files the generator wrote, in the folder beside them.
inline constexpr char kPictureSumsName[] = "picturefiles.sha256";

// The picture file of that name drawn for a screen of that device pixel ratio: its size
// times the ratio in pixels, marked with the ratio; a null image for a name no program loads.
QImage DrawPictureFile(const QString& name, qreal devicePixelRatio = 1);

// The picture file read from the folder for a screen of that device pixel ratio. On a
// screen of ratio 2 or more, while the file is the one the build wrote, its variant marked
// with ratio 2, so that it shows at the file's size in the screen's pixels; a file a user
// put in its place shows as it is, marked 1. A missing or unreadable picture is drawn in
// place, at ratio 2 on such a screen (a null image only for a name no program loads).
QImage LoadPictureFile(const QString& folder, const QString& name, qreal devicePixelRatio = 1);

// Writes the picture file of that name into the folder (as BMP), its variant beside it and
// its sum into the table; false when one cannot be written or no program loads that name.
bool WritePictureFile(const QString& folder, const QString& name);
// Writes every picture file so; false when one cannot be written.
bool WritePictureFiles(const QString& folder);

}  // namespace pictures
