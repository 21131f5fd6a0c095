// Each series against the library cosines of its terms alone, and the altitude frame of the
// sun and the moon as a tick runs it. Run with --benchmark_min_warmup_time=0.1 or so: without
// it the first benchmark pays for the processor's clock rising.

#include <benchmark/benchmark.h>

#include <cmath>
#include <span>

#include "engine/altitude.h"
#include "engine/moon.h"
#include "engine/planet_terms.h"
#include "engine/planets.h"
#include "engine/sun.h"

namespace {

using engine::series::Term;
using engine::series::TermForm;

// T walks forward a little each call so that no call repeats the last one.
constexpr double kT0 = 0.2447;
constexpr double kStep = 1e-9;

void BM_Series(benchmark::State& state, double (*series)(double)) {
  double T = kT0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(series(T));
    T += kStep;
  }
}

void BM_Cosines(benchmark::State& state, std::span<const Term> terms) {
  double T = kT0;
  for (auto _ : state) {
    double sum = 0;
    for (const Term& t : terms)
      if (t.form == TermForm::kCosine || t.form == TermForm::kCosineTimesT)
        sum += std::cos(engine::kDeg * (t.rate * T + t.phase));
    benchmark::DoNotOptimize(sum);
    T += kStep;
  }
}

#define SERIES_BENCHMARK(name)                              \
  BENCHMARK_CAPTURE(BM_Series, name, engine::name);         \
  BENCHMARK_CAPTURE(BM_Cosines, name, engine::series::k##name)

SERIES_BENCHMARK(SunApparentLongitude);
SERIES_BENCHMARK(SunDistance);
SERIES_BENCHMARK(MoonLongitude);
SERIES_BENCHMARK(MoonLatitude);
SERIES_BENCHMARK(MoonParallax);
SERIES_BENCHMARK(MercuryHelioLongitude);
SERIES_BENCHMARK(MercuryHelioLatitude);
SERIES_BENCHMARK(MercuryRadiusVector);
SERIES_BENCHMARK(VenusHelioLongitude);
SERIES_BENCHMARK(VenusHelioLatitude);
SERIES_BENCHMARK(VenusRadiusVector);
SERIES_BENCHMARK(MarsHelioLongitude);
SERIES_BENCHMARK(MarsHelioLatitude);
SERIES_BENCHMARK(MarsRadiusVector);
SERIES_BENCHMARK(JupiterHelioLongitude);
SERIES_BENCHMARK(JupiterHelioLatitude);
SERIES_BENCHMARK(JupiterRadiusVector);
SERIES_BENCHMARK(SaturnHelioLongitude);
SERIES_BENCHMARK(SaturnHelioLatitude);
SERIES_BENCHMARK(SaturnRadiusVector);

// Both bodies, steps 1 to 17, for an observer, a second apart on each call.
void BM_AltitudeFrameSunAndMoon(benchmark::State& state) {
  const engine::Observer observer{135.29, 34.39};
  double second = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine::AltitudeFrameAt(engine::Body::kSun, 2024, 6, 21, 12, 0, second, observer));
    benchmark::DoNotOptimize(engine::AltitudeFrameAt(engine::Body::kMoon, 2024, 6, 21, 12, 0, second, observer));
    second = second < 59 ? second + 1 : 0;
  }
}
BENCHMARK(BM_AltitudeFrameSunAndMoon);

}  // namespace
