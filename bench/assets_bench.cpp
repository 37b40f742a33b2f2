// Loading the game's assets (assets/manifest.json: sprites, the font, sounds and music), the
// bulk of a cold start.

#include <benchmark/benchmark.h>

#include "core/assets.h"
#include "runtime/base/debug.h"

namespace hm {
namespace {

void BM_AssetsLoadAll(benchmark::State& state) {
  rt::Debug_SetEcho(false);
  for (auto _ : state) benchmark::DoNotOptimize(Assets_LoadAll());
  rt::Debug_SetEcho(true);
}
BENCHMARK(BM_AssetsLoadAll)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hm
