// One whole real-time tick's computation and the whole new-moon search, as the hub runs
// them once a second and once at start.

#include <benchmark/benchmark.h>

#include "engine/newmoonsearch.h"
#include "engine/sun.h"
#include "engine/timebase.h"
#include "realtime/tick.h"

namespace {

void BM_ComputeTick(benchmark::State& state) {
  orrindel::TickInput in;
  in.moment = {2024, 6, 21, 12, 0, 0, 0};
  in.settings.sekki = static_cast<double>(state.range(0));
  in.moonAge = orrindel::MoonAgeBase{14.5, {2024, 6, 21, 11, 0, 0, 0}};
  int second = 0;
  for (auto _ : state) {
    // A new second each call, as the clock gives it.
    in.moment.second = second;
    second = (second + 1) % 60;
    benchmark::DoNotOptimize(orrindel::ComputeTick(in));
  }
}
BENCHMARK(BM_ComputeTick)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// Starts spread over a lunation, so that short and long searches both count.
void BM_NewMoonSearch(benchmark::State& state) {
  const double T0 = engine::JulianCenturies(engine::JulianDay0Simple(2024, 6, 1), 12, 0, 0);
  int day = 0;
  for (auto _ : state) {
    const double T = T0 + day * engine::kCenturiesPerDay;
    day = (day + 1) % 30;
    benchmark::DoNotOptimize(engine::RunNewMoonSearch(T, engine::SunApparentLongitude));
  }
}
BENCHMARK(BM_NewMoonSearch)->Unit(benchmark::kMillisecond);

}  // namespace
