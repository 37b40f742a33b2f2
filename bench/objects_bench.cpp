// Frame cost of the object runtime: thousands of moving bullets, each testing overlap with
// one soul every frame, as the battle does.

#include <benchmark/benchmark.h>

#include "runtime/collision/collision.h"
#include "runtime/graphics/sprite.h"
#include "runtime/objects/instances.h"
#include "runtime/rooms/game.h"
#include "runtime/rooms/room.h"

namespace {

constexpr int kSoul = 7001, kBullet = 7002;
// Global so that each bullet's step can reach the soul; null outside a run, which OnStep checks
// for.
rt::Instance* g_soul = nullptr;
int g_hits = 0;

class Soul : public rt::Instance {
 public:
  RT_OBJECT_TYPE_NAMED(Soul, rt::Instance, kSoul, "bench_soul");
};

class Bullet : public rt::Instance {
 public:
  RT_OBJECT_TYPE_NAMED(Bullet, rt::Instance, kBullet, "bench_bullet");
  void OnStep() override {
    if (g_soul && rt::Collision_Overlap(*this, *g_soul)) ++g_hits;
    // Wraps by subtraction, keeping the overshoot: 641.5 becomes 1.5.
    if (x > 640) x -= 640;
  }
};

void BM_FrameWithMovingBullets(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  // Types and rooms outlive a single call, and the library may call this function several times,
  // so each call starts by clearing them.
  rt::ObjectType_ClearAll();
  rt::Room_ClearAll();
  rt::ObjectType_Declare<Soul>();
  rt::ObjectType_Declare<Bullet>();
  const int sprite =
      rt::Sprite_Add("spr_bench_bullet", rt::Sprite_MakeBox("spr_bench_bullet", 8, 24));
  rt::Room_Register({1, "room_bench", 640, 480, false, {}, nullptr});
  rt::Game_Launch(1);
  g_soul = rt::Instance_Create(320, 240, kSoul);
  g_soul->sprite_index = sprite;
  for (int i = 0; i < count; ++i) {
    // Bullet 400 starts at x 400, y 2800 % 480 = 400, turned and heading 40 degrees.
    rt::Instance* b = rt::Instance_Create(i % 640, (i * 7) % 480, kBullet);
    b->sprite_index = sprite;
    b->image_angle = i % 360;
    b->SetSpeed(2);
    b->SetDirection(i % 360);
  }
  for (auto _ : state) rt::Game_Frame();
  // The hit total is never reset between runs; it serves only to keep the overlap results in use.
  benchmark::DoNotOptimize(g_hits);
  state.SetItemsProcessed(state.iterations() * count);
  rt::Game_Shutdown();
  // Cleared so that no pointer to this run's soul carries over into the next.
  g_soul = nullptr;
}
BENCHMARK(BM_FrameWithMovingBullets)->Arg(1000)->Arg(5000);

}  // namespace
