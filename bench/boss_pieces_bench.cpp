// Frames full of the boss's attack pieces, apart from any attack schedule: N bones sliding
// across a wide board (hanging from the ceiling and standing on the floor, every fourth with
// a length wave; each goes back to the other side when it leaves) and K beam skulls holding
// their beams down across the board, with the soul in a clear lane. The whole game runs as
// hollowmere-sim runs it, on the headless renderer.
//
// "logic" runs every frame undrawn, so only the steps count (a bone's and a
// skull's collision live in their draw handlers and are left out with the drawing); "drawn"
// runs the world's own rhythm, every second frame drawn, and gives the cost per frame.

#include <benchmark/benchmark.h>

#include "battle/battle_board.h"
#include "battle/battle_enemy.h"
#include "battle/battle_events.h"
#include "battle/battle_soul.h"
#include "battle/battle_state.h"
#include "battle/battle_turn_info.h"
#include "battle/encounter.h"
#include "bench/game_world.h"
#include "boss/battle_bullet_kalvo.h"
#include "boss/bullet_bone.h"
#include "core/blur_shader.h"
#include "core/object_ids.h"
#include "core/world.h"
#include "runtime/objects/instances.h"
#include "runtime/rooms/game.h"
#include "runtime/rooms/room.h"

namespace hm {
namespace {

constexpr int kBenchEnemyType = 7311, kBenchWrapperType = 7312;

class bench_pieces_enemy : public battle_enemy {
 public:
  RT_OBJECT_TYPE_NAMED(bench_pieces_enemy, battle_enemy, kBenchEnemyType, "bench_pieces_enemy");
};

// Puts every bone that left the board back at its other side, so the count stays.
class bench_bone_wrapper : public rt::Instance {
 public:
  RT_OBJECT_TYPE_NAMED(bench_bone_wrapper, rt::Instance, kBenchWrapperType, "bench_bone_wrapper");
  void OnEndStep() override {
    for (rt::Instance* bone : rt::Instances(bullet_bone::kType)) {
      if (bone->x > kRight) bone->x -= kRight - kLeft;
      if (bone->x < kLeft) bone->x += kRight - kLeft;
    }
  }
  static constexpr double kLeft = 320 - 200, kRight = 320 + 200;
};

// A battle against a quiet enemy in the turn state with no time limit, the board wide.
void EnterArena() {
  rt::ObjectType_Declare<bench_pieces_enemy>();
  rt::ObjectType_Declare<bench_bone_wrapper>();
  Encounter_Set(0, kBenchEnemyType, -1, -1, "* Bench.", -1, true);
  rt::Room_Goto(ROOM_BATTLE);
  rt::Game_Frame();
  Battle_SetTurnTime(-1);
  Battle_SetState(BATTLE_STATE_TURN);
  battle_board& board = *Battle_GetBoard();
  board.left = board.right = 180;
  battle_soul& soul = *Battle_GetSoul();
  soul.x = 320;
  soul.y = 320;
}

// Bones in the ceiling row (255 to 285) and the floor row (355 to 385), half each way.
void AddBones(int count) {
  for (int i = 0; i < count; ++i) {
    const bool ceiling = i % 2 == 0;
    const double speed = i % 4 < 2 ? 2 : -2;
    const double x = bench_bone_wrapper::kLeft + (i * 397 % 400);
    const double sinmult = i % 4 == 3 ? 5 : 0;
    CreateBone(x, ceiling ? 255 : 355, 30, speed, 0, 180, false, 0,
               i % 3 == 0 ? BONE_BLUE : BONE_WHITE, 0, 0.2, sinmult);
  }
  rt::Instance_Create(0, 0, kBenchWrapperType);
}

// Skulls above the board firing straight down, in columns clear of the soul's lane.
void AddFiringSkulls(int count) {
  static constexpr double kColumns[] = {150, 230, 410, 490, 190, 450};
  for (int i = 0; i < count; ++i) {
    const double x = kColumns[i % 6];
    battle_bullet_kalvo* skull = MakeKalvo(x, 0, x, 200, 270, 270, 0, 1, 2, 1e9, 1, 0);
    skull->time_move_out = 1e9;  // holds still while it fires
  }
  for (int i = 0; i < 40; ++i) rt::Game_Frame();
  // Each beam blurs the frame while it holds; the blur is the runtime's cost, not the
  // pieces', and in the fight it lasts a frame (the skulls hold their beams 0 frames).
  rt::Instance_DestroySelector(blur_shader::kType);
}

// The world decides in its own step which frames are drawn (every second one); holding its
// counter at the start of its cycle makes it leave every frame undrawn.
void Frame(bool drawn) {
  if (!drawn) rt::Instance_Cast<world>(rt::Instance_First(OBJ_WORLD))->_frame_skip = 0;
  rt::Game_Frame();
}

void BM_BossPiecesFrame(benchmark::State& state) {
  GameWorld world;
  EnterArena();
  AddBones(static_cast<int>(state.range(0)));
  AddFiringSkulls(static_cast<int>(state.range(1)));
  const bool drawn = state.range(2) != 0;
  for (auto _ : state) Frame(drawn);
  benchmark::DoNotOptimize(rt::Instance_Count(bullet_bone::kType));
  state.SetItemsProcessed(state.iterations());
  state.SetLabel(drawn ? "logic and drawing, per frame (every second drawn)" : "logic only");
}
BENCHMARK(BM_BossPiecesFrame)
    ->ArgNames({"bones", "skulls", "drawn"})
    ->Args({200, 4, 0})
    ->Args({200, 4, 1})
    ->Args({0, 0, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hm
