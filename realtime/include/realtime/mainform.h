#pragma once

// The hub's main window: every display field, caption, frame, button and picture of
// the panel, its timers, its load and its close button. The tick, search, ticker,
// time-field and launcher handlers connect to the members below.

#include "engine/newmoonsearch.h"
#include "platform/timefields.h"
#include "platform/timer.h"
#include "realtime/controls.h"
#include "realtime/idle.h"
#include "realtime/tick.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <array>
#include <cstdint>
#include <optional>

namespace orrindel {

class MainForm : public QWidget {
  Q_OBJECT
 public:
  explicit MainForm(QWidget* parent = nullptr);
  ~MainForm() override;

  // The main window while it is open, else nullptr.
  static MainForm* current();

  void Form_Load();
  void Command41_Click();

  // Real-time tick, search and ticker
  // The new-moon search (Timer4), one step a tick; when it ends it starts the real-time
  // tick, the time-lapse timer and the ticker.
  void Timer4_Timer();
  // The real-time tick (Timer1): the clock and the settings, computed and written.
  void Timer1_Timer();
  // The term ticker (Timer3): the term's description moves left until it has left the frame.
  void Timer3_Timer();
  // What the real-time tick reads: the clock and the settings (the moon age it adds itself).
  TickInput RealTimeTickInput() const;
  // Writes a tick's result into the controls; a value the tick left out changes nothing.
  void ApplyTick(const TickView& view);
  // Keeps the settings a tick read in the window's variables.
  void KeepTickSettings(const TickSettings& settings);
  engine::NewMoonSearch moonSearch;
  // The clock reading at which the search ended; the moon age runs on from there.
  std::optional<TickMoment> searchEndedAt;
  // The lunation the running age counts within. A real-time tick outside it (the clock has
  // passed the next new moon, or gone back before the one found) runs the search again,
  // whole, from its own moment, and the age runs on from there.
  engine::Lunation moonLunation;
  void KeepMoonAgeWithin(const TickMoment& now);

  // The idle routine.
  void Timer5_Timer();

  // Time lapse: fields, mode buttons, year-start and pentad-set buttons
  // Attaches the time fields' rules to Text2, Text4..Text8 and connects the spin buttons,
  // the mode buttons, the year-start and the pentad-set buttons; run once by the constructor.
  void ConnectTimeLapse();
  // The year, month, day, hour, minute and second boxes, with their carry rules.
  platform::TimeFields* TimeLapseFields = nullptr;
  // The time-lapse tick (Timer2): the moment in the time fields, computed and written.
  // A field that does not read as a 16-bit whole number leaves the last moment read.
  void Timer2_Timer();
  std::optional<TickMoment> lastLapseMoment;
  // The rules run on every change of text already; these run a box's rule once more.
  void Text2_Change();
  void Text4_Change();
  void Text5_Change();
  void Text6_Change();
  void Text7_Change();
  void Text8_Change();
  // ▲ and ▼: year ±1 (13, 14) and ±100 (15, 16), month, day, hour, minute, second ±1.
  void Command13_Click();
  void Command14_Click();
  void Command15_Click();
  void Command16_Click();
  void Command17_Click();
  void Command18_Click();
  void Command19_Click();
  void Command20_Click();
  void Command21_Click();
  void Command22_Click();
  void Command23_Click();
  void Command24_Click();
  void Command25_Click();
  void Command26_Click();
  // 経時変化 and リアルタイム: which of Timer2 and Timer1 gets the interval.
  void Command11_Click();
  void Command12_Click();
  // 立春起始 and 大寒起始: the qi year's start, stored and painted.
  void Command29_Click();
  void Command30_Click();
  // 中国 and 日本: the set of pentads, stored and painted.
  void Command4_Click();
  void Command6_Click();

  // Theme painting: at load (with the pentad and year-start buttons left to their own
  // steps), and after the settings window has stored a colour.
  void PaintLoadTheme(const QColor& theme);
  void PaintSavedTheme(const QColor& theme);
  // The pentad-set pair after the settings window stored: the chosen set's button
  // &H00C0FFFF, the other in the theme colour; another set leaves both.
  void PaintPentadButtons(const QString& set, const QColor& theme);

