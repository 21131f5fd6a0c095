#pragma once

// The window of an eight-vessel program on the point-opening frame: the octagon of the
// eight palaces behind the fields, unlit until the first tick; the palace's name
// (Text26); the result lines under the program's heading (Label9): the vessel's name
// picture beside "奇経" and the open point (Text5) beside "開穴"; and the body picture of
// the vessel in the frame's Picture1. The program adds its own fields and display step.

#include "eightmethod/palaces.h"
#include "platform/controls.h"
#include "pointframe/form1.h"

#include <QImage>
#include <QLineEdit>
#include <QRect>
#include <QString>

#include <array>
#include <optional>

namespace eightmethod {

struct EightMethodSetup {
  pointframe::FrameSetup frame;
  // Which vessel the octagon names beside each palace, and which one each palace opens.
  Pairing pairing{};
  // Text26: place in twips and font.
  QRect palaceTwips;
  double palacePoints = 12;
  bool palaceBold = false;
  // The vessel's name picture: its control name and place in twips.
  QString tagName;
  QRect tagTwips;
};

class Form1 : public pointframe::Form1 {
 public:
  explicit Form1(const EightMethodSetup& setup);

  // Shows an opening: Text26 the palace's name, the octagon with the palace lit behind the
  // fields, Picture1 the vessel's body picture, the name picture and Text5 the open point.
  void ShowOpening(const Opening& opening);

  // The pictures as this window shows them, drawn for a screen of that device pixel ratio:
  // the octagon with a palace lit (0: none), and a vessel's body picture and name picture.
  QImage OctagonPicture(int litPalace, qreal devicePixelRatio = 1) const;
  static QImage BodyPicture(timepoints::EightVessel vessel, qreal devicePixelRatio = 1);
  static QImage TagPicture(timepoints::EightVessel vessel, qreal devicePixelRatio = 1);

  QLineEdit* Text26 = nullptr;           // palace
  QLineEdit* Text5 = nullptr;            // open point
  platform::PictureBox* vesselTag = nullptr;  // the vessel's name picture
  platform::Label* Label9 = nullptr;     // the heading: the program's caption
  platform::Label* Label7 = nullptr;     // 奇経
  platform::Label* Label5 = nullptr;     // 開穴

 private:
  Pairing pairing_;
  // The opening the pictures show; none before the first.
  std::optional<Opening> shown_;
};

}  // namespace eightmethod
