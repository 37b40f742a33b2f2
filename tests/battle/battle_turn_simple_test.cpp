#include "battle/battle_turn_simple.h"

#include <cmath>
#include <numbers>

#include "battle/battle_board.h"
#include "battle/battle_bullet.h"
#include "battle/battle_enemy.h"
#include "battle/battle_events.h"
#include "battle/battle_state.h"
#include "battle/battle_turn_info.h"
#include "player/player.h"
#include "tests/battle/battle_fixture.h"

namespace hm::testing {
namespace {

// A type number no layer linked into this test program uses.
constexpr int kAttackerType = 9974;

// An enemy whose every turn is the simple turn, created where content creates turns.
class simple_attacker : public battle_enemy {
 public:
  RT_OBJECT_TYPE_NAMED(simple_attacker, battle_enemy, kAttackerType, "simple_attacker");
  void OnUserEvent(int index) override {
    if (index == ENEMY_EVENT_TURN_PREPARATION_START) rt::Instance_Create<battle_turn_simple>(0, 0);
  }
};

class TurnSimpleTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    rt::ObjectType_Declare<simple_attacker>();
    StartBattle(kAttackerType);
    // The swing crosses the soul's place; keep the player alive through every hit.
    Player_SetHpMax(999);
    Player_SetHp(999);
  }
  static battle_turn_simple* Turn() {
    return rt::Instance_Cast<battle_turn_simple>(rt::Instance_First(OBJ_BATTLE_TURN_SIMPLE));
  }
  static int Count(int type) { return rt::Instance_Count(type); }
  // From the menu into the turn: the preparation ends once the board has its new shape.
  static void EnterTurn() {
    Battle_SetState(BATTLE_STATE_TURN_PREPARATION);
    for (int i = 0; i < 100 && Battle_GetState() != BATTLE_STATE_TURN; ++i) Frame();
    ASSERT_EQ(Battle_GetState(), BATTLE_STATE_TURN);
  }
};

// The turn made in the enemy's preparation event writes its keys in that same state entry.
TEST_F(TurnSimpleTest, PreparationNarrowsTheBoardForA480FrameTurn) {
  Battle_SetState(BATTLE_STATE_TURN_PREPARATION);
  ASSERT_NE(Turn(), nullptr);
  EXPECT_EQ(Battle_GetTurnTime(), 480);
  EXPECT_EQ(Battle_GetTurnInfo(TURN_INFO_BOARD_LEFT), 120);
  EXPECT_EQ(Battle_GetTurnInfo(TURN_INFO_BOARD_RIGHT), 120);
  EXPECT_EQ(Count(OBJ_BATTLE_BULLET), 0);
  EnterTurn();
  const battle_board* board = Battle_GetBoard();
  EXPECT_EQ(board->left, 120);
  EXPECT_EQ(board->right, 120);
  EXPECT_EQ(board->up, 65);
  EXPECT_EQ(board->down, 65);
}

TEST_F(TurnSimpleTest, BulletsSwingAcrossTheBoard) {
  EnterTurn();
  EXPECT_EQ(Count(OBJ_BATTLE_BULLET_SIMPLE_INSIDE), 1);
  EXPECT_EQ(Count(OBJ_BATTLE_BULLET_SIMPLE_OUTSIDE), 1);
  Frame();
  const battle_turn_simple* turn = Turn();
  const battle_board* board = Battle_GetBoard();
  const double swing = 120 * std::sin(turn->angle * std::numbers::pi / 180);
  struct Case {
    const battle_bullet* bullet;
    double offset_x, angle;
  };
  for (const Case& c : {Case{turn->_bullet_inside.get(), -60, turn->angle},
                        Case{turn->_bullet_outside.get(), 60, -turn->angle}}) {
    ASSERT_NE(c.bullet, nullptr);
    EXPECT_DOUBLE_EQ(c.bullet->x, board->x + c.offset_x);
    EXPECT_DOUBLE_EQ(c.bullet->y, board->y - swing);
    EXPECT_DOUBLE_EQ(c.bullet->image_xscale, 1.5);
    EXPECT_DOUBLE_EQ(c.bullet->image_yscale, 1.5);
    EXPECT_DOUBLE_EQ(c.bullet->image_angle, c.angle);
  }
  const double angle = turn->angle;
  Frame();
  EXPECT_EQ(turn->angle, angle + 2);
}

TEST_F(TurnSimpleTest, SecondOutsideBulletJoinsAfter120Frames) {
  EnterTurn();
  Frames(119);
  EXPECT_EQ(Count(OBJ_BATTLE_BULLET_SIMPLE_OUTSIDE), 1);
  Frame();
  EXPECT_EQ(Count(OBJ_BATTLE_BULLET_SIMPLE_OUTSIDE), 2);
  const battle_turn_simple* turn = Turn();
  const battle_bullet* late = turn->_bullet_outside_late.get();
  ASSERT_NE(late, nullptr);
  EXPECT_DOUBLE_EQ(late->x, Battle_GetBoard()->x + 2);
  EXPECT_DOUBLE_EQ(late->image_angle, turn->angle);
}

// With the first two bullets gone the turn ends itself; the late one goes with the turn.
TEST_F(TurnSimpleTest, EndsItselfOnceBothFirstBulletsAreGone) {
  EnterTurn();
  Frames(120);
  battle_turn_simple* turn = Turn();
  const int turn_id = turn->id();
  rt::Instance_Destroy(turn->_bullet_inside.get());
  Frame();
  EXPECT_EQ(Battle_GetState(), BATTLE_STATE_TURN);
  rt::Instance_Destroy(turn->_bullet_outside.get());
  Frame();
  EXPECT_EQ(Battle_GetState(), BATTLE_STATE_BOARD_RESET);
  EXPECT_FALSE(rt::Instance_Exists(turn_id));
  EXPECT_EQ(Count(OBJ_BATTLE_BULLET), 0);
  EXPECT_EQ(Battle_GetTurnNumber(), 1);
}

}  // namespace
}  // namespace hm::testing
