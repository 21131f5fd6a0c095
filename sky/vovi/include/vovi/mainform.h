#pragma once

// The sky display's window: the sun, the moon, the five planets, the pole, the pole star and
// the Dipper over the observer, for the present moment or for the date and time in its
// fields, at a place from its list or its longitude, latitude and zone fields. Three mode
// buttons choose between the live timer (Timer2) and the field timer (Timer1); each tick
// computes everything again (skycore) and writes it into the fields and pictures.
//
// The class carries the window's own name. It has no Qt meta-object (the meta-object compiler
// takes identifiers in ASCII only): its handlers are connected by member pointer.

#include "platform/controls.h"
#include "platform/timefields.h"
#include "platform/timer.h"
#include "skycore/tick.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace vovi {

class 北斗日月五星表示 : public QWidget {
 public:
  explicit 北斗日月五星表示(QWidget* parent = nullptr);
  ~北斗日月五星表示() override;

  // Reads the place from the settings into the longitude and latitude fields and the place
  // list, and sets the zone to 9. The constructor runs it.
  void Form_Load();

  // The longitude and latitude fields: an emptied field becomes "1"; a text that reads as a
  // 16-bit whole number (halves to even) becomes keido or ido, any other text is not used.
  void Text2_Change();
  void Text3_Change();
  // The year field: an emptied field becomes "1998".
  void Text4_Change();
  // The month, day, hour and minute carry rules (they run on every change of text already;
  // these run a box's rule once more).
  void Text5_Change();
  void text6_Change();
  void text7_Change();
  void text8_Change();
  // The zone field: an emptied field becomes "9"; 8 or 9 becomes jisa, and the exact texts "8"
  // and "9" set the hour field to "19" and "20"; any other zone is refused with a message and
  // the field gets its last zone back.
  void Text14_Change();
  // A row chosen from the place list: its longitude, latitude and zone into the fields.
  void Combo1_click();

  // ▲/▼: year +100, −100 (1, 2), day −1 (3), month +1, −1 (4, 5), day +1 (6), hour +1, −1
  // (7, 8), minute +1, −1 (9, 10), longitude (11, 12), latitude (13, 14), year +1, −1 (15, 16)
  // and zone (17, 18). A step whose result would not fit 16 bits is not made.
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  void Command5_Click();
  void Command6_Click();
  void Command7_Click();
  void Command8_Click();
  void Command9_Click();
  void Command10_Click();
  void Command11_Click();
  void Command12_Click();
  void Command13_Click();
  void Command14_Click();
  void Command15_Click();
  void Command16_Click();
  void Command17_Click();
  void Command18_Click();

  // 現時刻, 経時変化 and JST２０時: which timer ticks, and the buttons' colours.
  void Command20_Click();
  void Command21_Click();
  void Command22_Click();

  // The field tick: the date and time in the fields (second 0) with the zone rule; fields
  // that do not read as 16-bit whole numbers leave the last moment they gave.
  void Timer1_Timer();
  // The live tick: the clock, shown in the fields in the zone's own time.
  void Timer2_Timer();

  // Computes one tick and writes it; what a tick leaves unchanged is not written again.
  void RunTick(const sky::SkyMoment& moment, int rereadSecond);
  void ShowTick(const sky::SkyTickView& view);

  // A stored moon picture box 9 to 38; nullptr for another number.
  platform::PictureBox* StoredPicture(int number) const;
  // The stored picture Picture8 shows; none before the first tick that chose one.
  std::optional<int> shownPhasePicture() const { return shownPhase_; }

  // Window variables: whole degrees east and north, the zone.
  double keido = 135;
  double ido = 35;
  int jisa = 9;
  // The latitude field's text as last read as a number: the pole's altitude.
  QString latitudeText = QStringLiteral("35");
  // The input of the last tick computed.
  std::optional<sky::SkyTickInput> lastTick;

  // Mode buttons and the planets' explanation (no action).
  QPushButton* Command19 = nullptr;
  QPushButton* Command20 = nullptr;
  QPushButton* Command21 = nullptr;
  QPushButton* Command22 = nullptr;
  // ▲/▼ buttons.
  platform::SpinButton* Command1 = nullptr;
  platform::SpinButton* Command2 = nullptr;
  platform::SpinButton* Command3 = nullptr;
  platform::SpinButton* Command4 = nullptr;
  platform::SpinButton* Command5 = nullptr;
  platform::SpinButton* Command6 = nullptr;
  platform::SpinButton* Command7 = nullptr;
  platform::SpinButton* Command8 = nullptr;
  platform::SpinButton* Command9 = nullptr;
  platform::SpinButton* Command10 = nullptr;
  platform::SpinButton* Command11 = nullptr;
  platform::SpinButton* Command12 = nullptr;
  platform::SpinButton* Command13 = nullptr;
  platform::SpinButton* Command14 = nullptr;
  platform::SpinButton* Command15 = nullptr;
  platform::SpinButton* Command16 = nullptr;
  platform::SpinButton* Command17 = nullptr;
  platform::SpinButton* Command18 = nullptr;

  // Input fields: longitude, latitude, year, month, day, hour, minute, zone; the place list.
  QLineEdit* Text2 = nullptr;
  QLineEdit* Text3 = nullptr;
  QLineEdit* Text4 = nullptr;
  QLineEdit* Text5 = nullptr;
  QLineEdit* Text6 = nullptr;
  QLineEdit* Text7 = nullptr;
  QLineEdit* Text8 = nullptr;
  QLineEdit* Text14 = nullptr;
  QComboBox* Combo1 = nullptr;
  platform::TimeFields* DateFields = nullptr;

