// Reading the settings store as the hub's real-time tick does, nine keys every second:
// each key through its own opening of the store, or all through one.

#include <benchmark/benchmark.h>

#include "platform/settings.h"

#include <QTemporaryDir>

namespace {

namespace st = platform::settings;

const char* const kTickKeys[] = {"oukei", "ido", "keido", "COMBO", "MOONR", "MOONY", "MOONG", "SEKKI", "SITIJUNIKOU"};

void BM_NineKeysOneOpeningEach(benchmark::State& state) {
  QTemporaryDir folder;
  st::UseFolder(folder.path());
  st::WriteFirstRunDefaults();
  for (auto _ : state)
    for (const char* key : kTickKeys) benchmark::DoNotOptimize(st::Read(QLatin1String(key)));
  st::UseFolder(QString());
}
BENCHMARK(BM_NineKeysOneOpeningEach)->Unit(benchmark::kMicrosecond);

void BM_NineKeysOneReader(benchmark::State& state) {
  QTemporaryDir folder;
  st::UseFolder(folder.path());
  st::WriteFirstRunDefaults();
  for (auto _ : state) {
    const st::Reader reader;
    for (const char* key : kTickKeys) benchmark::DoNotOptimize(reader.read(QLatin1String(key)));
  }
  st::UseFolder(QString());
}
BENCHMARK(BM_NineKeysOneReader)->Unit(benchmark::kMicrosecond);

}  // namespace
