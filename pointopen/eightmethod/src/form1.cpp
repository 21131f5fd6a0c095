/*
 * Adds the eight-vessel controls to the shared frame and shows an opening on them. The palace and
 * the point are text, written on every call; the octagon, body and name pictures are drawing
 * functions, replaced only when the opening differs from the one shown. The pairing is copied from
 * the setup because the octagon is drawn from it again later.
 */
#include "eightmethod/form1.h"

#include "pictures/octagon.h"
#include "pictures/vesselbody.h"
#include "pictures/vessels.h"
#include "platform/look.h"
#include "platform/write.h"

namespace eightmethod {

namespace {

QString Text(const std::string& s) { return QString::fromStdString(s); }

QString VesselText(timepoints::EightVessel vessel) { return Text(timepoints::VesselName(vessel)); }

}  // namespace

Form1::Form1(const EightMethodSetup& setup) : pointframe::Form1(setup.frame), pairing_(setup.pairing) {
  const QRect& p = setup.palaceTwips;
  Text26 = AddField(QStringLiteral("Text26"), p.x(), p.y(), p.width(), p.height(), setup.palacePoints,
                    setup.palaceBold, QStringLiteral("五寄坤位"));

  Label9 = AddLabel(QStringLiteral("Label9"), setup.frame.caption, 465, 6150, 1560, 330, QStringLiteral("ＭＳ Ｐ明朝"),
                    14.25);
  Label7 = AddLabel(QStringLiteral("Label7"), QStringLiteral("奇経"), 1620, 6630, 840, 270);
  const QRect& t = setup.tagTwips;
  vesselTag = platform::MakePictureBox(this, setup.tagName, t.x(), t.y(), t.width(), t.height(), Qt::white);
  Label5 = AddLabel(QStringLiteral("Label5"), QStringLiteral("開穴"), 1620, 7185, 705, 270);
  // Label5 ends at 1620 + 705 = 2325, 240 twips beyond this field's left edge. The field is
  // created after it and so lies on top where they overlap.
  Text5 = AddField(QStringLiteral("Text5"), 2085, 7095, 1275, 375, 14.25, true, QStringLiteral("後谿"));

  setBackgroundPicture([this](qreal ratio) { return OctagonPicture(0, ratio); });
}

// Names go in by palace number less one, as in the pairing, while litPalace counts from 1 and 0
// lights none.
QImage Form1::OctagonPicture(int litPalace, qreal devicePixelRatio) const {
  pictures::OctagonVessels names;
  for (std::size_t i = 0; i < names.size(); ++i) names[i] = VesselText(pairing_[i]);
  return pictures::EightPalaceOctagonPicture(names, litPalace, devicePixelRatio);
}

QImage Form1::BodyPicture(timepoints::EightVessel vessel, qreal devicePixelRatio) {
  return pictures::VesselBodyPicture(VesselText(vessel), devicePixelRatio);
}

QImage Form1::TagPicture(timepoints::EightVessel vessel, qreal devicePixelRatio) {
  return pictures::VesselNamePicture(VesselText(vessel), pictures::kVesselTagSize, devicePixelRatio);
}

void Form1::ShowOpening(const Opening& opening) {
  platform::Write(Text26, opening.palaceName);
  // An opening lasts a double hour or more: its pictures are drawn when it changes, not at
  // every tick (each keeps following the window's screen by itself).
  if (opening != shown_) {
    // An empty shown_ equals no opening, so the first one is drawn. Palace and vessel are copied
    // for the callbacks, which can run again for another pixel ratio when the caller's opening no
    // longer exists.
    shown_ = opening;
    const int palace = opening.palace;
    const timepoints::EightVessel vessel = opening.vessel;
    setBackgroundPicture([this, palace](qreal ratio) { return OctagonPicture(palace, ratio); });
    Picture1->drawRatioPicture([vessel](qreal ratio) { return BodyPicture(vessel, ratio); });
    vesselTag->drawRatioPicture([vessel](qreal ratio) { return TagPicture(vessel, ratio); });
  }
  platform::Write(Text5, opening.point);
}

}  // namespace eightmethod