  // The sun: longitude, altitude, azimuth, right ascension, declination.
  QLineEdit* Text1 = nullptr;
  QLineEdit* Text12 = nullptr;
  QLineEdit* Text13 = nullptr;
  QLineEdit* Text58 = nullptr;
  QLineEdit* Text59 = nullptr;
  // The moon: altitude, azimuth, right ascension, declination, illuminated percentage.
  QLineEdit* Text10 = nullptr;
  QLineEdit* Text11 = nullptr;
  QLineEdit* Text56 = nullptr;
  QLineEdit* Text57 = nullptr;
  QLineEdit* Text27 = nullptr;
  // The pole star: right ascension (degrees), declination, altitude; the pole's altitude.
  QLineEdit* Text15 = nullptr;
  QLineEdit* Text16 = nullptr;
  QLineEdit* Text17 = nullptr;
  QLineEdit* Text19 = nullptr;
  // The year: stem-branch, movement, heaven qi, earth qi.
  QLineEdit* Text60 = nullptr;
  QLineEdit* Text61 = nullptr;
  QLineEdit* Text62 = nullptr;
  QLineEdit* Text63 = nullptr;
  // Jupiter: right ascension, declination, altitude, azimuth, distance, semi-diameter, 明るさ.
  QLineEdit* Text9 = nullptr;
  QLineEdit* Text18 = nullptr;
  QLineEdit* Text20 = nullptr;
  QLineEdit* Text21 = nullptr;
  QLineEdit* Text25 = nullptr;
  QLineEdit* Text22 = nullptr;
  QLineEdit* Text24 = nullptr;
  // Mars.
  QLineEdit* Text30 = nullptr;
  QLineEdit* Text31 = nullptr;
  QLineEdit* Text32 = nullptr;
  QLineEdit* Text33 = nullptr;
  QLineEdit* Text34 = nullptr;
  QLineEdit* Text28 = nullptr;
  QLineEdit* Text26 = nullptr;
  // Saturn.
  QLineEdit* Text37 = nullptr;
  QLineEdit* Text38 = nullptr;
  QLineEdit* Text39 = nullptr;
  QLineEdit* Text40 = nullptr;
  QLineEdit* Text41 = nullptr;
  QLineEdit* Text35 = nullptr;
  QLineEdit* Text36 = nullptr;
  // Venus, with its 輝面比.
  QLineEdit* Text43 = nullptr;
  QLineEdit* Text44 = nullptr;
  QLineEdit* Text45 = nullptr;
  QLineEdit* Text46 = nullptr;
  QLineEdit* Text47 = nullptr;
  QLineEdit* Text29 = nullptr;
  QLineEdit* Text42 = nullptr;
  QLineEdit* Text23 = nullptr;
  // Mercury, with its 輝面比.
  QLineEdit* Text51 = nullptr;
  QLineEdit* Text52 = nullptr;
  QLineEdit* Text53 = nullptr;
  QLineEdit* Text54 = nullptr;
  QLineEdit* Text55 = nullptr;
  QLineEdit* Text48 = nullptr;
  QLineEdit* Text50 = nullptr;
  QLineEdit* Text49 = nullptr;

  // The south and north half-sky pictures, the planets' discs (Jupiter, Mars, Saturn, Venus,
  // Mercury) and the moon's phase.
  platform::PictureBox* Picture1 = nullptr;
  platform::PictureBox* Picture2 = nullptr;
  platform::PictureBox* Picture3 = nullptr;
  platform::PictureBox* Picture4 = nullptr;
  platform::PictureBox* Picture5 = nullptr;
  platform::PictureBox* Picture6 = nullptr;
  platform::PictureBox* Picture7 = nullptr;
  platform::PictureBox* Picture8 = nullptr;

  platform::Timer Timer1{nullptr, 0, true};
  platform::Timer Timer2{nullptr, 1000, true};

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // One planet's block: its six result fields in the order of sky::PlanetView and its disc.
  struct PlanetBlock {
    std::array<QLineEdit*, 6> fields{};
    platform::PictureBox* disc = nullptr;
  };

  void build();
  void buildTimeRow();
  void buildMiddleColumn();
  void buildBottomRows();
  void buildPlanetColumn();
  void buildStoredMoons();
  void connectHandlers();
  void paintModeButtons(int chosen);
  // Writes the planet column's boxes and discs that lie within the window; the column lies
  // beyond its right edge until the user widens it.
  void showPlanets(const std::array<sky::PlanetView, 5>& planets);
  // Shows the drawing in the box unless the box shows that key's drawing already; the box
  // draws it again for any screen the window moves to.
  static void showPicture(platform::PictureBox* box, std::vector<std::int64_t>& shownKey,
                          std::vector<std::int64_t> key, const platform::RatioPictureDrawer& draw);

  std::array<PlanetBlock, 5> planets_{};  // in sky::kPlanetOrder
  std::array<platform::PictureBox*, 30> stored_{};
  std::optional<platform::CivilTime> lastFields_;
  QString zoneText_ = QStringLiteral("9");
  std::optional<int> shownPhase_;
  std::vector<std::int64_t> southKey_, northKey_;
  std::array<std::vector<std::int64_t>, 5> discKeys_{};
  // The planets of the last tick shown, for the part of the column a widened window uncovers.
  std::optional<std::array<sky::PlanetView, 5>> lastPlanets_;
};

}  // namespace vovi
