// The knife in a real battle: a press at the centre and at the edge, the miss at the end of
// the travel (also when pressed on that frame), the slash over the target and the flicker.

#include "battle/battle_menu_fight_knife.h"

#include <cmath>
#include <string>

#include "battle/battle_menu_fight_anim_knife.h"
#include "core/input.h"
#include "runtime/audio/audio.h"
#include "runtime/audio/sound.h"
#include "tests/battle/fight_fixture.h"

namespace hm::testing {
namespace {

using KnifeTest = FightTest;

struct PressCase {
  const char* name;
  int frame;  // the cursor moves 580 / 90 pixels a frame from 290 pixels off the centre
  double def;
};

class KnifePressTest : public FightTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(KnifePressTest, DamageFollowsTheDistanceFromTheCentre) {
  const PressCase c = GetParam();
  Battle_SetEnemyDEF(0, c.def);
  battle_menu_fight_knife* knife = OpenAim<battle_menu_fight_knife>();
  Frames(c.frame - 1);
  const Draws draws = PrimeRandom(11);
  Frame({INPUT_CONFIRM});
  const double distance = std::abs(knife->_aim_x - knife->x);
  EXPECT_NEAR(distance, std::abs(290 - 580.0 * c.frame / 90), 1e-9);
  EXPECT_EQ(Battle_GetMenuFightDamage(), Expected(draws, distance, 12));
  EXPECT_EQ(Battle_GetMenu(), BATTLE_MENU_FIGHT_ANIM);
  EXPECT_EQ(Battle_GetMenuFightAnimTime(), 50);
  EXPECT_EQ(Battle_GetMenuFightDamageTime(), 45);
  EXPECT_FALSE(knife->_input_acceptable);
  // The cursor stays where it was stopped.
  const double stopped = knife->_aim_x;
  Frames(3);
  EXPECT_EQ(knife->_aim_x, stopped);
}

INSTANTIATE_TEST_SUITE_P(Presses, KnifePressTest,
                         ::testing::Values(PressCase{"centre", 45, 0},
                                           PressCase{"centre_against_defence", 45, 7},
                                           PressCase{"near", 43, 0}, PressCase{"half_way", 25, 0},
                                           PressCase{"edge", 2, 0}),
                         [](const ::testing::TestParamInfo<PressCase>& info) {
                           return std::string(info.param.name);
                         });

// At the centre the whole formula is (ATK - DEF + r) x 2.2; at the edge (distance W or more)
// the minimum of 1.
TEST_F(KnifeTest, CentreAndEdgeDamage) {
  OpenAim<battle_menu_fight_knife>();
  Frames(44);
  const Draws draws = PrimeRandom(5);
  Frame({INPUT_CONFIRM});
  EXPECT_EQ(Battle_GetMenuFightDamage(),
            static_cast<int>(std::round((Player_GetAtkTotal() + draws.r) * 2.2)));
  Battle_SetState(BATTLE_STATE_MENU);
  OpenAim<battle_menu_fight_knife>();
  Frame({INPUT_CONFIRM});
  EXPECT_EQ(Battle_GetMenuFightDamage(), 1);
}

// The end of the travel is reached on the 90th frame; a press on that frame is too late.
TEST_F(KnifeTest, ReachingTheEndIsAMissEvenWithAPress) {
  battle_menu_fight_knife* knife = OpenAim<battle_menu_fight_knife>();
  Frames(89);
  EXPECT_EQ(Battle_GetMenu(), BATTLE_MENU_FIGHT_AIM);
  Frame({INPUT_CONFIRM});
  EXPECT_EQ(Battle_GetMenuFightDamage(), -1);
  EXPECT_EQ(Battle_GetMenu(), BATTLE_MENU_FIGHT_ANIM);
  EXPECT_FALSE(knife->_input_acceptable);
  EXPECT_EQ(knife->_aim_x, knife->_dir == 0 ? 610 : 30);
  EXPECT_EQ(Battle_GetMenuFightAnimTime(), 0);
}

TEST_F(KnifeTest, AHitSlashesTheTargetAndTheCursorFlickers) {
  battle_menu_fight_knife* knife = OpenAim<battle_menu_fight_knife>();
  Frames(44);
  Frame({INPUT_CONFIRM});
  auto* slash = rt::Instance_Cast<battle_menu_fight_anim_knife>(
      rt::Instance_First(OBJ_BATTLE_MENU_FIGHT_ANIM_KNIFE));
  ASSERT_NE(slash, nullptr);
  EXPECT_EQ(slash->x, Battle_GetEnemyCenterPosX(0));
  EXPECT_EQ(slash->y, Battle_GetEnemyCenterPosY(0));
  EXPECT_EQ(slash->depth, -300);
  EXPECT_TRUE(rt::Audio_IsPlaying(rt::Sound_Find("snd_slice")));
  EXPECT_EQ(knife->_aim_image, 0);
  Frames(4);
  EXPECT_EQ(knife->_aim_image, 0);
  Frame();
  EXPECT_EQ(knife->_aim_image, 1);
  Frames(5);
  EXPECT_EQ(knife->_aim_image, 0);
  // The slash plays its pictures once and is gone.
  EXPECT_FALSE(rt::Instance_Exists(OBJ_BATTLE_MENU_FIGHT_ANIM_KNIFE));
}

}  // namespace
}  // namespace hm::testing
