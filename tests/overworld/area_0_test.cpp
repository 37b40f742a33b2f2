// room_area_0 as the game builds it: what stands in it, its walls, and the boss encounter its
// creation code and its sign start once the logo screen has defined encounter 0.

#include <gtest/gtest.h>

#include "battle/battle.h"
#include "battle/encounter.h"
#include "battle/encounter_anim.h"
#include "battle/exclamation.h"
#include "battle/object_ids.h"
#include "core/room_ids.h"
#include "frontend/boss_type_port.h"
#include "frontend/logo.h"
#include "overworld/area_0_layout.h"
#include "overworld/char_save.h"
#include "overworld/char_sign.h"
#include "overworld/hint_landmark.h"
#include "runtime/base/debug.h"
#include "tests/overworld/overworld_fixture.h"
#include "text/dialog.h"
#include "text/lang.h"
#include "text/lang_keys.h"
#include "text/object_ids.h"

namespace hm::testing {
namespace {

// Encounter 0 as the logo screen defines it before the boss fight.
void DefineBossEncounter() {
  ASSERT_TRUE(Encounter_Set(0, -1, Logo_GetBossType(false), -1, kLogoNarrationEnglish, -1, false));
}

encounter_anim* Anim() {
  return rt::Instance_Cast<encounter_anim>(rt::Instance_First(OBJ_ENCOUNTER_ANIM));
}

// Runs frames until the battle room is entered or `limit` frames have passed.
int FramesToBattle(int limit) {
  for (int f = 1; f <= limit; ++f) {
    rt::Game_Frame();
    if (rt::Room_Current() == ROOM_BATTLE) return f;
  }
  return -1;
}

class Area0Test : public OverworldTest {};

TEST_F(Area0Test, WithoutEncounterZeroThePlayerWalksOnAmongTheRoomsFigures) {
  rt::Debug_ClearCaptured();
  Enter(ROOM_AREA_0);
  EXPECT_TRUE(rt::Debug_CapturedContains("Encounter ID 0 doesn't exists!"));
  EXPECT_EQ(Anim(), nullptr);
  char_player* p = Player();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->x, kArea0StartX);
  EXPECT_EQ(p->y, kArea0StartY);
  EXPECT_EQ(p->dir, 90);
  EXPECT_TRUE(p->CanMove());
  const auto* mark = rt::Instance_Cast<hint_landmark>(rt::Instance_First(OBJ_HINT_LANDMARK));
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->landmark_id, 0);
  const auto* sign = rt::Instance_Cast<char_sign>(rt::Instance_First(OBJ_CHAR_SIGN));
  ASSERT_NE(sign, nullptr);
  EXPECT_EQ(sign->text, Lang_GetString(kLangFieldArea0Sign));
  EXPECT_FALSE(sign->text.empty());
  EXPECT_EQ(rt::Instance_Count(OBJ_CHAR_SAVE), 1);
  // The box, or its stand-in until the storage boxes exist: three figures besides the player.
  EXPECT_EQ(rt::Instance_Count(OBJ_CHAR), 4);
  Hold({INPUT_LEFT}, 3);
  EXPECT_NEAR(p->x, kArea0StartX - 6, 1e-9);
}

TEST_F(Area0Test, WallsKeepThePlayerInsideTheRoom) {
  Enter(ROOM_AREA_0);
  char_player* p = Player();
  for (int button : {INPUT_RIGHT, INPUT_DOWN, INPUT_LEFT}) {
    SCOPED_TRACE(button);
    Hold({button}, 400);
    EXPECT_GE(p->x, 0);
    EXPECT_LE(p->x, 640);
    EXPECT_LE(p->y, 480);
  }
  // North along the west edge: the waterline stops the player on the sand.
  Hold({INPUT_UP}, 400);
  EXPECT_GT(p->y, 268);
  EXPECT_LT(p->y, 300);
}

TEST_F(Area0Test, WithEncounterZeroEnteringTheRoomStartsTheBattleWithTheEntryAnimation) {
  DefineBossEncounter();
  Enter(ROOM_AREA_0);
  ASSERT_NE(Anim(), nullptr);
  EXPECT_EQ(Anim()->_encounter, 0);
  EXPECT_FALSE(Player()->_moveable_encounter);
  Frame();
  Frame();
  EXPECT_TRUE(rt::Instance_Exists(OBJ_EXCLAMATION));
  const int frames = FramesToBattle(300);
  ASSERT_GT(frames, 0);
  ASSERT_NE(Battle_Get(), nullptr);
  EXPECT_EQ(Flag_GetNumber(FLAG_TEMP, TEMP_RETURN_ROOM), ROOM_AREA_0);
}

TEST_F(Area0Test, TheSignSaysItsTextAndStartsTheBattleTheSameWay) {
  Enter(ROOM_AREA_0);
  DefineBossEncounter();
  auto* sign = rt::Instance_Cast<char_sign>(rt::Instance_First(OBJ_CHAR_SIGN));
  char_player* p = Player();
  p->x = sign->x;
  p->y = sign->y + 12;
  p->dir = 90;
  Frame();
  Frame({INPUT_CONFIRM});
  EXPECT_TRUE(rt::Instance_Exists(OBJ_UI_DIALOG));
  ASSERT_NE(Anim(), nullptr);
  EXPECT_FALSE(p->CanMove());
  EXPECT_GT(FramesToBattle(300), 0);
  EXPECT_NE(Battle_Get(), nullptr);
}

}  // namespace
}  // namespace hm::testing
