// The notebook's two cursors in a real battle: both perfect with the bonus, a missed cursor
// counting at the cap, missing both, a press on the miss line's frame, the colour cycles, the
// book over the target in each variant and the bar going with the notebook.
//
// Cursor 1 passes the centre on frame 45 and its miss line on frame 75; cursor 2 does the
// same `_delay` frames later.

#include "battle/battle_menu_fight_notebook.h"

#include <array>
#include <string>

#include "battle/battle_menu_fight_anim_book.h"
#include "core/globals.h"
#include "core/input.h"
#include "runtime/audio/audio.h"
#include "runtime/audio/sound.h"
#include "runtime/graphics/sprite.h"
#include "tests/battle/fight_fixture.h"

namespace hm::testing {
namespace {

constexpr int kCyan = rt::Color_Make(0, 255, 255);

class NotebookTest : public TimedAimTest {};

TEST_F(NotebookTest, CreationSetsTheCursorsUp) {
  battle_menu_fight_notebook* nb = OpenAim<battle_menu_fight_notebook>();
  ASSERT_NE(nb, nullptr);
  EXPECT_EQ(nb->depth, -601);
  EXPECT_GE(nb->_delay, 5);
  EXPECT_LE(nb->_delay, 15);
  ASSERT_NE(nb->_thing.get(), nullptr);
  EXPECT_EQ(nb->_thing->type(), OBJ_BATTLE_MENU_FIGHT);
  EXPECT_EQ(nb->_aim_alpha, 1);
  EXPECT_EQ(nb->_aim_alpha2, 0);
  RunTo(nb->_delay);
  EXPECT_EQ(nb->_aim_alpha2, 0);
  EXPECT_EQ(nb->_aim_x2, nb->_dir == 0 ? 30 : 610);
  RunTo(nb->_delay + 1);
  EXPECT_EQ(nb->_aim_alpha2, 1);
}

TEST_F(NotebookTest, TwoPerfectHitsAddTheBonusAndTintTheBook) {
  battle_menu_fight_notebook* nb = OpenAim<battle_menu_fight_notebook>();
  PressAt(45);
  EXPECT_EQ(nb->_currenthit, 1);
  EXPECT_TRUE(nb->_perfect);
  EXPECT_EQ(nb->_aim_color, rt::kColorYellow);
  EXPECT_TRUE(rt::Audio_IsPlaying(rt::Sound_Find("snd_multihit")));
  RunTo(44 + nb->_delay);
  const Draws draws = PrimeRandom(21, /*with_bonus=*/true);
  PressAt(45 + nb->_delay);
  EXPECT_TRUE(nb->_perfect2);
  EXPECT_GE(draws.bonus, 8);
  EXPECT_EQ(Battle_GetMenuFightDamage(), Expected(draws, 0, 30));
  EXPECT_EQ(Battle_GetMenuFightAnimTime(), 30);
  EXPECT_EQ(Battle_GetMenuFightDamageTime(), 45);
  const rt::Instance* book = rt::Instance_First(OBJ_BATTLE_MENU_FIGHT_ANIM_BOOK_1);
  ASSERT_NE(book, nullptr);
  EXPECT_EQ(book->type(), OBJ_BATTLE_MENU_FIGHT_ANIM_BOOK_1);
  EXPECT_EQ(book->image_blend, rt::kColorYellow);
  EXPECT_EQ(book->x, Battle_GetEnemyCenterPosX(0));
  EXPECT_TRUE(rt::Audio_IsPlaying(rt::Sound_Find("snd_perfecthit")));
}

// Cursor 1 passes its line unpressed; the hit on cursor 2 then counts 286.5 + its distance,
// which the cap makes 150.
TEST_F(NotebookTest, MissingCursorOneCountsTheCap) {
  battle_menu_fight_notebook* nb = OpenAim<battle_menu_fight_notebook>();
  RunTo(75);
  EXPECT_TRUE(nb->_missed);
  EXPECT_EQ(nb->_currenthit, 1);
  const Draws draws = PrimeRandom(4);
  PressAt(76);
  EXPECT_FALSE(nb->_missed1);
  EXPECT_EQ(Battle_GetMenuFightDamage(), Expected(draws, 150, 30));
  EXPECT_EQ(Battle_GetMenu(), BATTLE_MENU_FIGHT_ANIM);
}

TEST_F(NotebookTest, HittingOneAndMissingTwoCountsTheCap) {
  battle_menu_fight_notebook* nb = OpenAim<battle_menu_fight_notebook>();
  PressAt(45);
  RunTo(74 + nb->_delay);
  EXPECT_EQ(Battle_GetMenu(), BATTLE_MENU_FIGHT_AIM);
  const Draws draws = PrimeRandom(9);
  RunTo(75 + nb->_delay);
  EXPECT_TRUE(nb->_missed1);
  EXPECT_EQ(Battle_GetMenuFightDamage(), Expected(draws, 150, 30));
}

TEST_F(NotebookTest, MissingBothIsAMiss) {
  battle_menu_fight_notebook* nb = OpenAim<battle_menu_fight_notebook>();
  RunTo(74 + nb->_delay);
  EXPECT_EQ(Battle_GetMenu(), BATTLE_MENU_FIGHT_AIM);
  RunTo(75 + nb->_delay);
  EXPECT_EQ(Battle_GetMenuFightDamage(), -1);
  EXPECT_EQ(Battle_GetMenu(), BATTLE_MENU_FIGHT_ANIM);
  EXPECT_EQ(nb->_aim_alpha, 0);
  EXPECT_FALSE(nb->_input_acceptable);
  // The last cursor fades over 5 frames from where it stood.
  RunTo(76 + nb->_delay);
  EXPECT_NEAR(nb->_aim_alpha2, 0.8, 1e-9);
  EXPECT_FALSE(rt::Instance_Exists(OBJ_BATTLE_MENU_FIGHT_ANIM_BOOK_1));
}

// The miss line comes first: cursor 1 is missed on its line's frame, and the press of that
// frame goes to cursor 2.
TEST_F(NotebookTest, APressOnTheMissLineFrameGoesToTheNextCursor) {
  battle_menu_fight_notebook* nb = OpenAim<battle_menu_fight_notebook>();
  PressAt(75);
  EXPECT_TRUE(nb->_missed);
  EXPECT_EQ(nb->_currenthit, 2);
  EXPECT_GE(Battle_GetMenuFightDamage(), 1);
}

TEST_F(NotebookTest, HitCursorsCycleTheirColours) {
  battle_menu_fight_notebook* nb = OpenAim<battle_menu_fight_notebook>();
  PressAt(45);  // perfect
  const int delay = nb->_delay;
  PressAt(50 + delay);  // 5 frames late: 32 pixels off
  EXPECT_FALSE(nb->_perfect2);
  EXPECT_EQ(nb->_aim_color2, kCyan);
  EXPECT_EQ(nb->_aim_scale2, 1);
  const std::array<int, 4> perfect{rt::kColorYellow, kCyan, rt::kColorRed, rt::kColorYellow};
  const std::array<int, 4> ordinary{kCyan, rt::kColorRed, kCyan, rt::kColorRed};
  for (int step = 1; step < 4; ++step) {
    RunTo(50 + delay + 5 * step);
    EXPECT_EQ(nb->_aim_color2, ordinary[step]) << step;
    const int since_first = 50 + delay + 5 * step - 45;
    EXPECT_EQ(nb->_aim_color, perfect[(since_first / 5) % 3]) << step;
  }
  EXPECT_NEAR(nb->_aim_scale2, 1 + 2.0 * 15 / 90, 1e-9);
}

TEST_F(NotebookTest, VanillaSpinsTheVanillaBook) {
  global::vanilla = true;
  OpenAim<battle_menu_fight_notebook>();
  PressAt(45);
  PressAt(60 + 15);
  const rt::Instance* book = rt::Instance_First(OBJ_BATTLE_MENU_FIGHT_ANIM_BOOK);
  ASSERT_NE(book, nullptr);
  EXPECT_EQ(book->type(), OBJ_BATTLE_MENU_FIGHT_ANIM_BOOK);
  EXPECT_EQ(book->image_blend, rt::kColorWhite);
  EXPECT_EQ(book->image_xscale, 2);
}

TEST_F(NotebookTest, TheBookSpinsThenBurstsAndGoes) {
  OpenAim<battle_menu_fight_notebook>();
  PressAt(45);
  PressAt(75);
  rt::Instance* book = rt::Instance_First(OBJ_BATTLE_MENU_FIGHT_ANIM_BOOK_1);
  ASSERT_NE(book, nullptr);
  const int id = book->id();
  EXPECT_TRUE(rt::Audio_IsPlaying(rt::Sound_Find("snd_bookspin")));
  Frames(6);
  EXPECT_NEAR(book->image_xscale, 0, 1e-9);
  Frames(6);
  EXPECT_NEAR(book->image_xscale, -2, 1e-9);
  Frames(18);
  EXPECT_EQ(book->sprite_index, rt::Sprite_Find("spr_battle_menu_fight_bookimpact"));
  Frames(15);
  EXPECT_NEAR(book->image_yscale, 6, 1e-9);
  EXPECT_NEAR(book->image_alpha, 0, 1e-9);
  Frames(14);
  EXPECT_TRUE(rt::Instance_Exists(id));
  Frame();
  EXPECT_FALSE(rt::Instance_Exists(id));
}

TEST_F(NotebookTest, TheBarFadesAndGoesWithTheNotebook) {
  battle_menu_fight_notebook* nb = OpenAim<battle_menu_fight_notebook>();
  const int nb_id = nb->id();
  const int thing_id = nb->_thing.id();
  FramesWhileMenu(BATTLE_MENU_FIGHT_AIM);
  FramesWhileMenu(BATTLE_MENU_FIGHT_ANIM);
  FramesWhileMenu(BATTLE_MENU_FIGHT_DAMAGE);
  Frames(15);
  EXPECT_NEAR(nb->_thing->image_alpha, 0.5, 1e-9);
  EXPECT_EQ(nb->image_alpha, 1);
  Frames(15);
  EXPECT_FALSE(rt::Instance_Exists(nb_id));
  EXPECT_FALSE(rt::Instance_Exists(thing_id));
}

}  // namespace
}  // namespace hm::testing
