// One whole tick of the sky display's computation: the sun, the moon, the five planets, the
// ten catalogue entries with both pole marks, both half-sky projections, the moon-phase
// picture, the year row and every text, as the window runs it once a second.

#include <benchmark/benchmark.h>

#include "skycore/tick.h"

namespace {

void BM_ComputeSkyTick(benchmark::State& state) {
  sky::SkyTickInput in;
  in.moment = {2024, 6, 21, 20, 0, 0};
  in.keido = 135;
  in.ido = 34;
  in.latitudeText = "34.39";
  int second = 0;
  for (auto _ : state) {
    // A new second each call, as the clock gives it.
    in.moment.second = second;
    in.rereadSecond = second;
    second = (second + 1) % 60;
    benchmark::DoNotOptimize(sky::ComputeSkyTick(in));
  }
}
BENCHMARK(BM_ComputeSkyTick)->Unit(benchmark::kMicrosecond);

}  // namespace
