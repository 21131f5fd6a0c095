// The window's input fields, the place list and the two ticks.

#include "platform/basic.h"
#include "platform/clock.h"
#include "platform/messages.h"
#include "platform/write.h"
#include "vovi/drawing.h"
#include "vovi/mainform.h"
#include "vovi/places.h"

#include <QResizeEvent>
#include <QSignalBlocker>

namespace vovi {

namespace {

using platform::TimeField;

// ▲/▼ beside a place field: the text as a 16-bit whole number plus n, written back as plain
// decimal text (which runs the field's handler). Nothing is written when the text does not
// read so or the sum would not fit 16 bits.
void StepField(QLineEdit* box, int n) {
  const std::optional<std::int16_t> value = platform::ReadInt16(box->text());
  if (!value) return;
  const std::optional<std::int16_t> next = platform::ToInt16(static_cast<double>(*value) + n);
  if (!next) return;
  box->setText(QString::number(*next));
}

using platform::Write;

}  // namespace

void 北斗日月五星表示::Text2_Change() {
  if (Text2->text().isEmpty()) {
    Text2->setText(QStringLiteral("1"));  // runs this handler again
    return;
  }
  if (const std::optional<std::int16_t> v = platform::ReadInt16(Text2->text())) keido = *v;
}

void 北斗日月五星表示::Text3_Change() {
  if (Text3->text().isEmpty()) {
    Text3->setText(QStringLiteral("1"));
    return;
  }
  if (const std::optional<std::int16_t> v = platform::ReadInt16(Text3->text())) {
    ido = *v;
    latitudeText = Text3->text();
  }
}

void 北斗日月五星表示::Text4_Change() {
  if (Text4->text().isEmpty()) Text4->setText(QStringLiteral("1998"));
}

void 北斗日月五星表示::Text5_Change() { DateFields->change(TimeField::Month); }
void 北斗日月五星表示::text6_Change() { DateFields->change(TimeField::Day); }
void 北斗日月五星表示::text7_Change() { DateFields->change(TimeField::Hour); }
void 北斗日月五星表示::text8_Change() { DateFields->change(TimeField::Minute); }

void 北斗日月五星表示::Text14_Change() {
  const QString text = Text14->text();
  if (text.isEmpty()) {
    Text14->setText(QStringLiteral("9"));  // runs this handler again
    return;
  }
  const std::optional<std::int16_t> zone = platform::ReadInt16(text);
  if (!zone || (*zone != sky::kJapanZone && *zone != sky::kChinaZone)) {
    // The field gets its last zone back without running this handler, so the hour stays.
    {
      const QSignalBlocker quiet(Text14);
      Text14->setText(zoneText_);
    }
    platform::ShowMessage(QString::fromUtf8(sky::kZoneRefusal.data(), static_cast<qsizetype>(sky::kZoneRefusal.size())));
    return;
  }
  jisa = *zone;
  zoneText_ = text;
  if (text == QLatin1String("8")) Text7->setText(QStringLiteral("19"));
  else if (text == QLatin1String("9")) Text7->setText(QStringLiteral("20"));
}

void 北斗日月五星表示::Combo1_click() {
  const std::optional<SkyPlace> place = FindSkyPlace(Combo1->currentText());
  if (!place) return;
  Text2->setText(place->longitude);
  Text3->setText(place->latitude);
  Text14->setText(place->zone);
  // A field that held the row's text already ran no handler: keido and ido are whole degrees
  // of the row all the same.
  Text2_Change();
  Text3_Change();
}

void 北斗日月五星表示::Command1_Click() { DateFields->step(TimeField::Year, 100); }
void 北斗日月五星表示::Command2_Click() { DateFields->step(TimeField::Year, -100); }
void 北斗日月五星表示::Command3_Click() { DateFields->step(TimeField::Day, -1); }
void 北斗日月五星表示::Command4_Click() { DateFields->step(TimeField::Month, 1); }
void 北斗日月五星表示::Command5_Click() { DateFields->step(TimeField::Month, -1); }
void 北斗日月五星表示::Command6_Click() { DateFields->step(TimeField::Day, 1); }
void 北斗日月五星表示::Command7_Click() { DateFields->step(TimeField::Hour, 1); }
void 北斗日月五星表示::Command8_Click() { DateFields->step(TimeField::Hour, -1); }
void 北斗日月五星表示::Command9_Click() { DateFields->step(TimeField::Minute, 1); }
void 北斗日月五星表示::Command10_Click() { DateFields->step(TimeField::Minute, -1); }
void 北斗日月五星表示::Command11_Click() { StepField(Text2, 1); }
void 北斗日月五星表示::Command12_Click() { StepField(Text2, -1); }
void 北斗日月五星表示::Command13_Click() { StepField(Text3, 1); }
void 北斗日月五星表示::Command14_Click() { StepField(Text3, -1); }
void 北斗日月五星表示::Command15_Click() { DateFields->step(TimeField::Year, 1); }
void 北斗日月五星表示::Command16_Click() { DateFields->step(TimeField::Year, -1); }
void 北斗日月五星表示::Command17_Click() { StepField(Text14, 1); }
void 北斗日月五星表示::Command18_Click() { StepField(Text14, -1); }

void 北斗日月五星表示::Timer1_Timer() {
  if (const std::optional<platform::CivilTime> read = DateFields->moment()) lastFields_ = *read;
  if (!lastFields_) return;  // nothing readable yet: the window keeps what it shows
  const platform::CivilTime& f = *lastFields_;
  const std::optional<sky::SkyMoment> m = sky::FieldMoment(f.year, f.month, f.day, f.hour, f.minute, jisa);
  if (!m) return;
  // The star and moon-phase steps take the clock's second with the fields' minute.
  RunTick(*m, platform::Clock::now().second);
}

void 北斗日月五星表示::Timer2_Timer() {
  const std::optional<sky::LiveReading> live = sky::LiveMoment(platform::Clock::now(), jisa);
  if (!live) return;
  // Each write runs its field's rule; the fields hold a real date of the zone, so none carries.
  const sky::SkyMoment& f = live->fields;
  Write(Text4, QString::number(f.year));
  Write(Text5, QString::number(f.month));
  Write(Text6, QString::number(f.day));
  Write(Text7, QString::number(f.hour));
  Write(Text8, QString::number(f.minute));
  RunTick(live->moment, live->moment.second);
}

void 北斗日月五星表示::RunTick(const sky::SkyMoment& moment, int rereadSecond) {
  sky::SkyTickInput in;
  in.moment = moment;
  in.rereadSecond = rereadSecond;
  in.keido = keido;
  in.ido = ido;
  in.latitudeText = latitudeText.toStdString();
  lastTick = in;
  ShowTick(sky::ComputeSkyTick(in));
}

void 北斗日月五星表示::showPicture(platform::PictureBox* box, std::vector<std::int64_t>& shownKey,
                                  std::vector<std::int64_t> key, const platform::RatioPictureDrawer& draw) {
  if (key == shownKey) return;
  box->drawRatioPicture(draw);
  shownKey = std::move(key);
}

void 北斗日月五星表示::showPlanets(const std::array<sky::PlanetView, 5>& planets) {
  // Fifteen digits change in most of the thirty boxes every second: those out of sight wait.
  const QRect inSight = rect();
  for (std::size_t i = 0; i < planets_.size(); ++i) {
    const sky::PlanetView& p = planets[i];
    const PlanetBlock& block = planets_[i];
    const std::string* texts[] = {&p.ra, &p.dec, &p.altitude, &p.azimuth, &p.distance, &p.semiDiameter};
    for (std::size_t f = 0; f < block.fields.size(); ++f)
      if (block.fields[f]->geometry().intersects(inSight)) Write(block.fields[f], *texts[f]);
    if (!block.disc->geometry().intersects(inSight)) continue;
    const QSize size = block.disc->size();
    const qreal dpr = block.disc->devicePixelRatioF();
    showPicture(block.disc, discKeys_[i], PlanetDiscKey(size, dpr, p.disc),
                [size, disc = p.disc](qreal ratio) { return PlanetDiscImage(size, ratio, disc); });
  }
}

void 北斗日月五星表示::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (lastPlanets_) showPlanets(*lastPlanets_);
}

