// The glove in a real battle: the aim press and the burst after it (four more presses for the
// full damage, fewer for a quarter each, none a miss), the prompt, the small punches, the big
// punch with the camera shake, and the miss at the end of the travel.

#include "battle/battle_menu_fight_toughglove.h"

#include <cmath>
#include <string>

#include "battle/battle_menu_fight_anim_glove.h"
#include "core/camera.h"
#include "core/globals.h"
#include "core/input.h"
#include "core/object_ids.h"
#include "tests/battle/fight_fixture.h"

namespace hm::testing {
namespace {

class GloveTest : public TimedAimTest {};

// Aiming at the centre on frame 45 and nothing more: the burst lapses 90 frames later.
TEST_F(GloveTest, NoPressAfterTheAimIsAMiss) {
  battle_menu_fight_toughglove* glove = OpenAim<battle_menu_fight_toughglove>();
  PressAt(45);
  EXPECT_EQ(glove->_pressed, 0);
  EXPECT_EQ(glove->_timer, 90);
  const rt::Instance* prompt = rt::Instance_First(OBJ_BATTLE_MENU_FIGHT_ANIM_GLOVE_Z_1);
  ASSERT_NE(prompt, nullptr);
  EXPECT_EQ(prompt->x, Battle_GetEnemyCenterPosX(0));
  EXPECT_EQ(prompt->y, Battle_GetEnemyCenterPosY(0) - 75);
  RunTo(134);
  EXPECT_EQ(Battle_GetMenu(), BATTLE_MENU_FIGHT_AIM);
  RunTo(135);
  EXPECT_EQ(Battle_GetMenuFightDamage(), -1);
  EXPECT_EQ(Battle_GetMenu(), BATTLE_MENU_FIGHT_ANIM);
  EXPECT_EQ(glove->_timer, -1);
  EXPECT_FALSE(rt::Instance_Exists(OBJ_BATTLE_MENU_FIGHT_ANIM_GLOVE_Z_1));
  EXPECT_FALSE(rt::Instance_Exists(OBJ_BATTLE_MENU_FIGHT_ANIM_GLOVE_1));
}

struct BurstCase {
  const char* name;
  int presses;  // after the aim press, 2 frames apart
  int finish_frame;
  double factor;
};

class GloveBurstTest : public GloveTest, public ::testing::WithParamInterface<BurstCase> {};

// Presses after the aim: each gives a quarter; the fourth finishes at once, fewer finish 90
// frames after the last one.
TEST_P(GloveBurstTest, EachPressAddsAQuarter) {
  const BurstCase c = GetParam();
  battle_menu_fight_toughglove* glove = OpenAim<battle_menu_fight_toughglove>();
  PressAt(45);
  const int before_finish = c.presses == 4 ? 3 : c.presses;
  for (int i = 1; i <= before_finish; ++i) PressAt(45 + 2 * i);
  RunTo(c.finish_frame - 1);
  EXPECT_EQ(Battle_GetMenu(), BATTLE_MENU_FIGHT_AIM);
  const Draws draws = PrimeRandom(8);
  if (c.presses == 4) {
    PressAt(c.finish_frame);
  } else {
    RunTo(c.finish_frame);
  }
  EXPECT_EQ(Battle_GetMenu(), BATTLE_MENU_FIGHT_ANIM);
  EXPECT_EQ(glove->_pressed, c.presses);
  EXPECT_EQ(Battle_GetMenuFightDamage(), Expected(draws, 0, 12, c.factor));
  EXPECT_EQ(Battle_GetMenuFightAnimTime(), 15);
  EXPECT_EQ(Battle_GetMenuFightDamageTime(), 45);
  EXPECT_FALSE(rt::Instance_Exists(OBJ_BATTLE_MENU_FIGHT_ANIM_GLOVE_Z_1));
  EXPECT_TRUE(rt::Instance_Exists(OBJ_BATTLE_MENU_FIGHT_ANIM_GLOVE_1));
  const camera* cam = rt::Instance_Cast<camera>(rt::Instance_First(OBJ_CAMERA));
  ASSERT_NE(cam, nullptr);
  EXPECT_EQ(cam->shake_x, 4);
  EXPECT_EQ(cam->shake_y, 4);
}

INSTANTIATE_TEST_SUITE_P(Bursts, GloveBurstTest,
                         ::testing::Values(BurstCase{"one", 1, 47 + 90, 0.25},
                                           BurstCase{"two", 2, 49 + 90, 0.5},
                                           BurstCase{"four", 4, 53, 1}),
                         [](const ::testing::TestParamInfo<BurstCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(GloveTest, SmallPunchesLandAroundTheTarget) {
  OpenAim<battle_menu_fight_toughglove>();
  PressAt(45);
  PressAt(47);
  const rt::Instance* punch = rt::Instance_First(OBJ_BATTLE_MENU_FIGHT_ANIM_GLOVE_MINI_1);
  ASSERT_NE(punch, nullptr);
  EXPECT_LE(std::abs(punch->x - Battle_GetEnemyCenterPosX(0)), 50);
  EXPECT_LE(std::abs(punch->y - Battle_GetEnemyCenterPosY(0)), 50);
  EXPECT_EQ(punch->image_xscale, 0.5);
}

TEST_F(GloveTest, ReachingTheEndUnpressedIsAMiss) {
  OpenAim<battle_menu_fight_toughglove>();
  RunTo(89);
  EXPECT_EQ(Battle_GetMenu(), BATTLE_MENU_FIGHT_AIM);
  PressAt(90);
  EXPECT_EQ(Battle_GetMenuFightDamage(), -1);
  EXPECT_FALSE(rt::Instance_Exists(OBJ_BATTLE_MENU_FIGHT_ANIM_GLOVE_Z_1));
}

TEST_F(GloveTest, VanillaUsesTheVanillaPictures) {
  global::vanilla = true;
  OpenAim<battle_menu_fight_toughglove>();
  PressAt(45);
  EXPECT_TRUE(rt::Instance_Exists(OBJ_BATTLE_MENU_FIGHT_ANIM_GLOVE_Z));
  EXPECT_EQ(rt::Instance_First(OBJ_BATTLE_MENU_FIGHT_ANIM_GLOVE_Z)->type(),
            OBJ_BATTLE_MENU_FIGHT_ANIM_GLOVE_Z);
  PressAt(47);
  const rt::Instance* punch = rt::Instance_First(OBJ_BATTLE_MENU_FIGHT_ANIM_GLOVE_MINI);
  ASSERT_NE(punch, nullptr);
  EXPECT_EQ(punch->type(), OBJ_BATTLE_MENU_FIGHT_ANIM_GLOVE_MINI);
  for (int f = 49; f <= 53; f += 2) PressAt(f);
  EXPECT_EQ(rt::Instance_First(OBJ_BATTLE_MENU_FIGHT_ANIM_GLOVE)->type(),
            OBJ_BATTLE_MENU_FIGHT_ANIM_GLOVE);
}

}  // namespace
}  // namespace hm::testing
