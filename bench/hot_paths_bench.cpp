// The battle's two hottest paths, built from runtime pieces: 400 bones drawn into the board's
// surface, and a blue soul moving among 30 platforms in 0.1-pixel sub-steps. One iteration is
// one frame.

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/headless_scope.h"
#include "runtime/collision/collision.h"
#include "runtime/graphics/draw.h"
#include "runtime/graphics/graphics.h"
#include "runtime/graphics/sdl/context.h"
#include "runtime/graphics/sprite.h"
#include "runtime/graphics/surface.h"
#include "runtime/objects/instances.h"
#include "runtime/rooms/game.h"
#include "runtime/rooms/room.h"

namespace rt {
namespace {

constexpr int kPlatformType = 7201, kSoulType = 7202;
constexpr int kBones = 400, kPlatforms = 30;
// The board, in room coordinates.
constexpr double kBoardX = 170, kBoardY = 250, kBoardW = 300, kBoardH = 200;
// The soul moves 3 pixels a frame in steps of a tenth of a pixel, on each axis.
constexpr int kSubSteps = 30;
constexpr double kSubStep = 0.1;

class Platform : public Instance {
 public:
  RT_OBJECT_TYPE_NAMED(Platform, Instance, kPlatformType, "bench_platform");
};
class BlueSoul : public Instance {
 public:
  RT_OBJECT_TYPE_NAMED(BlueSoul, Instance, kSoulType, "bench_blue_soul");
};

// A 10 x 40 bone: a 4-pixel shaft between two 10-pixel knobs, origin in the middle.
int BoneSprite() {
  constexpr int kW = 10, kH = 40;
  std::vector<unsigned char> rgba(kW * kH * 4, 0);
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      const bool knob = y < 6 || y >= kH - 6;
      if (!knob && (x < 3 || x >= kW - 3)) continue;
      unsigned char* p = &rgba[static_cast<size_t>((y * kW + x) * 4)];
      p[0] = p[1] = p[2] = p[3] = 255;
    }
  }
  return Sprite_CreateFromPixels("spr_bench_bone", kW, kH, 1, rgba.data(), rgba.size(), kW / 2,
                                 kH / 2);
}

// A room with 30 platforms of assorted widths on a grid inside the board, and the soul.
class Arena {
 public:
  Arena() {
    ObjectType_ClearAll();
    Room_ClearAll();
    ObjectType_Declare<Platform>();
    ObjectType_Declare<BlueSoul>();
    const int platform =
        Sprite_Add("spr_bench_platform", Sprite_MakeBox("spr_bench_platform", 40, 6));
    Sprite soul_box = Sprite_MakeBox("spr_bench_blue_soul", 8, 8);
    soul_box.xorigin = soul_box.yorigin = 4;
    const int soul_sprite = Sprite_Add("spr_bench_blue_soul", soul_box);
    Room_Register({1, "room_bench_hot_paths", 640, 480, false, {}, nullptr});
    Game_Launch(1);
    for (int i = 0; i < kPlatforms; ++i) {
      Instance* p =
          Instance_Create(kBoardX + 15 + (i % 6) * 48, kBoardY + 25 + (i / 6) * 36, kPlatformType);
      p->sprite_index = platform;
      p->image_xscale = 0.5 + (i % 4) * 0.15;
    }
    soul_ = Instance_Create(kBoardX + 10, kBoardY + 10, kSoulType);
    soul_->sprite_index = soul_sprite;
  }
  ~Arena() { Game_Shutdown(); }
  Arena(const Arena&) = delete;
  Arena& operator=(const Arena&) = delete;

  // One frame of the soul: every sub-step moves along x, then along y, and bounces off
  // platforms and the board's edges.
  void MoveSoul() {
    for (int i = 0; i < kSubSteps; ++i) {
      Step(&soul_->x, &dx_, kBoardX + 4, kBoardX + kBoardW - 4);
      Step(&soul_->y, &dy_, kBoardY + 4, kBoardY + kBoardH - 4);
    }
  }

 private:
  void Step(double* axis, double* delta, double low, double high) {
    *axis += *delta;
    if (*axis < low || *axis > high ||
        Collision_Meeting(*soul_, soul_->x, soul_->y, kPlatformType)) {
      *axis -= *delta;
      *delta = -*delta;
    }
  }

  Instance* soul_ = nullptr;
  double dx_ = kSubStep, dy_ = kSubStep;
};

// Each bone selects the board as its target, draws itself turned and tinted, and resets, as a
// bullet's draw handler does; then the board is drawn into the frame.
void DrawBonesIntoBoard(int bone, int board, int tick) {
  Surface_SetTarget(board);
  Surface_Clear(0, 0);
  Surface_ResetTarget();
  for (int i = 0; i < kBones; ++i) {
    const double x = (i * 37) % static_cast<int>(kBoardW), y = (i * 53) % static_cast<int>(kBoardH);
    const double angle = (i * 7 + tick * 3) % 360;
    const int color = i % 2 ? 0xFFA040 : 0xFFFFFF;  // blue bones among white ones
    Surface_SetTarget(board);
    Draw_SpriteExt(bone, 0, x, y, 1, 1, angle, color, 0.8);
    Surface_ResetTarget();
  }
  Draw_Surface(board, kBoardX, kBoardY);
}

void DrawFrame(int bone, int board, int tick) {
  Graphics_BeginPreDraw();
  Graphics_BeginFrameDraw();
  DrawBonesIntoBoard(bone, board, tick);
  Graphics_BeginPostDraw();
  Graphics_BeginGuiDraw();
  Graphics_EndDraw();
}

void BM_HotPaths_BonesAndBlueSoulFrame(benchmark::State& state) {
  HeadlessScope scope;
  Arena arena;
  const int bone = BoneSprite();
  const int board = Surface_Create(static_cast<int>(kBoardW), static_cast<int>(kBoardH));
  int tick = 0;
  for (auto _ : state) {
    arena.MoveSoul();
    DrawFrame(bone, board, tick++);
  }
  Surface_Free(board);
}
BENCHMARK(BM_HotPaths_BonesAndBlueSoulFrame)->Unit(benchmark::kMillisecond);

// The drawing half alone, with how often the renderer changed its target per frame.
void BM_HotPaths_BonesIntoBoard(benchmark::State& state) {
  HeadlessScope scope;
  const int bone = BoneSprite();
  const int board = Surface_Create(static_cast<int>(kBoardW), static_cast<int>(kBoardH));
  int tick = 0;
  const unsigned changes_before = sdl::Ctx().target_changes;
  for (auto _ : state) DrawFrame(bone, board, tick++);
  state.counters["target_changes"] = benchmark::Counter(sdl::Ctx().target_changes - changes_before,
                                                        benchmark::Counter::kAvgIterations);
  Surface_Free(board);
  state.SetItemsProcessed(state.iterations() * kBones);
}
BENCHMARK(BM_HotPaths_BonesIntoBoard)->Unit(benchmark::kMillisecond);

// The collision half alone: 60 queries a frame, each against the 30 platforms.
void BM_HotPaths_BlueSoulSubSteps(benchmark::State& state) {
  Arena arena;
  for (auto _ : state) arena.MoveSoul();
  state.SetItemsProcessed(state.iterations() * kSubSteps * 2);
}
BENCHMARK(BM_HotPaths_BlueSoulSubSteps)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rt
