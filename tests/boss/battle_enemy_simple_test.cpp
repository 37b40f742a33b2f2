#include "boss/battle_enemy_simple.h"

#include <string>
#include <vector>

#include "battle/battle_damage.h"
#include "battle/battle_enemy.h"
#include "battle/battle_events.h"
#include "battle/battle_menu_fight.h"
#include "battle/boss_port.h"
#include "boss/boss_variant.h"
#include "core/border.h"
#include "player/item.h"
#include "player/object_ids.h"
#include "runtime/audio/audio.h"
#include "runtime/audio/sound.h"
#include "runtime/graphics/sprite.h"
#include "tests/boss/boss_enemy_fixture.h"
#include "text/dialog.h"
#include "text/lang_keys.h"

namespace hm::testing {
namespace {

std::string Speech(int step) { return Lang_GetString(LangKey_BossSpeech(step)); }

// --- Set-up -----------------------------------------------------------------------------------

struct SetUpCase {
  const char* name;
  bool vanilla;
  int language;
  int type;
  double x, y;
  const char *enemy, *act;
};

class BossSetUpTest : public BossEnemyTest, public ::testing::WithParamInterface<SetUpCase> {};

// The boss describes himself in slot 1, arms the player with the shoes, and opens the battle
// with his first speech instead of the menu.
TEST_P(BossSetUpTest, DescribesHimselfAndOpensWithTheFirstSpeech) {
  const SetUpCase& c = GetParam();
  battle_enemy_simple* boss = StartBoss(c.vanilla, c.language);
  ASSERT_NE(boss, nullptr);
  EXPECT_EQ(boss->type(), c.type);
  EXPECT_EQ(Battle_GetEnemy(1), boss);
  EXPECT_EQ(boss->x, c.x);
  EXPECT_EQ(boss->y, c.y);
  EXPECT_EQ(Battle_GetEnemyName(1), c.enemy);
  EXPECT_EQ(Battle_GetEnemyActionNumber(1), 1);
  EXPECT_EQ(Battle_GetEnemyActionName(1, 0), c.act);
  EXPECT_EQ(Battle_GetEnemyDEF(1), 1);
  EXPECT_FALSE(Battle_IsEnemySpareable(1));
  EXPECT_EQ(boss->_hp, 1);
  EXPECT_EQ(boss->_hp_max, 1);
  EXPECT_EQ(boss->_atk, 1);
  EXPECT_EQ(Flag_GetNumber(FLAG_STATIC, STATIC_FIGHT_OBJECT), OBJ_BATTLE_MENU_FIGHT_SHOES);
  EXPECT_EQ(Item_GetWeapon(), OBJ_ITEM_SHOES);

  EXPECT_TRUE(InState(BATTLE_STATE_TURN_PREPARATION));
  EXPECT_EQ(boss->_turn, 0);
  const battle_dialog_enemy* bubble = Bubble();
  ASSERT_NE(bubble, nullptr);
  EXPECT_EQ(bubble->x, c.x + 200);
  EXPECT_EQ(bubble->y, c.y + 95);
  EXPECT_EQ(bubble->template_, 5);
  EXPECT_FALSE(bubble->fast);
  EXPECT_EQ(bubble->text, Speech(0));

  // What the battle layer reads of him.
  EXPECT_EQ(Boss_Get(), boss);
  EXPECT_EQ(Boss_GetAtk(), 1);
  EXPECT_EQ(Boss_GetTurn(), 0);
  EXPECT_FALSE(Boss_IsPhase2());
  EXPECT_EQ(Boss_GetFleeReply().empty(), c.vanilla);
}

INSTANTIATE_TEST_SUITE_P(
    Variants, BossSetUpTest,
    ::testing::Values(SetUpCase{"newer_english", false, kEnglish, OBJ_BATTLE_ENEMY_SIMPLE, 220, 60,
                                "* Murrik", "* Check"},
                      SetUpCase{"newer_russian", false, kRussian, OBJ_BATTLE_ENEMY_SIMPLE, 220, 60,
                                "* Муррик", "* Оценить"},
                      SetUpCase{"vanilla_english", true, kEnglish, OBJ_BATTLE_ENEMY_SIMPLE_1, 215,
                                55, "* Murrik", "* Check"}),
    [](const ::testing::TestParamInfo<SetUpCase>& info) { return std::string(info.param.name); });

// --- The story step ---------------------------------------------------------------------------

TEST_F(BossEnemyTest, WithoutFightTheStoryStaysAtStepOneWithFiveFrameTurns) {
  battle_enemy_simple* boss = StartBoss();
  ASSERT_TRUE(ToMenu());
  EXPECT_EQ(boss->_turn, 1);
  for (int button : {BATTLE_BUTTON_ACT, BATTLE_BUTTON_MERCY, BATTLE_BUTTON_ACT}) {
    SCOPED_TRACE(button);
    ChooseAndEnd(button);
    ASSERT_TRUE(ToState(BATTLE_STATE_TURN_PREPARATION));
    EXPECT_EQ(Bubble(), nullptr);
    ASSERT_TRUE(ToState(BATTLE_STATE_TURN));
    int frames = 0;
    while (InState(BATTLE_STATE_TURN) && frames < 100) {
      Frame();
      ++frames;
    }
    // The frame that entered the turn counted the first of the turn object's five frames; the
    // four after it count the rest, and the fifth after it ends the turn.
    EXPECT_EQ(frames, 5);
    ASSERT_TRUE(ToMenu());
    EXPECT_EQ(boss->_turn, 1);
  }
}

// A FIGHT whose bar runs out is no attack that lands: no dodge, only the miss sign, and the
// story stays; a FIGHT that lands then says step 1.
TEST_F(BossEnemyTest, AnAimThatRunsOutAtStepOneSaysNothing) {
  battle_enemy_simple* boss = StartBoss();
  ASSERT_TRUE(ToMenu());
  FightAndLetItRunOut();
  EXPECT_EQ(Battle_GetMenuFightDamage(), -1);
  ASSERT_TRUE(RunUntil([] { return Battle_GetMenu() == BATTLE_MENU_FIGHT_DAMAGE; }));
  EXPECT_EQ(boss->x, 220);
  const auto* miss = rt::Instance_Cast<battle_damage>(rt::Instance_First(OBJ_BATTLE_DAMAGE));
  ASSERT_NE(miss, nullptr);
  EXPECT_EQ(miss->damage, -1);
  ASSERT_TRUE(ToState(BATTLE_STATE_TURN_PREPARATION));
  EXPECT_EQ(Bubble(), nullptr);
  EXPECT_EQ(boss->_turn, 1);

  ASSERT_TRUE(ToMenu());
  FightAndLand();
  EXPECT_GT(Battle_GetMenuFightDamage(), 0);
  ASSERT_TRUE(ToState(BATTLE_STATE_TURN_PREPARATION));
  ASSERT_NE(Bubble(), nullptr);
  EXPECT_EQ(Bubble()->text, Speech(1));
  EXPECT_EQ(boss->_turn, 2);
}

struct ButtonCase {
  const char* name;
  int button;
};

class BossRepeatTest : public BossEnemyTest, public ::testing::WithParamInterface<ButtonCase> {};

// In the attack phase a turn without FIGHT runs the same attack again, with no speech; the
// next FIGHT says the step's speech and moves on.
TEST_P(BossRepeatTest, RepeatsTheAttackWithoutASpeech) {
  battle_enemy_simple* boss = StartBoss();
  ASSERT_TRUE(ToMenu());
  boss->_turn = 20;
  boss->phase_2 = true;
  for (int round = 0; round < 2; ++round) {
    ChooseAndEnd(GetParam().button);
    ASSERT_TRUE(ToState(BATTLE_STATE_TURN_PREPARATION));
    EXPECT_EQ(Bubble(), nullptr);
    EXPECT_TRUE(rt::Instance_Exists(OBJ_BATTLE_TURN_MURRIK_1));
    EXPECT_EQ(boss->_turn, 20);
    ASSERT_TRUE(ToMenu());
  }
  FightAndLand();
  ASSERT_TRUE(ToState(BATTLE_STATE_TURN_PREPARATION));
  ASSERT_NE(Bubble(), nullptr);
  EXPECT_EQ(Bubble()->text, Speech(20));
  EXPECT_EQ(boss->_turn, 21);
}

INSTANTIATE_TEST_SUITE_P(Buttons, BossRepeatTest,
                         ::testing::Values(ButtonCase{"act", BATTLE_BUTTON_ACT},
                                           ButtonCase{"item", BATTLE_BUTTON_ITEM},
                                           ButtonCase{"mercy", BATTLE_BUTTON_MERCY}),
                         [](const ::testing::TestParamInfo<ButtonCase>& info) {
                           return std::string(info.param.name);
                         });

// The check is readable at any step and does not move the story.
TEST_F(BossEnemyTest, TheCheckTextDoesNotAdvanceTheStory) {
  battle_enemy_simple* boss = StartBoss();
  ASSERT_TRUE(ToMenu());
  boss->_turn = 9;
  ChooseAndEnd(BATTLE_BUTTON_ACT);
  EXPECT_EQ(Dialog_Get(), Lang_GetString(kLangBossCheck));
  ASSERT_TRUE(ToState(BATTLE_STATE_TURN_PREPARATION));
  EXPECT_EQ(Bubble(), nullptr);
  EXPECT_EQ(boss->_turn, 9);
}

// --- Step 16: the weapon ----------------------------------------------------------------------

struct WeaponCase {
  const char* name;
  int aim;  // -1: no aim object left
  std::string_view key;
};

class BossWeaponTest : public BossEnemyTest, public ::testing::WithParamInterface<WeaponCase> {};

TEST_P(BossWeaponTest, StepSixteenNamesTheWeaponWhoseAimIsThere) {
  const WeaponCase& c = GetParam();
  battle_enemy_simple* boss = StartBoss();
  ASSERT_TRUE(ToMenu());
  boss->_turn = 16;
  boss->_talking = true;
  if (c.aim >= 0) {
    ASSERT_NE(rt::Instance_Create(320, 320, c.aim), nullptr);
  }
  Battle_SetState(BATTLE_STATE_TURN_PREPARATION);
  if (c.aim < 0) {
    EXPECT_EQ(Bubble(), nullptr);
    EXPECT_EQ(boss->_turn, 16);
    EXPECT_FALSE(boss->_sweating);
    return;
  }
  ASSERT_NE(Bubble(), nullptr);
  EXPECT_EQ(Bubble()->text, Lang_GetString(c.key));
  EXPECT_EQ(boss->_turn, 17);
  EXPECT_TRUE(boss->_sweating);
}

INSTANTIATE_TEST_SUITE_P(
    Weapons, BossWeaponTest,
    ::testing::Values(
        WeaponCase{"knife", OBJ_BATTLE_MENU_FIGHT_KNIFE, kLangBossSpeechWeapon.knife},
        WeaponCase{"shoes", OBJ_BATTLE_MENU_FIGHT_SHOES, kLangBossSpeechWeapon.shoes},
        WeaponCase{"glove", OBJ_BATTLE_MENU_FIGHT_TOUGHGLOVE, kLangBossSpeechWeapon.glove},
        WeaponCase{"notebook", OBJ_BATTLE_MENU_FIGHT_NOTEBOOK, kLangBossSpeechWeapon.notebook},
        WeaponCase{"none", -1, {}}),
    [](const ::testing::TestParamInfo<WeaponCase>& info) { return std::string(info.param.name); });

// As a player does it: the knife equipped from the ITEM menu, then a FIGHT.
TEST_F(BossEnemyTest, TheKnifeEquippedFromTheItemMenuGetsTheKnifeText) {
  SetInventory({OBJ_ITEM_TOY_KNIFE});
  battle_enemy_simple* boss = StartBoss();
  ASSERT_TRUE(ToMenu());
  boss->_turn = 16;
  Choose(BATTLE_BUTTON_ITEM, BATTLE_MENU_ITEM);
  ASSERT_TRUE(Battle_SetMenuChoiceItem(0));
  ASSERT_TRUE(Battle_EndMenu());
  EXPECT_EQ(Flag_GetNumber(FLAG_STATIC, STATIC_FIGHT_OBJECT), OBJ_BATTLE_MENU_FIGHT_KNIFE);
  ASSERT_TRUE(ToMenu());
  EXPECT_EQ(boss->_turn, 16);
  FightAndLand();
  ASSERT_TRUE(ToState(BATTLE_STATE_TURN_PREPARATION));
  ASSERT_NE(Bubble(), nullptr);
  EXPECT_EQ(Bubble()->text, Lang_GetString(kLangBossSpeechWeapon.knife));
}

// --- The dodge --------------------------------------------------------------------------------

struct VariantCase {
  const char* name;
  bool vanilla;
  double home_x, home_y;
};
const auto kVariants =
    ::testing::Values(VariantCase{"newer", false, 220, 60}, VariantCase{"vanilla", true, 215, 55});
std::string VariantName(const ::testing::TestParamInfo<VariantCase>& info) {
  return info.param.name;
}

class BossVariantTest : public BossEnemyTest, public ::testing::WithParamInterface<VariantCase> {};

// A landed FIGHT: the boss leaps to 260, glides to 320 over 35 frames, waits and walks home
// over 25 frames; the animation lasts 70 frames; the damage menu shows the miss sign over him
// and his HP stay.
TEST_P(BossVariantTest, DodgesEveryFightThatLands) {
  battle_enemy_simple* boss = StartBoss(GetParam().vanilla);
  ASSERT_TRUE(ToMenu());
  FightAndLand();
  ASSERT_EQ(Battle_GetMenu(), BATTLE_MENU_FIGHT_ANIM);
  EXPECT_GE(Battle_GetMenuFightAnimTime(), 69);
  EXPECT_LE(Battle_GetMenuFightAnimTime(), 70);
  std::vector<double> xs;
  for (int i = 0; i < 130; ++i) {
    Frame();
    xs.push_back(boss->x);
    if (Battle_GetMenu() == BATTLE_MENU_FIGHT_DAMAGE && !rt::Instance_Exists(OBJ_BATTLE_DAMAGE)) {
      ADD_FAILURE() << "no miss sign";
    }
  }
  EXPECT_GT(xs[0], 260);
  EXPECT_LT(xs[0], 265);
  EXPECT_DOUBLE_EQ(xs[40], 320);
  EXPECT_DOUBLE_EQ(xs[70], 320);
  EXPECT_LT(xs[100], 320);
  EXPECT_DOUBLE_EQ(xs[129], GetParam().home_x);
  EXPECT_EQ(boss->_hp, 1);
}

TEST_P(BossVariantTest, TheMissSignStandsOverHimInFront) {
  battle_enemy_simple* boss = StartBoss(GetParam().vanilla);
  ASSERT_TRUE(ToMenu());
  FightAndLand();
  ASSERT_TRUE(RunUntil([] { return Battle_GetMenu() == BATTLE_MENU_FIGHT_DAMAGE; }));
  const auto* miss = rt::Instance_Cast<battle_damage>(rt::Instance_First(OBJ_BATTLE_DAMAGE));
  ASSERT_NE(miss, nullptr);
  EXPECT_EQ(miss->damage, -1);
  EXPECT_EQ(miss->x, 320);
  EXPECT_EQ(miss->y, boss->y);
  // At the damage numbers' depth, in front of him: he walks home under it while it shows.
  EXPECT_EQ(miss->depth, -300);
  EXPECT_LT(miss->depth, boss->depth - 2);
}

// --- Body, head, sweat ------------------------------------------------------------------------

int PartY(int type) {
  const rt::Instance* part = rt::Instance_First(type);
  return part ? static_cast<int>(part->y) : -1;
}

// The vanilla head holds y = 50 whatever moves the boss; the newer one keeps its y. Both follow
// his x; every turn end puts the parts at the variant's height.
TEST_P(BossVariantTest, ThePhaseTwoHeadFollowsTheBoss) {
  battle_enemy_simple* boss = StartBoss(GetParam().vanilla);
  const BossVariant& v = GetParam().vanilla ? BossVariant_Vanilla() : BossVariant_Newer();
  ASSERT_TRUE(ToMenu());
  boss->phase_2 = true;
  Frames(2);
  ASSERT_TRUE(rt::Instance_Exists(v.head_type));
  boss->x = 250;
  boss->y = 75;
  Frame();
  const rt::Instance* head = rt::Instance_First(v.head_type);
  EXPECT_EQ(head->x, 250);
  EXPECT_EQ(head->y, GetParam().vanilla ? 50 : GetParam().home_y);
  EXPECT_EQ(PartY(v.torso_type), GetParam().home_y);

  rt::Instance_UserEvent(boss, ENEMY_EVENT_TURN_END);
  EXPECT_EQ(boss->x, GetParam().home_x);
  EXPECT_EQ(boss->y, GetParam().home_y);
  EXPECT_FALSE(boss->_talking);
  const int part_y = GetParam().vanilla ? 50 : 60;
  for (int type : {v.torso_type, v.head_type, v.legs_type}) EXPECT_EQ(PartY(type), part_y);
}

// Phase two draws the body as three parts in front of the empty boss picture; the farewell
// brings the whole picture back and the parts are not made again.
TEST_P(BossVariantTest, PhaseTwoBodyIsThreeParts) {
  battle_enemy_simple* boss = StartBoss(GetParam().vanilla);
  const BossVariant& v = GetParam().vanilla ? BossVariant_Vanilla() : BossVariant_Newer();
  ASSERT_TRUE(ToMenu());
  boss->phase_2 = true;
  Frame();
  EXPECT_EQ(boss->sprite_index, rt::Sprite_Find("spr_nothing"));
  const rt::Instance* torso = rt::Instance_First(v.torso_type);
  const rt::Instance* head = rt::Instance_First(v.head_type);
  const rt::Instance* legs = rt::Instance_First(v.legs_type);
  ASSERT_TRUE(torso && head && legs);
  EXPECT_EQ(torso->depth, boss->depth - 1);
  EXPECT_EQ(head->depth, boss->depth - 2);
  EXPECT_EQ(legs->depth, boss->depth);
  EXPECT_EQ(torso->sprite_index, v.torso_sprite.id());
  EXPECT_EQ(legs->sprite_index, v.legs_sprite.id());

  boss->murrik_end = true;
  for (int type : {v.torso_type, v.head_type, v.legs_type}) rt::Instance_DestroySelector(type);
  Frame();
  EXPECT_EQ(boss->sprite_index, v.body[0].id());
  EXPECT_FALSE(rt::Instance_Exists(v.torso_type));
}

// The sweat drop appears one depth unit in front of the boss and follows him.
TEST_P(BossVariantTest, TheSweatDropFollowsHim) {
  battle_enemy_simple* boss = StartBoss(GetParam().vanilla);
  const BossVariant& v = GetParam().vanilla ? BossVariant_Vanilla() : BossVariant_Newer();
  ASSERT_TRUE(ToMenu());
  boss->_sweating = true;
  Frame();
  ASSERT_EQ(rt::Instance_Count(v.sweat_type), 1);
  const rt::Instance* drop = rt::Instance_First(v.sweat_type);
  EXPECT_EQ(drop->depth, boss->depth - 1);
  EXPECT_EQ(drop->sprite_index, v.sweat_sprite.id());
  boss->x = 100;
  boss->y = 90;
  Frame();
  EXPECT_EQ(drop->x, 100);
  EXPECT_EQ(drop->y, 90);
  EXPECT_EQ(rt::Instance_Count(v.sweat_type), 1);
}

// The variant's border picture, shown only when the border option is on.
TEST_P(BossVariantTest, SetsTheBorderOfTheVariant) {
  const BossVariant& v = GetParam().vanilla ? BossVariant_Vanilla() : BossVariant_Newer();
  global::border = true;
  StartBoss(GetParam().vanilla);
  EXPECT_TRUE(Border_IsEnabled());
  EXPECT_EQ(Border_GetSprite(), v.border_sprite.id());
  global::border = false;
  StartBoss(GetParam().vanilla);
  EXPECT_FALSE(Border_IsEnabled());
}

INSTANTIATE_TEST_SUITE_P(Variants, BossVariantTest, kVariants, VariantName);

struct PoseCase {
  const char* name;
  double pose;
  const char* body;  // nullptr: the picture stays
  const char* head;  // nullptr: the head stays plain
};

class BossPoseTest : public BossEnemyTest, public ::testing::WithParamInterface<PoseCase> {};

// Each pose's whole-body picture in phase one, and its head in phase two.
TEST_P(BossPoseTest, ShowsThePicturesOfThePose) {
  const PoseCase& c = GetParam();
  battle_enemy_simple* boss = StartBoss();
  ASSERT_TRUE(ToMenu());
  boss->murrikpose = c.pose;
  Frame();
  EXPECT_EQ(boss->sprite_index, rt::Sprite_Find(c.body ? c.body : "spr_murrik_idle"));

  boss->murrikpose = 0;
  boss->phase_2 = true;
  Frame();
  boss->murrikpose = c.pose;
  Frame();
  const rt::Instance* head = rt::Instance_First(OBJ_MURRIKP2_HEAD);
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(head->sprite_index, rt::Sprite_Find(c.head ? c.head : "spr_murrikp2_head"));
}

INSTANTIATE_TEST_SUITE_P(
    Poses, BossPoseTest,
    ::testing::Values(PoseCase{"idle", 0, "spr_murrik_idle", "spr_murrikp2_head"},
                      PoseCase{"funny", 1, "spr_murrik_funny", nullptr},
                      PoseCase{"eyes_closed", 2, "spr_murrik_eyes_closed",
                               "spr_murrikp2_head_eyes_closed"},
                      PoseCase{"playful", 3, "spr_murrik_playful", "spr_murrikp2_head_playful"},
                      PoseCase{"great", 4, "spr_murrik_great", "spr_murrikp2_head_great"},
                      PoseCase{"serious", 5, "spr_murrik_serious", "spr_murrikp2_head_serious"},
                      PoseCase{"arms", 6, "spr_murrik_arms", nullptr},
                      PoseCase{"playful_arms", 7, "spr_murrik_playful_arms", nullptr},
                      PoseCase{"what_arms", 8, "spr_murrik_what_arms", nullptr},
                      PoseCase{"what", 9, "spr_murrik_what", "spr_murrikp2_head_what"},
                      PoseCase{"no_pose", 12, nullptr, nullptr},
                      PoseCase{"fraction", 2.5, nullptr, nullptr}),
    [](const ::testing::TestParamInfo<PoseCase>& info) { return std::string(info.param.name); });

// The typer's pose command reaches the boss; every menu puts him back to idle.
TEST_F(BossEnemyTest, ThePoseCommandSetsThePoseAndTheMenuResetsIt) {
  battle_enemy_simple* boss = StartBoss();
  ASSERT_TRUE(ToMenu());
  auto* typer = rt::Instance_Create<text_typer>(0, 0);
  ASSERT_NE(typer, nullptr);
  typer->text = "{murrik 4}";
  Frame();
  EXPECT_EQ(boss->murrikpose, 4);
  rt::Instance_UserEvent(boss, ENEMY_EVENT_MENU_START);
  EXPECT_EQ(boss->murrikpose, 0);
}

// --- Music and karma --------------------------------------------------------------------------

bool Playing(const char* sound) { return rt::Audio_IsPlaying(rt::Sound_Find(sound)); }

// The first theme from the first turn end until step 17's bubble; the second from the first
// menu of the attack phase until the farewell's bubble.
TEST_F(BossEnemyTest, TheThemesStartAndStopWithTheStory) {
  battle_enemy_simple* boss = StartBoss();
  EXPECT_FALSE(Playing("bgm_murrik_phase_1"));
  ASSERT_TRUE(ToMenu());
  EXPECT_TRUE(Playing("bgm_murrik_phase_1"));
  EXPECT_FALSE(Playing("bgm_murrik_phase_2"));

  boss->_turn = 17;
  FightAndLand();
  ASSERT_TRUE(ToState(BATTLE_STATE_TURN_PREPARATION));
  ASSERT_NE(Bubble(), nullptr);
  EXPECT_FALSE(Playing("bgm_murrik_phase_1"));
  ASSERT_TRUE(ToMenu());
  EXPECT_EQ(boss->_turn, 18);
  EXPECT_TRUE(boss->phase_2);
  EXPECT_FALSE(Playing("bgm_murrik_phase_1"));
  EXPECT_TRUE(Playing("bgm_murrik_phase_2"));

  boss->_turn = 37;
  FightAndLand();
  ASSERT_TRUE(ToState(BATTLE_STATE_TURN_PREPARATION));
  ASSERT_NE(Bubble(), nullptr);
  EXPECT_FALSE(Playing("bgm_murrik_phase_2"));
  EXPECT_TRUE(boss->murrik_end);
  EXPECT_EQ(boss->_turn, 38);
}

// The boss drains karma every frame of his battle, one point every 62 frames at 1 to 9, and
// never below 0.
TEST_F(BossEnemyTest, DrainsKarmaEveryFrame) {
  StartBoss();
  ASSERT_TRUE(ToMenu());
  Player_SetKr(5);
  Player_SetKrTimer(-1);
  Frames(61);
  EXPECT_EQ(Player_GetKr(), 5);
  Frame();
  EXPECT_EQ(Player_GetKr(), 4);
  Player_SetKr(0);
  Player_SetKrTimer(0);
  Frames(100);
  EXPECT_EQ(Player_GetKr(), 0);
}

}  // namespace
}  // namespace hm::testing
