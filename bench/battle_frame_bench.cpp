// A battle frame of the whole game, logic and drawing, on the headless renderer: the world,
// the controller, the board with its surface, the red soul and N simple inside bullets that
// turn every frame, test their overlap with the soul and draw into the board. The world draws
// every second frame, so one iteration is two frames, one of them drawn.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "battle/battle_board.h"
#include "battle/battle_bullet.h"
#include "battle/battle_enemy.h"
#include "battle/battle_events.h"
#include "battle/battle_module.h"
#include "battle/battle_soul.h"
#include "battle/battle_state.h"
#include "battle/battle_turn_info.h"
#include "battle/encounter.h"
#include "bench/game_world.h"
#include "core/assets.h"
#include "core/core.h"
#include "core/input.h"
#include "core/room_ids.h"
#include "runtime/objects/instances.h"
#include "runtime/rooms/game.h"
#include "runtime/rooms/room.h"
#include "text/text_module.h"

namespace hm {
namespace {

constexpr int kBenchEnemyType = 7301, kBenchTurnerType = 7302;

// An enemy that answers no event, so the battle neither ends nor talks.
class bench_quiet_enemy : public battle_enemy {
 public:
  RT_OBJECT_TYPE_NAMED(bench_quiet_enemy, battle_enemy, kBenchEnemyType, "bench_quiet_enemy");
};

// Turns every bullet by 2 degrees a frame, as the example turn does with its bullets.
class bench_bullet_turner : public rt::Instance {
 public:
  RT_OBJECT_TYPE_NAMED(bench_bullet_turner, rt::Instance, kBenchTurnerType, "bench_bullet_turner");
  void OnStep() override {
    for (rt::Instance* bullet : rt::Instances(battle_bullet::kType)) bullet->image_angle += 2;
  }
};

// The core, text and battle layers registered with the two bench types; the first room.
int SetUpBattleLayers() {
  Assets_LoadAll();
  Core_Register();
  Text_Register();
  Battle_Register();
  rt::ObjectType_Declare<bench_quiet_enemy>();
  rt::ObjectType_Declare<bench_bullet_turner>();
  return Core_FirstRoom();
}

// The battle layers launched headless, in the turn state of a battle with no time limit.
class BattleWorld : public GameWorld {
 public:
  BattleWorld() : GameWorld(&SetUpBattleLayers) {
    Encounter_Set(0, kBenchEnemyType, -1, -1, "* Bench.", -1, true);
    rt::Room_Goto(ROOM_BATTLE);
    rt::Game_Frame();
    Battle_SetTurnTime(-1);
    Battle_SetState(BATTLE_STATE_TURN);
  }

  // `count` bullets on a grid over the board's inside, leaving the soul at the centre
  // untouched; the grid is made fine enough for them all. The number placed.
  static int AddBullets(int count) {
    const battle_board* board = Battle_GetBoard();
    const battle_soul* soul = Battle_GetSoul();
    const double x0 = board->x - board->left + 8, y0 = board->y - board->up + 8;
    const double width = board->left + board->right - 16, height = board->up + board->down - 16;
    int made = 0;
    // Cells about square; a few more than the bullets, for the ones left clear round the soul.
    for (int cells = count + count / 8 + 16; made < count; cells *= 2) {
      const int columns =
          std::max(1, static_cast<int>(std::ceil(std::sqrt(cells * width / height))));
      const int rows = (cells + columns - 1) / columns;
      const double dx = width / columns, dy = height / rows;
      int fits = 0;
      for (int cell = 0; cell < columns * rows; ++cell) {
        const double x = x0 + dx * (cell % columns), y = y0 + dy * (cell / columns);
        fits += std::abs(x - soul->x) < 24 && std::abs(y - soul->y) < 24 ? 0 : 1;
      }
      if (fits < count) continue;
      for (int cell = 0; cell < columns * rows && made < count; ++cell) {
        const double x = x0 + dx * (cell % columns), y = y0 + dy * (cell / columns);
        if (std::abs(x - soul->x) < 24 && std::abs(y - soul->y) < 24) continue;
        rt::Instance_Create(x, y, battle_bullet_simple_inside::kType)->image_angle = cell * 7;
        ++made;
      }
    }
    rt::Instance_Create(0, 0, kBenchTurnerType);
    return made;
  }
};

// Places the benchmark's bullets, or stops it when they do not all fit.
bool PlaceBullets(benchmark::State& state) {
  const int wanted = static_cast<int>(state.range(0));
  const int made = BattleWorld::AddBullets(wanted);
  if (made == wanted && rt::Instance_Count(battle_bullet::kType) == wanted) return true;
  state.SkipWithError("not every bullet could be placed");
  return false;
}

void BM_BattleFrame(benchmark::State& state) {
  BattleWorld world;
  Battle_GetSoul()->x = 320;
  Battle_GetSoul()->y = 320;
  if (!PlaceBullets(state)) return;
  for (auto _ : state) {
    rt::Game_Frame();
    rt::Game_Frame();
  }
  benchmark::DoNotOptimize(rt::Instance_Count(battle_bullet::kType));
  state.SetItemsProcessed(state.iterations() * 2);
  state.SetLabel("items are frames; every second one drawn");
}
// 0 bullets: the arena alone, for comparison.
BENCHMARK(BM_BattleFrame)->Arg(500)->Arg(0)->Arg(20000)->Unit(benchmark::kMillisecond);

// The same battle, timing only the dearer frame of each pair: the drawn one, with its logic.
// This is the frame that must fit in the share of a 60 Hz frame the game allows itself.
void BM_BattleDrawnFrame(benchmark::State& state) {
  BattleWorld world;
  Battle_GetSoul()->x = 320;
  Battle_GetSoul()->y = 320;
  if (!PlaceBullets(state)) return;
  using Clock = std::chrono::steady_clock;
  for (auto _ : state) {
    const Clock::time_point t0 = Clock::now();
    rt::Game_Frame();
    const Clock::time_point t1 = Clock::now();
    rt::Game_Frame();
    const Clock::time_point t2 = Clock::now();
    state.SetIterationTime(std::chrono::duration<double>(std::max(t1 - t0, t2 - t1)).count());
  }
  state.SetLabel("the drawn frame of each pair, logic and drawing");
}
BENCHMARK(BM_BattleDrawnFrame)
    ->Arg(500)
    ->Arg(0)
    ->Arg(20000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// One red soul step in the turn with a direction held: the speed total, 20 sub-steps of 0.1
// pixel each testing the frame's blocks and the platforms, and the platform lift. The soul
// walks from one side of the board to the other and back.
void BM_RedSoulStep(benchmark::State& state) {
  BattleWorld world;
  battle_soul* soul = Battle_GetSoul();
  int direction = INPUT_RIGHT;
  Input_SetStateOverride(direction, INPUT_STATE_HELD);
  for (auto _ : state) {
    const double before = soul->x;
    soul->OnStep();
    if (soul->x == before) {  // against the frame: turn round
      Input_RemoveStateOverride(direction);
      direction = direction == INPUT_RIGHT ? INPUT_LEFT : INPUT_RIGHT;
      Input_SetStateOverride(direction, INPUT_STATE_HELD);
    }
  }
  Input_RemoveStateOverride(direction);
  benchmark::DoNotOptimize(soul->x);
}
BENCHMARK(BM_RedSoulStep);

}  // namespace
}  // namespace hm
