// The boss fight's heaviest frames: attack 24 (a floor of some seventy bones under riding
// platforms) and attack 27 (platforms both ways and beam skulls firing across the board),
// late in each attack when the most pieces exist. The whole game runs as hollowmere-sim runs
// it, on the headless renderer, against the newer boss.
//
// "logic only" runs every frame with drawing switched off, so only the steps count (a bone's and a
// skull's collision live in their draw handlers and are left out with the drawing); "drawn"
// runs the world's own rhythm, every second frame drawn, and gives the cost per frame; "drawn
// frame" runs the same rhythm and times only the dearer frame of each pair, the drawn one, and
// "worst drawn frame" gives the dearest drawn frame of each whole stretch. An attack that
// reaches the end of the measured stretch is started again outside the timing.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "app/thread_clock.h"
#include "battle/battle_board.h"
#include "battle/battle_events.h"
#include "battle/battle_state.h"
#include "battle/encounter.h"
#include "battle/object_ids.h"
#include "bench/game_world.h"
#include "boss/battle_enemy_simple.h"
#include "boss/battle_turn_murrik_1.h"
#include "boss/object_ids.h"
#include "player/player.h"
#include "runtime/objects/instances.h"
#include "runtime/rooms/game.h"
#include "runtime/rooms/room.h"

