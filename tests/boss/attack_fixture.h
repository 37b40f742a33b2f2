#pragma once
// Tests of the boss's turns: a real battle against the boss of the chosen variant, with the
// whole boss layer registered. PrepareStep puts the boss at a story step as the story would
// have it there (no speech due, the phase and the farewell as they stand by then) and enters
// the turn preparation, so the boss makes a fresh turn object that runs that step from t = 0.
// The player's HP is kept full, so no attack ends the battle.

#include "battle/battle_board.h"
#include "battle/battle_events.h"
#include "battle/battle_soul.h"
#include "battle/battle_state.h"
#include "battle/encounter.h"
#include "boss/battle_enemy_simple.h"
#include "boss/battle_turn_murrik_1.h"
#include "boss/boss_module.h"
#include "boss/boss_story_log.h"
#include "core/globals.h"
#include "player/player.h"
#include "runtime/objects/instances.h"
#include "runtime/rooms/game.h"
#include "tests/battle/battle_fixture.h"

namespace hm::testing {

class AttackTest : public BattleTest {
 protected:
  void RegisterUpperLayers() override { Boss_Register(); }
  void SetUp() override {
    BattleTest::SetUp();
    global::vanilla = Vanilla();
    BossStoryLog_Clear();
    StartBattle(Vanilla() ? OBJ_BATTLE_ENEMY_SIMPLE_1 : OBJ_BATTLE_ENEMY_SIMPLE);
    ASSERT_NE(BossEnemy_Find(), nullptr);
    // The opening speech's board tween runs out, so a test's turn starts from a still board.
    for (int i = 0; i < 60 && Battle_IsBoardTransforming(); ++i) rt::Game_Frame();
  }
  void TearDown() override {
    global::vanilla = false;
    BattleTest::TearDown();
  }
  virtual bool Vanilla() const { return false; }

  static battle_enemy_simple& Boss() { return *BossEnemy_Find(); }
  static battle_turn_murrik_1* Turn() {
    return rt::Instance_Cast<battle_turn_murrik_1>(rt::Instance_First(battle_turn_murrik_1::kType));
  }

  // A fresh turn of `step`, from the menu's board shape, with no speech. A board still on its
  // way back from an earlier turn arrives first.
  static void PrepareStep(int step) {
    for (int i = 0; i < 60 && Battle_IsBoardTransforming(); ++i) Step();
    rt::Instance_DestroySelector(OBJ_BATTLE_DIALOG_ENEMY);
    rt::Instance_DestroySelector(battle_turn_murrik_1::kType);
    battle_board& board = *Battle_GetBoard();
    board.up = kBoardDefaultUp;
    board.down = kBoardDefaultDown;
    board.left = kBoardDefaultLeft;
    board.right = kBoardDefaultRight;
    battle_enemy_simple& boss = Boss();
    boss._turn = step;
    boss._talking = false;
    boss.phase_2 = step > 18;
    boss.murrik_end = step > 37;
    Battle_SetState(BATTLE_STATE_TURN_PREPARATION);
  }
  // One frame with the player's HP full before it.
  static void Step() {
    Player_SetHp(Player_GetHpMax());
    rt::Game_Frame();
  }
  // Frames until the turn has run t frames (or is gone).
  static void RunTo(int t) {
    for (int guard = 0; guard < 5000 && Turn() && Turn()->timer < t; ++guard) Step();
  }
};

// The same with the vanilla boss.
class VanillaAttackTest : public AttackTest {
 protected:
  bool Vanilla() const override { return true; }
};

}  // namespace hm::testing