  // A control by its name ("Command13", "Label7(3)", "frame10").
  QWidget* control(const QString& name) const;

  // Launchers, pages and idle routines.
  // Connects the handlers below to their controls; run once by the constructor.
  void ConnectLaunchers();
  // The programs of the suite. Command3 starts halvostrand or mirrowen by oukei.
  void Command38_Click();
  void Command8_Click();
  void Command5_Click();
  void Command39_Click();
  void Command37_Click();
  void Command42_Click();
  void Command35_Click();
  void Picture36_Click();
  void Command34_Click();
  void Command3_Click();
  void Command2_Click();
  void Command28_Click();
  void Command27_Click();
  void Command31_Click();
  // Starts moon on a left-button press on the moon picture.
  void Picture1_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, const QPoint& at);
  // The hub's own windows: the settings window and the four pages.
  void Command32_Click();
  void Command40_Click();
  void Command10_Click();
  void Command36_Click();
  void Label23_Click();
  // The weather page, and the three hidden help buttons of 内経歴法, 五運六気 and loftmire.
  void Command9_Click();
  void Command1_Click();
  void Command7_Click();
  void Command102_Click();
  // Routines the user does not see at work.
  void Picture1_Click() {}
  void Command33_Click();
  // Makes the picture file the window's background, drawn under every control; an empty
  // path removes it. A file that is not a readable picture changes nothing and says so.
  bool LoadBackgroundPicture(const QString& path);
  void Combo1_Click();
  void FitTickerToCommentary();
  void SetObserverFromCity(const QString& name);
  // The window's background picture, made by its first load, and the circles Timer5 drew last.
  PictureBox* FormPicture = nullptr;
  QWidget* Picture1Drawing = nullptr;
  CircleMoon timer5Moon;

  // Window variables.
  float keido = 0;
  float ido = 0;
  float oukei = 0;
  float L = 0;  // the sun's apparent longitude of the last real-time tick
  std::int16_t moonR = 0;
  std::int16_t moonY = 0;
  std::int16_t moonG = 0;
  double moonAge = 0;

  // Display fields.
  QLineEdit* Text2 = nullptr;  // time fields: year
  QLineEdit* Text3 = nullptr;  // civil-year name
  QLineEdit* Text4 = nullptr;  // month
  QLineEdit* Text5 = nullptr;  // day
  QLineEdit* Text6 = nullptr;  // hour
  QLineEdit* Text7 = nullptr;  // minute
  QLineEdit* Text8 = nullptr;  // second
  QLineEdit* Text9 = nullptr;
  QLineEdit* Text10 = nullptr;
  QLineEdit* Text11 = nullptr;
  QLineEdit* Text12 = nullptr;
  QLineEdit* Text13 = nullptr;
  QLineEdit* Text14 = nullptr;
  QLineEdit* Text15 = nullptr;
  QLineEdit* Text16 = nullptr;
  QLineEdit* Text17 = nullptr;
  QLineEdit* Text18 = nullptr;
  QLineEdit* Text19 = nullptr;
  QLineEdit* Text20 = nullptr;
  QLineEdit* Text21 = nullptr;
  QLineEdit* Text22 = nullptr;
  QLineEdit* Text23 = nullptr;
  QLineEdit* Text24 = nullptr;
  QLineEdit* Text25 = nullptr;
  QLineEdit* Text26 = nullptr;
  QLineEdit* Text27 = nullptr;
  QLineEdit* Text28 = nullptr;
  QLineEdit* Text29 = nullptr;
  QLineEdit* Text30 = nullptr;
  QLineEdit* Text31 = nullptr;
  QLineEdit* Text32 = nullptr;
  QLineEdit* Text33 = nullptr;
  QLineEdit* Text34 = nullptr;
  QLineEdit* Text35 = nullptr;  // hidden: the reading of the year name
  QLineEdit* Text36 = nullptr;
  QLineEdit* Text37 = nullptr;
  QLineEdit* Text38 = nullptr;
  QLineEdit* Text39 = nullptr;

