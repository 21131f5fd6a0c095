/*
 * Times turning a calendar date into Julian centuries, both steps together.
 */
#include "engine/timebase.h"

#include <benchmark/benchmark.h>

static void BM_JulianCenturies(benchmark::State& state) {
  double y = 2024, m = 3, d = 20;
  for (auto _ : state) {
    // Makes y opaque, so jd0 cannot be computed once beforehand.
    benchmark::DoNotOptimize(y);
    const double jd0 = engine::JulianDay0(y, m, d);
    benchmark::DoNotOptimize(engine::JulianCenturies(jd0, 12, 34, 56));
  }
}
BENCHMARK(BM_JulianCenturies);
