#pragma once

// The icons of the suite's programs: one for each program, which every window of the program
// carries (its main window, its pads and side windows alike). vovi shows the Dipper and the
// pole star on the night sky, tibbolt the moon; each of the others the character of its
// subject on a tile of a colour of its own, which stays legible at a taskbar's 16 pixels
// where a chart reduced to that size would not.

#include <QIcon>
#include <QImage>
#include <QString>

namespace pictures {

// The sizes the icons are drawn at, each for screens of device pixel ratio 1 and 2.
inline constexpr int kProgramIconSizes[] = {16, 32, 48};

// The program's icon by its name ("brenthaw"); a null icon for a name that is no program of
// the suite.
QIcon ProgramIcon(const QString& program);

// One size of it: size × ratio pixels, marked with the ratio; a null image for an unknown name.
QImage ProgramIconImage(const QString& program, int size, qreal devicePixelRatio);

}  // namespace pictures
