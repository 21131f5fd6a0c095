#pragma once

// A member of the list-editor family: which record file it keeps and how its window is
// laid out. One window class serves every member; everything that differs between
// drossel, venwick, pommerel, strallow, marrowick and halbrin stands in its Member.

#include "records/layouts.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace listeditor {

// Left, top, width and height in twips.
struct Place {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// An edit box of one field of the record.
struct BoxSpec {
  QString name;  // "Text2"
  int field = 0;
  Place place;
  QFont font;
  bool multiLine = false;
  // A disabled box shows its field greyed and takes neither typing nor the focus.
  bool disabled = false;
};

// A caption beside a box or over a grid column; wrapped within its place and, when the
// face is too wide for it, set smaller until it fits.
struct LabelSpec {
  QString name;  // "Label1(0)"
  QString caption;
  Place place;
  QFont font;
  QColor colour;
  Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
};

struct ButtonSpec {
  QString caption;
  Place place;
};

struct Member {
  QString program;  // the program's name, the title of its message boxes
  QString caption;  // the window's caption
  records::Layout layout;
  int clientWidth = 0;
  int clientHeight = 0;
  std::vector<BoxSpec> boxes;  // one per field, in the layout's order
  std::vector<LabelSpec> labels;
  Place grid;
  std::vector<int> columnWidths;  // twips; column c shows field c
  ButtonSpec update, first, previous, next, last, close, add;
  // A member with a fixed number of records (halbrin, 23) never counts its file: its grid
  // always has that many rows and its buttons step within them. 0: counted.
  int fixedRecordCount = 0;
  // The focus order by control name; the first has the focus when the window opens.
  QStringList focusOrder;
};

// The members of the per-term tables and of the climate table.
Member Drossel();
Member Venwick();
Member Pommerel();
Member Strallow();
Member Marrowick();

// Places the buttons as the three-field members (marrowick, halbrin) have them, with the
// captions of the write, first and last buttons.
void PlaceThreeFieldButtons(Member& m, const QString& update, const QString& first, const QString& last);

// The member of that program name, for the programs' common start.
std::optional<Member> MemberNamed(const QString& program);

// The font of a caption as the windows name it, in the IPA face that stands for it.
QFont Font(const char* windowsName, double points, bool bold = false);

}  // namespace listeditor
