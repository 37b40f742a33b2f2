#include "battle/battle_enemy_practice.h"

#include <string>

#include "battle/battle_damage.h"
#include "battle/battle_dialog.h"
#include "battle/battle_dialog_enemy.h"
#include "battle/battle_enemy.h"
#include "battle/battle_events.h"
#include "battle/battle_menu.h"
#include "battle/battle_menu_fight.h"
#include "battle/battle_state.h"
#include "battle/battle_turn_info.h"
#include "battle/battle_turn_simple.h"
#include "battle/boss_port.h"
#include "core/flag.h"
#include "player/player.h"
#include "tests/battle/battle_fixture.h"
#include "text/dialog.h"

namespace hm::testing {
namespace {

class PracticeTest : public BattleTest {
 protected:
  // The post in slot 1, as the logo screen sets it up.
  static void StartPractice() {
    StartBattle(-1, OBJ_BATTLE_ENEMY_PRACTICE);
    Player_SetHpMax(999);
    Player_SetHp(999);
  }
  static battle_enemy_practice* Post() {
    return rt::Instance_Cast<battle_enemy_practice>(Battle_GetEnemy(1));
  }
  static bool InState(int state) { return Battle_GetState() == state; }
  // Chooses a button and its first entry, as the player would.
  static void Choose(int button, int menu) {
    ASSERT_TRUE(InState(BATTLE_STATE_MENU));
    ASSERT_TRUE(Battle_SetMenuChoiceButton(button));
    ASSERT_TRUE(Battle_SetMenu(menu));
  }
};

struct Language {
  const char* name;
  int flag;
  const char *enemy, *act;
};

class PracticeLanguageTest : public PracticeTest, public ::testing::WithParamInterface<Language> {};

TEST_P(PracticeLanguageTest, DescribesItselfInTheLanguageOfTheRun) {
  Flag_Set(FLAG_DYNAMIC, DYNAMIC_LANGUAGE, GetParam().flag);
  StartPractice();
  EXPECT_EQ(Battle_GetEnemyName(1), GetParam().enemy);
  EXPECT_EQ(Battle_GetEnemyActionNumber(1), 1);
  EXPECT_EQ(Battle_GetEnemyActionName(1, 0), GetParam().act);
  EXPECT_FALSE(Battle_IsEnemySpareable(1));
  EXPECT_EQ(Battle_GetEnemyDEF(1), 0);
  EXPECT_EQ(Post()->_hp, 300);
  EXPECT_EQ(Post()->_hp_max, 300);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, PracticeLanguageTest,
    ::testing::Values(Language{"english", 0, "Practice Post", "Check"},
                      Language{"russian", 1, "Тренировочный столб", "Проверка"}),
    [](const ::testing::TestParamInfo<Language>& info) { return std::string(info.param.name); });

// Until the boss exists the standard hurt reads the post's attack.
TEST_F(PracticeTest, StandsInForTheBoss) {
  StartPractice();
  EXPECT_EQ(Boss_Get(), Post());
  EXPECT_EQ(Boss_GetAtk(), 2);
  EXPECT_EQ(Boss_GetTurn(), 0);
  EXPECT_FALSE(Boss_IsPhase2());
}

// Without a weapon there is no timing bar: the post takes a fixed hit as soon as the aim menu
// opens, and the third hit wins the battle.
TEST_F(PracticeTest, FightWithoutAWeaponWinsInThreeHits) {
  Flag_Set(FLAG_STATIC, STATIC_FIGHT_OBJECT, -1);
  StartPractice();
  battle_enemy_practice* post = Post();
  const int post_id = post->id();
  for (double hp : {200.0, 100.0}) {
    Choose(BATTLE_BUTTON_FIGHT, BATTLE_MENU_FIGHT_AIM);
    Frame();
    EXPECT_EQ(post->_hp, hp);
    EXPECT_TRUE(InState(BATTLE_STATE_DIALOG));
    Dialog_Clear();
    Battle_SetState(BATTLE_STATE_MENU);
  }
  Choose(BATTLE_BUTTON_FIGHT, BATTLE_MENU_FIGHT_AIM);
  // The post falls in its own step, after the controller's; the victory follows a frame later.
  Frames(2);
  EXPECT_FALSE(rt::Instance_Exists(post_id));
  EXPECT_TRUE(InState(BATTLE_STATE_END));
}

// With the knife the post takes the aim's damage: the number hops above it with the HP bar
// sliding from the HP before to the HP after, and the HP go as the damage menu opens.
TEST_F(PracticeTest, TakesTheKnifesDamageAndShowsIt) {
  StartPractice();
  battle_enemy_practice* post = Post();
  Choose(BATTLE_BUTTON_FIGHT, BATTLE_MENU_FIGHT_AIM);
  ASSERT_TRUE(rt::Instance_Exists(OBJ_BATTLE_MENU_FIGHT_KNIFE));
  Frames(44);
  Frame({INPUT_CONFIRM});
  const int damage = Battle_GetMenuFightDamage();
  ASSERT_GE(damage, 40);
  ASSERT_TRUE(RunReading([] { return Battle_GetMenu() == BATTLE_MENU_FIGHT_DAMAGE; }));
  EXPECT_EQ(post->_hp, 300 - damage);
  const auto* shown = rt::Instance_Cast<battle_damage>(rt::Instance_First(OBJ_BATTLE_DAMAGE));
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->damage, damage);
  EXPECT_EQ(shown->bar_hp_max, 300);
  EXPECT_EQ(shown->bar_hp_original, 300);
  EXPECT_EQ(shown->bar_hp_target, 300 - damage);
  EXPECT_EQ(shown->x, Battle_GetEnemyCenterPosX(1));
  ASSERT_TRUE(RunReading([] { return InState(BATTLE_STATE_DIALOG); }));
  const text_typer* box = Battle_GetDialog();
  ASSERT_NE(box, nullptr);
  EXPECT_NE(box->text.find("* You hit the post."), std::string::npos);
}

// A knife hit on the last HP wins the battle.
TEST_F(PracticeTest, AKnifeHitCanWin) {
  StartPractice();
  battle_enemy_practice* post = Post();
  const int post_id = post->id();
  post->_hp = 1;
  Choose(BATTLE_BUTTON_FIGHT, BATTLE_MENU_FIGHT_AIM);
  Frames(44);
  Frame({INPUT_CONFIRM});
  ASSERT_TRUE(RunReading([&] { return !rt::Instance_Exists(post_id); }, 200));
  Frame();
  EXPECT_TRUE(InState(BATTLE_STATE_END));
}

// A miss shows the miss sign and leaves the HP; with the knife still fading, the post's next
// line is about the knife.
TEST_F(PracticeTest, AMissKeepsTheHpAndTheRemarkNamesTheKnife) {
  StartPractice();
  battle_enemy_practice* post = Post();
  Choose(BATTLE_BUTTON_FIGHT, BATTLE_MENU_FIGHT_AIM);
  ASSERT_TRUE(RunReading([] { return Battle_GetMenu() == BATTLE_MENU_FIGHT_DAMAGE; }, 200));
  const auto* shown = rt::Instance_Cast<battle_damage>(rt::Instance_First(OBJ_BATTLE_DAMAGE));
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->damage, -1);
  EXPECT_EQ(post->_hp, 300);
  ASSERT_TRUE(RunReading([] { return InState(BATTLE_STATE_TURN_PREPARATION); }, 100));
  const battle_dialog_enemy* bubble =
      rt::Instance_Cast<battle_dialog_enemy>(rt::Instance_First(OBJ_BATTLE_DIALOG_ENEMY));
  ASSERT_NE(bubble, nullptr);
  EXPECT_EQ(bubble->text, "Splinters,&not blood.&Lucky me.");
}

