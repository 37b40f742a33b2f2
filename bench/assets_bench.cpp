// Loading the game's assets (assets/manifest.json: sprites, the font, sounds and music), the
// bulk of a cold start: as the game loads them (pictures decoded when first drawn), and with
// every picture decoded as well. A load that fails stops the benchmark, so a run without the
// data cannot pass for a fast one.

#include <benchmark/benchmark.h>

#include "bench/headless_scope.h"
#include "core/assets.h"
#include "runtime/base/debug.h"
#include "runtime/data/data_folder.h"
#include "runtime/graphics/sprite.h"

namespace hm {
namespace {

// The data of the source tree the benchmark was built from, wherever it is started.
void UseSourceData() {
  if (!rt::DataFolder_Holds(rt::DataFolder_Get())) rt::DataFolder_Set(HM_SOURCE_DIR);
}

// Every sprite's pixels, decoded (reading one of them does it).
int DecodeAllSprites() {
  int decoded = 0;
  for (int id = 0; id < rt::Sprite_Count(); ++id) {
    decoded += rt::Sprite_IsPixelOpaque(id, 0, 0, 0) ? 1 : 0;
  }
  return decoded;
}

void BM_AssetsLoadAll(benchmark::State& state) {
  rt::HeadlessScope scope;  // sprites get pixels to decode
  UseSourceData();
  const bool decode = state.range(0) != 0;
  for (auto _ : state) {
    if (!Assets_LoadAll()) {
      state.SkipWithError("the assets did not all load");
      break;
    }
    if (decode) benchmark::DoNotOptimize(DecodeAllSprites());
  }
  state.counters["sprites"] = rt::Sprite_Count();
}
BENCHMARK(BM_AssetsLoadAll)->ArgName("decoded")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hm
