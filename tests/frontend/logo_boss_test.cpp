// The logo screen leads to the real boss of the variant chosen, with the boss layer registered
// as the game registers it.

#include <gtest/gtest.h>

#include <string>

#include "battle/battle_enemy.h"
#include "boss/battle_enemy_simple.h"
#include "boss/boss_module.h"
#include "core/globals.h"
#include "frontend/boss_type_port.h"
#include "frontend/frontend_module.h"
#include "tests/battle/battle_fixture.h"

namespace hm::testing {
namespace {

struct LogoBossCase {
  const char* name;
  bool vanilla;
  int type;
};

// Runs the logo with the boss types the registered layers give it; the test sets none itself.
class LogoBossTest : public BattleTest, public ::testing::WithParamInterface<LogoBossCase> {
 protected:
  void RegisterUpperLayers() override {
    Boss_Register();
    Frontend_Register();
  }
  void TearDown() override {
    // The variant is a global that a later test would otherwise inherit.
    global::vanilla = false;
    BattleTest::TearDown();
  }
};

TEST_P(LogoBossTest, ConfirmFightsTheBossOfTheVariant) {
  EXPECT_EQ(Logo_GetBossType(GetParam().vanilla), GetParam().type);
  // Set before confirm, which picks the boss from the variant as it stands in that frame.
  global::vanilla = GetParam().vanilla;
  Frame({INPUT_CONFIRM});
  // Allows up to five frames for the room change and stops at the first one in the battle, so a
  // failed change ends in the assertion and not in an endless loop.
  for (int i = 0; i < 5 && rt::Room_Current() != ROOM_BATTLE; ++i) Frame();
  ASSERT_EQ(rt::Room_Current(), ROOM_BATTLE);
  // The logo's encounter puts its boss in the middle of slots 0 to 2.
  const battle_enemy* boss = Battle_GetEnemy(1);
  ASSERT_NE(boss, nullptr);
  EXPECT_EQ(boss->type(), GetParam().type);
  // The boss layer's own lookup must find this same instance, not just one of the same type.
  EXPECT_EQ(BossEnemy_Find(), boss);
}

INSTANTIATE_TEST_SUITE_P(Variants, LogoBossTest,
                         ::testing::Values(LogoBossCase{"newer", false, OBJ_BATTLE_ENEMY_SIMPLE},
                                           LogoBossCase{"vanilla", true,
                                                        OBJ_BATTLE_ENEMY_SIMPLE_1}),
                         [](const ::testing::TestParamInfo<LogoBossCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace hm::testing