namespace hm {
namespace {

constexpr int kBenchNoDrawType = 7311;

// Switches the drawing of the frame off from its end step, after the world has chosen.
class bench_no_draw : public rt::Instance {
 public:
  RT_OBJECT_TYPE_NAMED(bench_no_draw, rt::Instance, kBenchNoDrawType, "bench_no_draw");
  void OnEndStep() override { rt::Game_SetDrawEnabled(false); }
};

battle_turn_murrik_1* Turn() {
  return rt::Instance_Cast<battle_turn_murrik_1>(rt::Instance_First(battle_turn_murrik_1::kType));
}

// One frame with the player's HP full, so the drawn frames' hits never end the battle.
void Frame() {
  Player_SetHp(Player_GetHpMax());
  rt::Game_Frame();
}

// A fresh turn of `step` in a running boss battle, with no speech, run up to frame `t`.
void StartAttack(int step, int t) {
  rt::Instance_DestroySelector(OBJ_BATTLE_DIALOG_ENEMY);
  rt::Instance_DestroySelector(battle_turn_murrik_1::kType);
  rt::Instance_DestroySelector(OBJ_BATTLE_BULLET);
  rt::Instance_DestroySelector(OBJ_BATTLE_PLATFORM);
  battle_board& board = *Battle_GetBoard();
  board.up = kBoardDefaultUp;
  board.down = kBoardDefaultDown;
  board.left = kBoardDefaultLeft;
  board.right = kBoardDefaultRight;
  battle_enemy_simple& boss = *BossEnemy_Find();
  boss._turn = step;
  boss._talking = false;
  boss.phase_2 = true;
  Battle_SetState(BATTLE_STATE_TURN_PREPARATION);
  for (int guard = 0; guard < 2000 && Turn() && Turn()->timer < t; ++guard) Frame();
}

// The boss battle entered from the logo room as the logo screen enters it.
void EnterBossBattle() {
  Encounter_Set(0, -1, OBJ_BATTLE_ENEMY_SIMPLE, -1, "* Bench.", -1, false);
  rt::Room_Goto(ROOM_BATTLE);
  rt::Game_Frame();
  for (int i = 0; i < 60 && Battle_IsBoardTransforming(); ++i) rt::Game_Frame();
}

// Whether the turn has reached the end of the measured stretch (or ended).
bool PastStretch(int to) { return !Turn() || Turn()->timer >= to; }

// Arguments: the story step, the first and last frame of the measured stretch, and what is
// timed: 0 logic only, 1 every frame of the world's rhythm, 2 the drawn frame of each pair.
void BM_BossAttackFrame(benchmark::State& state) {
  GameWorld world;
  EnterBossBattle();
  const int step = static_cast<int>(state.range(0));
  const int from = static_cast<int>(state.range(1)), to = static_cast<int>(state.range(2));
  const int64_t timed = state.range(3);
  StartAttack(step, from);
  if (timed == 0) {
    rt::ObjectType_DeclareOnce<bench_no_draw>();
    rt::Instance_Create(0, 0, kBenchNoDrawType);
  }
  using Clock = std::chrono::steady_clock;
  int64_t frames = 0;
  for (auto _ : state) {
    if (timed == 2) {
      const Clock::time_point t0 = Clock::now();
      Frame();
      const Clock::time_point t1 = Clock::now();
      Frame();
      const Clock::time_point t2 = Clock::now();
      state.SetIterationTime(std::chrono::duration<double>(std::max(t1 - t0, t2 - t1)).count());
    } else {
      Frame();
    }
    ++frames;
    if (PastStretch(to)) {
      state.PauseTiming();
      StartAttack(step, from);
      state.ResumeTiming();
    }
  }
  state.SetItemsProcessed(frames);
  const char* labels[] = {"logic only", "logic and drawing, per frame (every second drawn)",
                          "the drawn frame of each pair, logic and drawing"};
  state.SetLabel(labels[timed]);
}
BENCHMARK(BM_BossAttackFrame)
    ->ArgNames({"step", "from", "to", "drawn"})
    ->Args({24, 430, 555, 0})
    ->Args({24, 430, 555, 1})
    ->Args({27, 700, 995, 0})
    ->Args({27, 700, 995, 1})
    ->Unit(benchmark::kMicrosecond);
// The worst drawn frame of the whole stretch: each iteration plays the stretch from its first
// frame to its last and counts only its dearest drawn frame, so the rare frames (a beam
// skull's first firing frame blurs the screen, one drawn frame in 25) are not averaged away.
// Frames are timed in the thread's CPU time (app/thread_clock.h): on a busy machine the wall
// clock's worst frame is whichever one waited for a core. The counter mean_us is the stretch's
// mean drawn frame, for comparison.
void BM_BossAttackWorstDrawnFrame(benchmark::State& state) {
  GameWorld world;
  EnterBossBattle();
  const int step = static_cast<int>(state.range(0));
  const int from = static_cast<int>(state.range(1)), to = static_cast<int>(state.range(2));
  using Clock = ThreadClock;
  double sum = 0;
  int64_t drawn = 0;
  for (auto _ : state) {
    state.PauseTiming();
    StartAttack(step, from);
    state.ResumeTiming();
    Clock::duration worst{};
    while (!PastStretch(to)) {
      const Clock::time_point t0 = Clock::now();
      Frame();
      const Clock::time_point t1 = Clock::now();
      Frame();
      const Clock::time_point t2 = Clock::now();
      const Clock::duration dearer = std::max(t1 - t0, t2 - t1);
      worst = std::max(worst, dearer);
      sum += std::chrono::duration<double, std::micro>(dearer).count();
      ++drawn;
    }
    state.SetIterationTime(std::chrono::duration<double>(worst).count());
  }
  state.counters["mean_us"] = drawn ? sum / static_cast<double>(drawn) : 0;
  state.counters["drawn_frames"] =
      benchmark::Counter(static_cast<double>(drawn), benchmark::Counter::kAvgIterations);
  state.SetLabel("the dearest drawn frame of the stretch, logic and drawing, in CPU time");
}
BENCHMARK(BM_BossAttackWorstDrawnFrame)
    ->ArgNames({"step", "from", "to"})
    ->Args({24, 430, 555})
    ->Args({27, 700, 995})
    ->UseManualTime()
    ->Iterations(4)  // each one plays the stretch's lead-in of hundreds of frames untimed
    ->Unit(benchmark::kMicrosecond);

// The drawn frames alone, timed by hand (the pair's cheaper frame left out).
BENCHMARK(BM_BossAttackFrame)
    ->Name("BM_BossAttackDrawnFrame")
    ->ArgNames({"step", "from", "to", "timed"})
    ->Args({24, 430, 555, 2})
    ->Args({27, 700, 995, 2})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hm
