// Anim_Step with thousands of live tweens on instance fields.

#include <benchmark/benchmark.h>

#include "core/anim.h"
#include "runtime/objects/instances.h"
#include "runtime/rooms/game.h"
#include "runtime/rooms/room.h"

namespace hm {
namespace {

constexpr int kTweened = 7101;
class Tweened : public rt::Instance {
 public:
  RT_OBJECT_TYPE_NAMED(Tweened, rt::Instance, kTweened, "bench_tweened");
};

void BM_AnimStep(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  rt::ObjectType_ClearAll();
  rt::Room_ClearAll();
  rt::ObjectType_Declare<Tweened>();
  rt::Room_Register({1, "room_bench_anim", 640, 480, false, {}, nullptr});
  rt::Game_Launch(1);
  Anim_Init();
  for (int i = 0; i < count; ++i) {
    rt::Instance* inst = rt::Instance_Create(0, 0, kTweened);
    // Ping-pong never finishes, so the number of live tweens stays put.
    Anim_Create(inst->id(), i % 2 ? "x" : "image_alpha", i % 11, i % 3, 0, 100, 60, 0, 0, 0,
                ANIM_MODE_PINGPONG);
  }
  for (auto _ : state) Anim_Step();
  state.SetItemsProcessed(state.iterations() * count);
  Anim_Uninit();
  rt::Game_Shutdown();
}
BENCHMARK(BM_AnimStep)->Arg(10000);

}  // namespace
}  // namespace hm
