// The FIGHT sequence: the aim menu's opening, the timers and their menu restrictions, the
// animation and damage menus, and the order of the enemy and aim events.

#include "battle/battle_menu_fight.h"

#include <algorithm>
#include <string>
#include <vector>

#include "battle/battle_menu_fight_knife.h"
#include "battle/battle_menu_fight_weapon.h"
#include "battle/battle_state.h"
#include "core/input.h"
#include "player/weapon_port.h"
#include "tests/battle/fight_fixture.h"

namespace hm::testing {
namespace {

using SequenceTest = FightTest;

// A new game fights with the knife, and each weapon item brings its aim game.
TEST_F(SequenceTest, RegistrationHandsTheWeaponsOver) {
  EXPECT_EQ(Flag_GetNumber(FLAG_STATIC, STATIC_FIGHT_OBJECT), OBJ_BATTLE_MENU_FIGHT_KNIFE);
  EXPECT_EQ(WeaponPort_GetAimObject(&WeaponPort::toy_knife), OBJ_BATTLE_MENU_FIGHT_KNIFE);
  EXPECT_EQ(WeaponPort_GetAimObject(&WeaponPort::notebook), OBJ_BATTLE_MENU_FIGHT_NOTEBOOK);
  EXPECT_EQ(WeaponPort_GetAimObject(&WeaponPort::shoes), OBJ_BATTLE_MENU_FIGHT_SHOES);
  EXPECT_EQ(WeaponPort_GetAimObject(&WeaponPort::glove), OBJ_BATTLE_MENU_FIGHT_TOUGHGLOVE);
  for (int type : {OBJ_BATTLE_MENU_FIGHT_KNIFE, OBJ_BATTLE_MENU_FIGHT_NOTEBOOK,
                   OBJ_BATTLE_MENU_FIGHT_SHOES, OBJ_BATTLE_MENU_FIGHT_TOUGHGLOVE}) {
    EXPECT_TRUE(Battle_IsMenuFightValid(type)) << type;
  }
  EXPECT_FALSE(Battle_IsMenuFightValid(OBJ_BATTLE_DAMAGE));
}

int Count(const std::vector<std::string>& log, const std::string& entry) {
  return static_cast<int>(std::count(log.begin(), log.end(), entry));
}

// A miss keeps both times at 0: the animation and the damage menu last one step each, and
// the enemy still sees both menus open (event 3 twice) and the end (event 5 once).
TEST_F(SequenceTest, KnifeMissPassesMenusThreeAndFourInOneStepEach) {
  ASSERT_NE(OpenAim<battle_menu_fight_knife>(), nullptr);
  Recording::log.clear();
  EXPECT_EQ(FramesWhileMenu(BATTLE_MENU_FIGHT_AIM), kAimTravelFrames);
  EXPECT_EQ(Battle_GetMenuFightDamage(), -1);
  EXPECT_EQ(Battle_GetMenu(), BATTLE_MENU_FIGHT_ANIM);
  EXPECT_EQ(Battle_GetMenuFightAnimTime(), 0);
  EXPECT_EQ(Battle_GetMenuFightDamageTime(), 0);
  EXPECT_FALSE(rt::Instance_Exists(OBJ_BATTLE_MENU_FIGHT_ANIM_KNIFE));
  Frame();
  EXPECT_EQ(Battle_GetMenu(), BATTLE_MENU_FIGHT_DAMAGE);
  Frame();
  EXPECT_NE(Battle_GetMenu(), BATTLE_MENU_FIGHT_DAMAGE);
  const std::vector<std::string>& log = Recording::log;
  EXPECT_EQ(Count(log, "E3"), 2);
  EXPECT_EQ(Count(log, "E5"), 1);
}

// The order of one FIGHT seen by the enemy (E) and the aim object (A): menu 3 opens with the
// enemy first, then the aim's event 0; menu 4 likewise with event 1; the end sends the aim
// event 2 before enemy event 5.
TEST_F(SequenceTest, EventsReachTheEnemyBeforeTheAim) {
  RecordingAim::first_step = [] {
    Battle_SetMenuFightDamage(-1);
    Battle_EndMenuFightAim();
  };
  ASSERT_NE(OpenAim<test_recording_aim>(), nullptr);
  Frames(3);
  const std::vector<std::string> expected{"E3", "E3", "A0", "E3", "A1", "A2", "E5"};
  ASSERT_GE(Recording::log.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(Recording::log.begin(), Recording::log.begin() + 7), expected);
}

struct TimeCase {
  const char* name;
  int anim_time;  // set by the enemy in event 3 of menu 3, unless kWeaponTime
  int anim_frames;
  int damage_frames;
};
constexpr int kWeaponTime = -2;

class TimeTest : public FightTest, public ::testing::WithParamInterface<TimeCase> {};

// A time of n keeps its menu open for n + 1 steps: n countdown steps and the step that ends
// it. The knife's own time is 50; an enemy may replace it in event 3 (the boss's dodge takes
// 70).
TEST_P(TimeTest, MenusLastTheirTimePlusTheEndingStep) {
  const TimeCase c = GetParam();
  if (c.anim_time != kWeaponTime) {
    Recording::enemy_hook = [&](battle_enemy&, int event) {
      if (event == ENEMY_EVENT_MENU_SWITCH && Battle_GetMenu() == BATTLE_MENU_FIGHT_ANIM) {
        EXPECT_TRUE(Battle_SetMenuFightAnimTime(c.anim_time));
      }
    };
  }
  OpenAim<battle_menu_fight_knife>();
  Frames(kAimTravelFrames / 2 - 1);
  Frame({INPUT_CONFIRM});
  ASSERT_EQ(Battle_GetMenu(), BATTLE_MENU_FIGHT_ANIM);
  EXPECT_GE(Battle_GetMenuFightDamage(), 1);
  EXPECT_EQ(FramesWhileMenu(BATTLE_MENU_FIGHT_ANIM), c.anim_frames);
  ASSERT_EQ(Battle_GetMenu(), BATTLE_MENU_FIGHT_DAMAGE);
  EXPECT_EQ(Battle_GetMenuFightAnimTime(), 0);
  Recording::log.clear();
  EXPECT_EQ(FramesWhileMenu(BATTLE_MENU_FIGHT_DAMAGE), c.damage_frames);
  EXPECT_EQ(Count(Recording::log, "E5"), 1);
}

INSTANTIATE_TEST_SUITE_P(Times, TimeTest,
                         ::testing::Values(TimeCase{"knife", kWeaponTime, 51, 46},
                                           TimeCase{"dodge", 70, 71, 46},
                                           TimeCase{"zero", 0, 1, 46}),
                         [](const ::testing::TestParamInfo<TimeCase>& info) {
                           return std::string(info.param.name);
                         });

// An enemy that sets the animation time to -1 holds menu 3 until it ends it itself.
TEST_F(SequenceTest, AnimationTimeMinusOneHoldsMenuThree) {
  Recording::enemy_hook = [](battle_enemy&, int event) {
    if (event == ENEMY_EVENT_MENU_SWITCH && Battle_GetMenu() == BATTLE_MENU_FIGHT_ANIM) {
      Battle_SetMenuFightAnimTime(-1);
    }
  };
  OpenAim<battle_menu_fight_knife>();
  FramesWhileMenu(BATTLE_MENU_FIGHT_AIM);
  Frames(500);
  EXPECT_EQ(Battle_GetMenu(), BATTLE_MENU_FIGHT_ANIM);
  EXPECT_EQ(Battle_GetMenuFightAnimTime(), -1);
  EXPECT_TRUE(Battle_EndMenuFightAnim());
  EXPECT_EQ(Battle_GetMenu(), BATTLE_MENU_FIGHT_DAMAGE);
  EXPECT_EQ(Battle_GetMenuFightAnimTime(), 0);
}

struct SetterCase {
  int menu;
  bool anim_accepted, damage_time_accepted, end_aim, end_anim, end_damage;
};

class SetterTest : public FightTest, public ::testing::WithParamInterface<SetterCase> {};

// The time setters accept only the menus in which their time still matters; the damage
// setter any menu; each end function only its own menu. -2 is refused everywhere.
TEST_P(SetterTest, TimesAndEndsKeepToTheirMenus) {
  const SetterCase c = GetParam();
  Battle_SetMenuChoiceButton(BATTLE_BUTTON_FIGHT, false);
  Battle_SetMenu(c.menu, false);
  EXPECT_EQ(Battle_SetMenuFightAnimTime(7), c.anim_accepted);
  EXPECT_EQ(Battle_GetMenuFightAnimTime(), c.anim_accepted ? 7 : 0);
  EXPECT_EQ(Battle_SetMenuFightDamageTime(8), c.damage_time_accepted);
  EXPECT_EQ(Battle_GetMenuFightDamageTime(), c.damage_time_accepted ? 8 : 0);
  EXPECT_FALSE(Battle_SetMenuFightAnimTime(-2));
  EXPECT_FALSE(Battle_SetMenuFightDamageTime(-2));
  EXPECT_TRUE(Battle_SetMenuFightDamage(-1));
  EXPECT_TRUE(Battle_SetMenuFightDamage(12));
  EXPECT_FALSE(Battle_SetMenuFightDamage(-2));
  EXPECT_EQ(Battle_GetMenuFightDamage(), 12);
  EXPECT_EQ(Battle_EndMenuFightAim(), c.end_aim);
  Battle_SetMenu(c.menu, false);
  EXPECT_EQ(Battle_EndMenuFightAnim(), c.end_anim);
  Battle_SetMenu(c.menu, false);
  EXPECT_EQ(Battle_EndMenuFightDamage(), c.end_damage);
}

INSTANTIATE_TEST_SUITE_P(
    Menus, SetterTest,
    ::testing::Values(SetterCase{BATTLE_MENU_NONE, false, false, false, false, false},
                      SetterCase{BATTLE_MENU_BUTTON, false, false, false, false, false},
                      SetterCase{BATTLE_MENU_FIGHT_TARGET, false, false, false, false, false},
                      SetterCase{BATTLE_MENU_FIGHT_AIM, true, true, true, false, false},
                      SetterCase{BATTLE_MENU_FIGHT_ANIM, true, true, false, true, false},
                      SetterCase{BATTLE_MENU_FIGHT_DAMAGE, false, true, false, false, true},
                      SetterCase{BATTLE_MENU_ITEM, false, false, false, false, false}),
    [](const ::testing::TestParamInfo<SetterCase>& info) {
      return "menu_" + std::to_string(info.param.menu + 1);
    });

TEST_F(SequenceTest, OpeningTheAimResetsBothTimes) {
  Battle_SetMenu(BATTLE_MENU_FIGHT_ANIM, false);
  Battle_SetMenuFightAnimTime(9);
  Battle_SetMenuFightDamageTime(9);
  OpenAim<battle_menu_fight_knife>();
  EXPECT_EQ(Battle_GetMenuFightAnimTime(), 0);
  EXPECT_EQ(Battle_GetMenuFightDamageTime(), 0);
}

struct WeaponFlagCase {
  const char* name;
  int flag;  // kFlagIsAnInstance: the id of a live instance
  bool aim;
};
constexpr int kFlagIsAnInstance = -100;

class WeaponFlagTest : public FightTest, public ::testing::WithParamInterface<WeaponFlagCase> {};

// Only an aim type brings up a timing bar; anything else leaves the aim menu waiting.
TEST_P(WeaponFlagTest, OnlyAnAimTypeBringsATimingBar) {
  const WeaponFlagCase c = GetParam();
  const int flag = c.flag == kFlagIsAnInstance ? Battle_GetEnemy(0)->id() : c.flag;
  OpenAim<battle_menu_fight>(flag);
  EXPECT_EQ(rt::Instance_Exists(OBJ_BATTLE_MENU_FIGHT), c.aim);
  Frames(200);
  EXPECT_EQ(Battle_GetMenu() == BATTLE_MENU_FIGHT_AIM, !c.aim);
}

INSTANTIATE_TEST_SUITE_P(
    Flags, WeaponFlagTest,
    ::testing::Values(WeaponFlagCase{"knife", OBJ_BATTLE_MENU_FIGHT_KNIFE, true},
                      WeaponFlagCase{"none", -1, false}, WeaponFlagCase{"unknown", 12345, false},
                      WeaponFlagCase{"board", OBJ_BATTLE_BOARD, false},
                      WeaponFlagCase{"an_instance", kFlagIsAnInstance, false}),
    [](const ::testing::TestParamInfo<WeaponFlagCase>& info) {
      return std::string(info.param.name);
    });

// The aim events reach every aim object, the plain bar included; the end fades the knife,
// which is gone 30 frames later.
TEST_F(SequenceTest, MenuEndFadesTheAimAway) {
  battle_menu_fight_knife* knife = OpenAim<battle_menu_fight_knife>();
  const int knife_id = knife->id();
  EXPECT_EQ(knife->depth, kMenuFightDepth);
  EXPECT_EQ(knife->x, 320);
  EXPECT_EQ(knife->y, 320);
  EXPECT_EQ(Battle_GetMenuFightWeapon(), FightWeapon::kKnife);
  FramesWhileMenu(BATTLE_MENU_FIGHT_AIM);
  FramesWhileMenu(BATTLE_MENU_FIGHT_ANIM);
  FramesWhileMenu(BATTLE_MENU_FIGHT_DAMAGE);
  Frames(15);
  EXPECT_NEAR(knife->image_xscale, 0.5, 0.04);
  EXPECT_NEAR(knife->image_alpha, 0.5, 0.04);
  Frames(14);
  EXPECT_TRUE(rt::Instance_Exists(knife_id));
  Frame();
  EXPECT_FALSE(rt::Instance_Exists(knife_id));
  EXPECT_EQ(Battle_GetMenuFightWeapon(), FightWeapon::kNone);
}

}  // namespace
}  // namespace hm::testing
