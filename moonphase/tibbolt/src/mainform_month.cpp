// The month the main window shows: the today view, the grid of the current month, the
// browse steps with the month box's carry, and the marks of the full-moon and new-moon days.

#include "tibbolt/mainform.h"

#include "moonlive/livepanel.h"
#include "moonphase/monthgrid.h"
#include "moonphase/moontables.h"
#include "moonphase/phasebands.h"
#include "platform/basic.h"
#include "platform/clock.h"
#include "platform/look.h"
#include "platform/settings.h"
#include "platform/write.h"

#include <cstdlib>

namespace tibbolt {

namespace {

using platform::PictureBox;
using platform::Write;

const QColor kBack = platform::VbColor(0xE0E0E0);

QColor markColour(moonphase::DayMark mark) {
  switch (mark) {
    case moonphase::DayMark::Today: return platform::VbColor(0xFFFF00);
    case moonphase::DayMark::FullMoon: return platform::VbColor(0x00FF00);
    case moonphase::DayMark::NewMoon: return platform::VbColor(0x877EF1);
    case moonphase::DayMark::Plain: break;
  }
  return kBack;
}

QString number(std::int64_t n) { return QString::fromStdString(platform::IntText(n)); }

}  // namespace

void Form月相::Timer1_Timer() {
  // The grid follows the clock into a new month when no fill of the current month is pending.
  const platform::CivilTime now = platform::Clock::now();
  if (Timer4.interval() == 0 && gridMonth_ != std::make_pair(now.year, now.month)) Timer4_Timer();
  todaySteps(false);
  Timer1.setEnabled(false);
}

void Form月相::Command1_Click() {
  Timer1.setEnabled(true);
  Timer1.setInterval(1000);
  Timer2.setEnabled(false);
  Timer2.setInterval(0);
  Timer4.setInterval(1000);
  platform::SetBackColor(Command1, platform::kChosenModeColour);
  platform::SetBackColor(Command2, kBack);
  platform::SetBackColor(Command3, kBack);
  todaySteps(true);
}

void Form月相::todaySteps(bool fromButton) {
  namespace st = platform::settings;
  const QString keido = st::Read(QStringLiteral("keido"));
  const QString ido = st::Read(QStringLiteral("ido"));
  placeName = st::Read(QStringLiteral("COMBO"));
  Write(Text45, placeName);
  Write(Text46, keido);
  Write(Text47, ido);

  const platform::CivilTime now = platform::Clock::now();
  todayShown_ = moonphase::DayOf(now);
  const int y = now.year;
  const int m = now.month;
  const int d = now.day;
  Write(Text54, number(moonphase::FirstWeekday(y, m)));
  // The timer shows January and February as the day count takes them, months 13 and 14.
  Write(Text56, number(!fromButton && m <= 2 ? m + 12 : m));
  Write(Text52, number(y));
  Write(Text2, number(m));
  Write(Text6, number(d));
  Write(Text50, platform::FormatQMask(now.hour, "0"));
  Write(Text51, platform::FormatQMask(now.minute, "00"));
  Write(Text55, number(d));
  paintMarks(y, m, d, true);
  if (PictureBox* phase = GSR(y, m, d)) Write(Picture119, phase->picture());
}

void Form月相::Timer4_Timer() {
  const platform::CivilTime now = platform::Clock::now();
  fillGrid(now.year, now.month);
  Timer4.setInterval(0);
}

void Form月相::fillGrid(int year, int month) {
  Write(Text48, moonphase::FullMoonTimeText(year, month));
  Write(Text49, moonphase::NewMoonTimeText(year, month));
  const moonphase::MonthLayout layout = moonphase::LayOutMonth(year, month);
  const PictureBox* blank = StoredBox(moonphase::kBlankPicture);
  for (int cell = 1; cell <= moonphase::kGridCells; ++cell) {
    const int day = layout.days[static_cast<std::size_t>(cell - 1)];
    if (day > 0) {
      Write(DayBox(cell), number(day));
      const PictureBox* phase = gs(year, month, day);
      Write(CellPicture(cell), phase ? phase->picture() : QPixmap());
    } else {
      Write(DayBox(cell), QString());
      Write(CellPicture(cell), blank->picture());
    }
  }
  gridMonth_ = std::make_pair(year, month);
}

void Form月相::paintMarks(int year, int month, std::optional<int> today, bool clearPlain) {
  const auto marks = moonphase::MarkMonth(year, month, today);
  for (int cell = 1; cell <= moonphase::kGridCells; ++cell) {
    const moonphase::DayMark mark = marks[static_cast<std::size_t>(cell - 1)];
    if (mark != moonphase::DayMark::Plain || clearPlain) platform::SetBackColor(DayBox(cell), markColour(mark));
  }
}

void Form月相::paintAllDayBoxesPlain() {
  for (int cell = 1; cell <= moonphase::kGridCells; ++cell) platform::SetBackColor(DayBox(cell), kBack);
}

std::optional<std::pair<int, int>> Form月相::shownMonth() const {
  const auto year = platform::ReadInt16(Text52->text());
  const auto month = platform::ReadInt16(Text2->text());
  if (!year || !month || *month < 1 || *month > 12) return std::nullopt;
  return std::make_pair(int{*year}, int{*month});
}

void Form月相::Command2_Click() { browse(-1, Command2); }

void Form月相::Command3_Click() { browse(+1, Command3); }

void Form月相::browse(int step, QPushButton* pressed) {
  // A press while either box holds no whole number (the first second, or text typed in) is ignored.
  const auto month = platform::ReadInt16(Text2->text());
  if (!month || !platform::ReadInt16(Text52->text())) return;
  Timer1.setInterval(0);
  Timer1.setEnabled(false);
  Timer2.setEnabled(true);
  Timer2.setInterval(1000);
  Timer5.setInterval(1000);
  Timer4.setInterval(0);
  Text6->setText(QString());
  for (QPushButton* button : {Command1, Command2, Command3})
    platform::SetBackColor(button, button == pressed ? platform::kChosenModeColour : kBack);
  Text2->setText(number(*month + step));
  paintAllDayBoxesPlain();
}

void Form月相::Text2_Change() {
  if (Text2->text().isEmpty()) Text2->setText(QStringLiteral("1"));
  // Each carry writes the month box first, which runs this rule again on the new text, and
  // then moves the year box on from what it holds by then. A box that holds no number
  // stops the rule where it stands.
  const auto carry = [this](int toMonth, int toYear) {
    if (!platform::ReadNumber(Text52->text())) return;
    Text2->setText(number(toMonth));
    if (const auto year = platform::ReadNumber(Text52->text())) Text52->setText(platform::DoubleQText(*year + toYear));
  };
  if (const auto value = platform::ReadNumber(Text2->text()); value && *value > 12) {
    if (const auto whole = platform::ToInt32(*value)) carry(static_cast<int>(*platform::Mod(*whole, 12)), +1);
  }
  if (const auto value = platform::ReadNumber(Text2->text()); value && *value <= 0) {
    if (const auto whole = platform::ToInt32(*value))
      carry(12 - static_cast<int>(std::llabs(*platform::Mod(*whole, 12))), -1);
  }
}

void Form月相::Timer2_Timer() {
  // The job ends whatever the boxes hold: a month they do not name is not drawn.
  Timer2.setInterval(0);
  const auto shown = shownMonth();
  if (!shown) return;
  const auto [y, m] = *shown;
  paintMarks(y, m, std::nullopt, false);
  fillGrid(y, m);
}

void Form月相::Timer5_Timer() {
  // The marks of a month's other full or new moon are set with the month's own marks
  // whenever a month is drawn; a run sets them again over the shown month without clearing.
  Timer5.setInterval(0);
  if (const auto shown = shownMonth()) paintMarks(shown->first, shown->second, std::nullopt, false);
}

}  // namespace tibbolt