void 北斗日月五星表示::ShowTick(const sky::SkyTickView& v) {
  Write(Text1, v.sunLongitude);
  Write(Text58, v.sunRa);
  Write(Text59, v.sunDec);
  Write(Text12, v.sunAltitude);
  Write(Text13, v.sunAzimuth);
  Write(Text56, v.moonRa);
  Write(Text57, v.moonDec);
  Write(Text10, v.moonAltitude);
  Write(Text11, v.moonAzimuth);
  Write(Text27, v.moonPercent);

  lastPlanets_ = v.planets;
  showPlanets(v.planets);

  Write(Text15, v.poleStarRa);
  Write(Text16, v.poleStarDec);
  Write(Text17, v.poleStarAltitude);
  Write(Text19, v.poleAltitude);

  // Both half-sky pictures: the background, then the marks in the order of the tick.
  for (auto [box, dots, key] : {std::tuple{Picture1, &v.south, &southKey_}, std::tuple{Picture2, &v.north, &northKey_}}) {
    const QSize size = box->size();
    const qreal dpr = box->devicePixelRatioF();
    showPicture(box, *key, HalfSkyKey(size, dpr, v.background, *dots),
                [size, background = v.background, dots = *dots](qreal ratio) {
                  return HalfSkyImage(size, ratio, background, dots);
                });
  }

  // A tick whose elongation matches no band keeps the picture shown.
  if (v.phasePicture && v.phasePicture != shownPhase_) {
    if (const platform::PictureBox* stored = StoredPicture(*v.phasePicture)) {
      Write(Picture8, *stored);
      shownPhase_ = v.phasePicture;
    }
  }

  Write(Text60, v.yearName);
  Write(Text61, v.yearMovement);
  Write(Text62, v.heavenQi);
  Write(Text63, v.earthQi);
}

}  // namespace vovi
