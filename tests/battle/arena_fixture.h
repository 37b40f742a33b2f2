#pragma once
// Arena tests: a real battle against a quiet enemy (it answers no event, so the battle never
// ends by itself), entered into the turn state with no time limit so the soul moves and the
// board holds it. The frame renderer is the headless one, so drawn frames can be read back.

#include "battle/battle_board.h"
#include "battle/battle_enemy.h"
#include "battle/battle_events.h"
#include "battle/battle_soul.h"
#include "battle/battle_state.h"
#include "battle/battle_turn_info.h"
#include "battle/boss_port.h"
#include "core/globals.h"
#include "runtime/graphics/graphics.h"
#include "runtime/platform/graphics_renderer.h"
#include "tests/battle/battle_fixture.h"

namespace hm::testing {

constexpr int kQuietEnemyType = 9960;
class arena_quiet_enemy : public battle_enemy {
 public:
  RT_OBJECT_TYPE_NAMED(arena_quiet_enemy, battle_enemy, kQuietEnemyType, "arena_quiet_enemy");
};

// What the standard hurt reads of the boss in these tests.
struct ArenaBoss {
  static inline int turn = 0;
  static inline double atk = 0;
  static void Install() {
    BossPort_Set({.instance = [] { return static_cast<rt::Instance*>(Battle_GetBoard()); },
                  .turn = [](const rt::Instance&) { return turn; },
                  .atk = [](const rt::Instance&) { return atk; },
                  .phase_2 = [](const rt::Instance&) { return false; }});
  }
};

class ArenaTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    global::vanilla = false;
    rt::Renderer_Set(&renderer_);
    rt::ObjectType_Declare<arena_quiet_enemy>();
    StartBattle(kQuietEnemyType);
  }
  void TearDown() override {
    global::vanilla = false;
    BossPort_Set({});
    BattleTest::TearDown();
  }

  // The turn state with no time limit: the soul moves and the frame holds it.
  static void EnterTurn() {
    Battle_SetTurnTime(-1);
    Battle_SetState(BATTLE_STATE_TURN);
  }
  static battle_board& Board() { return *Battle_GetBoard(); }
  static battle_soul& Soul() { return *Battle_GetSoul(); }
  template <typename T>
  static T& SoulAs() {
    return *rt::Instance_Cast<T>(Battle_GetSoul());
  }
  // Replaces the soul by one of type T at (x, y).
  template <typename T>
  static T& PutSoul(double x, double y) {
    Battle_SetSoul(T::kType);
    T& soul = SoulAs<T>();
    soul.x = x;
    soul.y = y;
    return soul;
  }
  // Runs one frame, and a second when the first was not drawn (the world draws every second
  // frame; its skip counter is 0 after a drawn one).
  static void RunToDrawnFrame() {
    rt::Game_Frame();
    if (World()->_frame_skip != 0) rt::Game_Frame();
  }
  static rt::Rgba FramePx(int x, int y) { return rt::Graphics_ReadFramePixel(x, y); }

 private:
  rt::GraphicsRenderer renderer_;
};

}  // namespace hm::testing