  // Pictures: the moon phase, the influence lamp, the palace, the arrow, the ticker.
  PictureBox* Picture1 = nullptr;
  PictureBox* Picture32 = nullptr;
  PictureBox* Picture36 = nullptr;
  PictureBox* Picture46 = nullptr;
  PictureBox* Image1 = nullptr;
  PictureBox* Image3 = nullptr;

  // Buttons.
  QPushButton* Command1 = nullptr;
  QPushButton* Command2 = nullptr;
  QPushButton* Command3 = nullptr;
  QPushButton* Command4 = nullptr;
  QPushButton* Command5 = nullptr;
  QPushButton* Command6 = nullptr;
  QPushButton* Command7 = nullptr;
  QPushButton* Command8 = nullptr;
  QPushButton* Command9 = nullptr;
  QPushButton* Command10 = nullptr;
  QPushButton* Command11 = nullptr;
  QPushButton* Command12 = nullptr;
  QPushButton* Command13 = nullptr;
  QPushButton* Command14 = nullptr;
  QPushButton* Command15 = nullptr;
  QPushButton* Command16 = nullptr;
  QPushButton* Command17 = nullptr;
  QPushButton* Command18 = nullptr;
  QPushButton* Command19 = nullptr;
  QPushButton* Command20 = nullptr;
  QPushButton* Command21 = nullptr;
  QPushButton* Command22 = nullptr;
  QPushButton* Command23 = nullptr;
  QPushButton* Command24 = nullptr;
  QPushButton* Command25 = nullptr;
  QPushButton* Command26 = nullptr;
  QPushButton* Command27 = nullptr;
  QPushButton* Command28 = nullptr;
  QPushButton* Command29 = nullptr;
  QPushButton* Command30 = nullptr;
  QPushButton* Command31 = nullptr;
  QPushButton* Command32 = nullptr;
  QPushButton* Command33 = nullptr;
  QPushButton* Command34 = nullptr;
  QPushButton* Command35 = nullptr;
  QPushButton* Command36 = nullptr;
  QPushButton* Command37 = nullptr;
  QPushButton* Command38 = nullptr;
  QPushButton* Command39 = nullptr;
  QPushButton* Command40 = nullptr;
  QPushButton* Command41 = nullptr;
  QPushButton* Command42 = nullptr;
  QPushButton* Command102 = nullptr;

  // Captions; arrays keep nullptr for members the window does not have.
  Label* Label1 = nullptr;
  Label* Label2 = nullptr;
  std::array<Label*, 9> Label3{};
  Label* Label4 = nullptr;
  Label* Label5 = nullptr;
  Label* Label6 = nullptr;
  std::array<Label*, 10> Label7{};
  std::array<Label*, 3> Label8{};
  Label* Label9 = nullptr;
  Label* Label10 = nullptr;
  std::array<Label*, 8> Label11{};
  std::array<Label*, 2> Label12{};
  Label* Label13 = nullptr;
  std::array<Label*, 4> Label14{};
  std::array<Label*, 5> Label15{};
  Label* Label16 = nullptr;
  Label* Label17 = nullptr;
  std::array<Label*, 5> Label18{};
  std::array<Label*, 2> Label19{};
  Label* Label20 = nullptr;
  Label* Label21 = nullptr;
  std::array<Label*, 5> Label22{};
  Label* Label23 = nullptr;

  // Frames.
  Frame* frame10 = nullptr;  // 内経歴法
  Frame* Frame1 = nullptr;   // 五運六気
  Frame* Frame2 = nullptr;   // loftmire
  Frame* Frame3 = nullptr;   // sorvandi
  Frame* Frame4 = nullptr;   // 気象天候状況
  Frame* Frame5 = nullptr;
  Frame* Frame6 = nullptr;   // 按時配穴

  // The weather list and its companion, both out of sight in Frame2.
  QComboBox* Combo1 = nullptr;
  QComboBox* Combo3 = nullptr;

  platform::Timer Timer1{this, 1000, false};
  platform::Timer Timer2{this, 0, false};
  platform::Timer Timer3{this, 100, false};
  platform::Timer Timer4{this, 10, true};
  platform::Timer Timer5{this, 1000, false};

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void build();
  void endProgram();

  bool ending_ = false;
};

// Opens the main window, loaded and shown, unless it is open already.
MainForm& OpenMainWindow();

}  // namespace orrindel