TEST_F(PracticeTest, CheckMakesItSpareableAndSparingWins) {
  StartPractice();
  battle_enemy_practice* post = Post();
  // MERCY before the check does nothing to it.
  Choose(BATTLE_BUTTON_MERCY, BATTLE_MENU_MERCY);
  ASSERT_TRUE(Battle_EndMenu());
  EXPECT_TRUE(post->alive());
  Dialog_Clear();
  Battle_SetState(BATTLE_STATE_MENU);

  Choose(BATTLE_BUTTON_ACT, BATTLE_MENU_ACT_ACTION);
  ASSERT_TRUE(Battle_EndMenu());
  EXPECT_TRUE(Battle_IsEnemySpareable(1));
  EXPECT_TRUE(post->_checked);
  EXPECT_EQ(Dialog_Get().rfind("* PRACTICE POST - ATK 2 DEF 0", 0), 0u);
  EXPECT_EQ(Dialog_Get(), "* It looks ready to be spared.");
  Battle_SetState(BATTLE_STATE_MENU);

  Choose(BATTLE_BUTTON_MERCY, BATTLE_MENU_MERCY);
  ASSERT_TRUE(Battle_EndMenu());
  EXPECT_FALSE(post->alive());
  Frame();
  EXPECT_TRUE(InState(BATTLE_STATE_END));
}

// The whole round as the player sees it: ACT, the narration, the post's bubble, its turn on
// the narrowed board, and the menu again.
TEST_F(PracticeTest, OneRoundFromMenuToMenu) {
  StartPractice();
  Frame({INPUT_RIGHT});
  Frame({INPUT_CONFIRM});
  EXPECT_EQ(Battle_GetMenu(), BATTLE_MENU_ACT_TARGET);
  Frame({INPUT_CONFIRM});
  EXPECT_EQ(Battle_GetMenu(), BATTLE_MENU_ACT_ACTION);
  Frame({INPUT_CONFIRM});
  EXPECT_TRUE(InState(BATTLE_STATE_DIALOG));

  ASSERT_TRUE(RunReading([] { return InState(BATTLE_STATE_TURN_PREPARATION); }));
  const battle_dialog_enemy* bubble =
      rt::Instance_Cast<battle_dialog_enemy>(rt::Instance_First(OBJ_BATTLE_DIALOG_ENEMY));
  ASSERT_NE(bubble, nullptr);
  EXPECT_EQ(bubble->text, "Ready when&you are.");
  EXPECT_EQ(bubble->template_, 0);
  EXPECT_NE(rt::Instance_First(OBJ_BATTLE_TURN_SIMPLE), nullptr);

  ASSERT_TRUE(RunReading([] { return InState(BATTLE_STATE_TURN); }));
  EXPECT_FALSE(rt::Instance_Exists(OBJ_BATTLE_DIALOG_ENEMY));
  ASSERT_TRUE(RunReading([] { return InState(BATTLE_STATE_MENU); }, 700));
  EXPECT_EQ(Battle_GetTurnNumber(), 1);
  EXPECT_TRUE(Post()->alive());
}

}  // namespace
}  // namespace hm::testing
