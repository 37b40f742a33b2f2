/*
 * Runs one whole turn of the skull-circle enemy in a real battle, from turn preparation, through
 * the first nine frames of spawning, to the cleanup at its end. The steps build on each other: the
 * skull count and aim checks hold only if frame counting starts exactly when the turn state is
 * entered.
 */
#include "boss/battle_enemy_kalvo.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "battle/battle_board.h"
#include "battle/battle_state.h"
#include "boss/battle_bullet_kalvo.h"
#include "boss/boss_module.h"
#include "player/player.h"
#include "tests/battle/battle_fixture.h"

namespace hm::testing {
namespace {

class KalvoFixtureTest : public BattleTest {
 protected:
  void RegisterUpperLayers() override { Boss_Register(); }
};

TEST_F(KalvoFixtureTest, SendsACircleOfSkullsForItsTurn) {
  StartBattle(-1, battle_enemy_kalvo::kType);
  // A low HP makes the refill visible: entering the preparation must raise it to 99 at once,
  // before any frame runs.
  Player_SetHp(5);
  Battle_SetState(BATTLE_STATE_TURN_PREPARATION);
  EXPECT_EQ(Player_GetHpMax(), 99);
  EXPECT_EQ(Player_GetHp(), 99);
  for (int i = 0; i < 100 && Battle_GetState() != BATTLE_STATE_TURN; ++i) rt::Game_Frame();
  ASSERT_EQ(Battle_GetState(), BATTLE_STATE_TURN);
  EXPECT_EQ(Battle_GetBoard()->left, 200);
  EXPECT_EQ(Battle_GetBoard()->right, 200);

  // One skull in the first frame of the turn, then one every 4 frames, each 10 degrees further
  // clockwise: 600 pixels out, flying to 200 pixels from the centre and facing it.
  std::vector<battle_bullet_kalvo*> skulls;
  for (int frame = 1; frame <= 9; ++frame) {
    rt::Game_Frame();
    for (rt::Instance* inst : rt::Instances(battle_bullet_kalvo::kType)) {
      auto* skull = rt::Instance_Cast<battle_bullet_kalvo>(inst);
      // Skulls persist between frames, so only unseen ones are appended; this keeps them in order
      // of appearance for the index checks below.
      if (std::find(skulls.begin(), skulls.end(), skull) == skulls.end()) skulls.push_back(skull);
    }
    // Integer division gives 1 for frames 1 to 4, 2 for 5 to 8 and 3 for 9.
    EXPECT_EQ(skulls.size(), static_cast<size_t>((frame + 3) / 4)) << "frame " << frame;
  }
  ASSERT_EQ(skulls.size(), 3u);
  const battle_bullet_kalvo& first = *skulls[0];
  EXPECT_EQ(first.depth, 0);
  EXPECT_EQ(first.xstart, 320);
  // Y grows downwards, so the first skull starts at -280, above the room, and faces down at 270.
  EXPECT_EQ(first.ystart, 320 - 600);
  EXPECT_EQ(first.x_target, 320);
  EXPECT_EQ(first.y_target, 320 - 200);
  EXPECT_EQ(first.angle_target, 270);
  // The second skull sits at 80 degrees, so its target x is about 354.7 and it faces back along
  // 260.
  EXPECT_NEAR(skulls[1]->x_target - 320, 200 * std::cos(80 * std::numbers::pi / 180), 1e-9);
  EXPECT_NEAR(skulls[1]->angle_target, 260, 1e-9);
  EXPECT_NEAR(skulls[2]->angle_target, 250, 1e-9);

  // The turn's 480 frames end it, and every skull with it.
  for (int i = 0; i < 480 && Battle_GetState() == BATTLE_STATE_TURN; ++i) rt::Game_Frame();
  // The loop above also stops when its frames run out, so this proves that the turn really ended.
  EXPECT_NE(Battle_GetState(), BATTLE_STATE_TURN);
  EXPECT_EQ(rt::Instance_Count(battle_bullet_kalvo::kType), 0);
  EXPECT_EQ(rt::Instance_Count(battle_turn_kalvo::kType), 0);
}

}  // namespace
}  // namespace hm::testing
