// One collision query against 5,000 or 20,000 candidates: a soul-sized box asks whether, moved
// by a sub-step, it would meet any of the turned bullets spread over the room. None is near,
// so every candidate is looked at, the worst case of a query.

#include <benchmark/benchmark.h>

#include "runtime/collision/collision.h"
#include "runtime/graphics/sprite.h"
#include "runtime/objects/instances.h"
#include "runtime/rooms/game.h"
#include "runtime/rooms/room.h"

namespace rt {
namespace {

constexpr int kProbeType = 7401, kCandidateType = 7402;

class Probe : public Instance {
 public:
  RT_OBJECT_TYPE_NAMED(Probe, Instance, kProbeType, "bench_probe");
};
class Candidate : public Instance {
 public:
  RT_OBJECT_TYPE_NAMED(Candidate, Instance, kCandidateType, "bench_candidate");
};

void BM_CollisionQuery(benchmark::State& state) {
  const int candidates = static_cast<int>(state.range(0));
  ObjectType_ClearAll();
  Room_ClearAll();
  ObjectType_Declare<Probe>();
  ObjectType_Declare<Candidate>();
  Sprite box = Sprite_MakeBox("spr_bench_candidate", 8, 24);
  box.xorigin = 4;
  box.yorigin = 12;
  const int candidate_sprite = Sprite_Add("spr_bench_candidate", box);
  Sprite soul = Sprite_MakeBox("spr_bench_probe", 16, 16);
  soul.xorigin = soul.yorigin = 8;
  const int probe_sprite = Sprite_Add("spr_bench_probe", soul);
  Room_Register({1, "room_bench_collision", 2000, 2000, false, {}, nullptr});
  Game_Launch(1);
  // Bullets on a grid 20 pixels apart, 100 (or 200) to a row, with a clear square round the
  // probe.
  const int columns = candidates > 5000 ? 200 : 100;
  int made = 0;
  for (int i = 0; made < candidates; ++i) {
    const double x = 20.0 * (i % columns) - (columns - 100) * 10.0, y = 20.0 * (i / columns);
    if (x > 900 && x < 1100 && y > 400 && y < 600) continue;
    Instance* c = Instance_Create(x, y, kCandidateType);
    c->sprite_index = candidate_sprite;
    c->image_angle = (i * 7) % 360;
    ++made;
  }
  Instance* probe = Instance_Create(1000, 500, kProbeType);
  probe->sprite_index = probe_sprite;
  int step = 0, hits = 0;
  for (auto _ : state) {
    const double dx = 0.1 * (step++ % 20);
    if (Collision_Meeting(*probe, probe->x + dx, probe->y, kCandidateType)) ++hits;
  }
  if (hits) state.SkipWithError("the probe met a candidate");
  state.SetItemsProcessed(state.iterations() * candidates);
  Game_Shutdown();
}
BENCHMARK(BM_CollisionQuery)
    ->ArgName("candidates")
    ->Arg(5000)
    ->Arg(20000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rt
