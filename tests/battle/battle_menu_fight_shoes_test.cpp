// The shoes' three cursors in a real battle: three perfect hits with the bonus, a cursor left
// to pass in the middle counting at the cap, and the miss after cursor 1 was missed although
// cursor 2 was hit. Cursor k passes the centre on frame 45 + its delay and its miss line on
// frame 75 + its delay (cursor 1 has none).

#include "battle/battle_menu_fight_shoes.h"

#include <string>

#include "battle/battle_menu_fight_anim_shoes.h"
#include "core/globals.h"
#include "core/input.h"
#include "runtime/audio/audio.h"
#include "runtime/audio/sound.h"
#include "runtime/graphics/sprite.h"
#include "tests/battle/fight_fixture.h"

namespace hm::testing {
namespace {

class ShoesTest : public TimedAimTest {};

TEST_F(ShoesTest, ThreePerfectHitsAddTheBonusAndTintTheKick) {
  battle_menu_fight_shoes* shoes = OpenAim<battle_menu_fight_shoes>();
  ASSERT_NE(shoes, nullptr);
  EXPECT_EQ(shoes->depth, -601);
  EXPECT_GE(shoes->_delay2, 20);
  EXPECT_LE(shoes->_delay2, 30);
  PressAt(45);
  PressAt(45 + shoes->_delay);
  EXPECT_EQ(shoes->_currenthit, 2);
  RunTo(44 + shoes->_delay2);
  const Draws draws = PrimeRandom(17, /*with_bonus=*/true);
  PressAt(45 + shoes->_delay2);
  EXPECT_TRUE(shoes->_perfect && shoes->_perfect2 && shoes->_perfect3);
  EXPECT_EQ(Battle_GetMenuFightDamage(), Expected(draws, 0, 30));
  EXPECT_EQ(Battle_GetMenuFightAnimTime(), 30);
  const rt::Instance* kick = rt::Instance_First(OBJ_BATTLE_MENU_FIGHT_ANIM_SHOES_1);
  ASSERT_NE(kick, nullptr);
  EXPECT_EQ(kick->image_blend, rt::kColorYellow);
  EXPECT_TRUE(rt::Audio_IsPlaying(rt::Sound_Find("snd_perfecthit")));
  Frame();
  EXPECT_TRUE(rt::Audio_IsPlaying(rt::Sound_Find("snd_shoes")));
}

// Cursor 1 missed, cursor 2 hit, cursor 3 let pass: a miss, although one cursor was hit.
TEST_F(ShoesTest, MissingOneHittingTwoAndLettingThreePassIsAMiss) {
  battle_menu_fight_shoes* shoes = OpenAim<battle_menu_fight_shoes>();
  RunTo(75);
  EXPECT_TRUE(shoes->_missed);
  PressAt(76);
  EXPECT_EQ(shoes->_currenthit, 2);
  RunTo(74 + shoes->_delay2);
  EXPECT_EQ(Battle_GetMenu(), BATTLE_MENU_FIGHT_AIM);
  RunTo(75 + shoes->_delay2);
  EXPECT_EQ(Battle_GetMenuFightDamage(), -1);
  EXPECT_EQ(Battle_GetMenu(), BATTLE_MENU_FIGHT_ANIM);
  EXPECT_FALSE(rt::Instance_Exists(OBJ_BATTLE_MENU_FIGHT_ANIM_SHOES_1));
}

// Cursor 2 passes its line between the hits on cursors 1 and 3: the press after it goes to
// cursor 3 and the missed cursor puts the distance at the cap.
TEST_F(ShoesTest, AMissedMiddleCursorCountsTheCap) {
  battle_menu_fight_shoes* shoes = OpenAim<battle_menu_fight_shoes>();
  PressAt(45);
  RunTo(75 + shoes->_delay);
  EXPECT_TRUE(shoes->_missed1);
  EXPECT_EQ(shoes->_currenthit, 2);
  RunTo(75 + shoes->_delay);
  const Draws draws = PrimeRandom(2);
  PressAt(76 + shoes->_delay);
  EXPECT_EQ(shoes->_currenthit, 3);
  EXPECT_EQ(Battle_GetMenuFightDamage(), Expected(draws, 150, 30));
}

TEST_F(ShoesTest, VanillaKicksWithTheVanillaPicture) {
  global::vanilla = true;
  battle_menu_fight_shoes* shoes = OpenAim<battle_menu_fight_shoes>();
  PressAt(45);
  PressAt(48 + shoes->_delay);  // 19 pixels off: no perfect hit
  PressAt(48 + shoes->_delay2);
  const rt::Instance* kick = rt::Instance_First(OBJ_BATTLE_MENU_FIGHT_ANIM_SHOES);
  ASSERT_NE(kick, nullptr);
  EXPECT_EQ(kick->type(), OBJ_BATTLE_MENU_FIGHT_ANIM_SHOES);
  EXPECT_EQ(kick->sprite_index, rt::Sprite_Find("spr_battle_menu_fight_anim_shoes"));
  EXPECT_EQ(kick->image_blend, rt::kColorWhite);
}

}  // namespace
}  // namespace hm::testing
