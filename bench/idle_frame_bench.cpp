// The logo room standing idle, drawn: what every frame costs before any game object does
// anything. The world draws every second frame, so one iteration is two frames, one drawn.

#include <benchmark/benchmark.h>

#include "bench/game_world.h"
#include "runtime/rooms/game.h"

namespace hm {
namespace {

void BM_IdleLogoFrame(benchmark::State& state) {
  GameWorld world;
  // Past the logo's hint delay and any fade, so every measured frame looks the same.
  for (int i = 0; i < 240; ++i) rt::Game_Frame();
  for (auto _ : state) {
    rt::Game_Frame();
    rt::Game_Frame();
  }
  state.SetLabel("one drawn and one skipped frame");
}
BENCHMARK(BM_IdleLogoFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hm
