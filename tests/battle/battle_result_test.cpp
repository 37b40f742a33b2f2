// How a battle ends: the victory and its rewards, the flight, leaving the room, and the
// battle's own fader.

#include "battle/battle_result.h"

#include <gtest/gtest.h>

#include <string>

#include "battle/battle_fader.h"
#include "core/anim.h"
#include "core/fader.h"
#include "core/flag.h"
#include "player/player.h"
#include "runtime/audio/audio.h"
#include "tests/battle/controller_fixture.h"

namespace hm::testing {
namespace {

class BattleResultTest : public ControllerTest {
 protected:
  // Removes the enemy of slot 0 between frames, as an enemy that dies or is spared does.
  static void RemoveEnemy() { rt::Instance_Destroy(Battle_GetEnemy(0)); }
  // Confirms the result text now and then until its box is gone, then runs one more frame,
  // in which the end state acts.
  static void ConfirmBox() {
    for (int i = 0; i < 600 && rt::Room_Current() == ROOM_BATTLE && Battle_GetDialog(); ++i) {
      if (i % 10 == 9) {
        Frame({INPUT_CONFIRM});
      } else {
        Frame();
      }
    }
    Frame();
  }
};

struct VictoryCase {
  const char* name;
  bool enough_for_a_level;
  double gold;
};

class BattleVictoryTest : public BattleResultTest,
                          public ::testing::WithParamInterface<VictoryCase> {};

TEST_P(BattleVictoryTest, PaysTheRewardsAndShowsTheResult) {
  const VictoryCase& c = GetParam();
  StartRecording();
  const double lv = Player_GetLv();
  const double exp = c.enough_for_a_level ? Player_GetLvExp(lv + 1) - Player_GetExp() : 1;
  Battle_RewardExp(exp);
  Battle_RewardGold(c.gold);
  EXPECT_DOUBLE_EQ(Battle_GetRewardExp(), exp);
  const double gold_before = Player_GetGold();
  RemoveEnemy();
  Frame();
  ASSERT_EQ(Battle_GetState(), BATTLE_STATE_END);
  std::string expected = "{define `EXP` " + std::to_string(static_cast<int>(exp)) +
                         "}{define `GOLD` " + std::to_string(static_cast<int>(c.gold)) + "}" +
                         Lang_GetString("battle.result.won");
  if (c.enough_for_a_level) expected += "&" + Lang_GetString("battle.result.lv_up");
  expected += "{pause}{end}";
  EXPECT_NE(BoxText().find(expected), std::string::npos) << BoxText();
  EXPECT_DOUBLE_EQ(Player_GetGold(), gold_before + c.gold);
  EXPECT_DOUBLE_EQ(Player_GetLv(), c.enough_for_a_level ? lv + 1 : lv);
  EXPECT_EQ(rt::Audio_IsPlaying(rt::Sound_Find("snd_level_up")), c.enough_for_a_level);
}

INSTANTIATE_TEST_SUITE_P(Rewards, BattleVictoryTest,
                         ::testing::Values(VictoryCase{"NoLevel", false, 0},
                                           VictoryCase{"LevelUp", true, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BattleResultTest, EndStateLeavesForTheReturnRoomOnceTheTextIsGone) {
  Flag_Set(FLAG_TEMP, TEMP_RETURN_ROOM, ROOM_LOGO);
  StartRecording();
  RemoveEnemy();
  Frame();
  ASSERT_EQ(Battle_GetState(), BATTLE_STATE_END);
  Frames(5);
  EXPECT_EQ(rt::Room_Current(), ROOM_BATTLE);  // the text waits for confirm
  ConfirmBox();
  EXPECT_EQ(rt::Room_Current(), ROOM_LOGO);
  const auto* screen = static_cast<const fader*>(rt::Instance_First(OBJ_FADER));
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->color, 0);
  EXPECT_GT(screen->alpha, 0.5);  // fading in from black
  EXPECT_TRUE(Anim_IsExists(screen->id(), "alpha"));
}

TEST_F(BattleResultTest, EndStateWaitsWithoutAReturnRoom) {
  StartRecording();
  RemoveEnemy();
  Frame();
  ConfirmBox();
  EXPECT_EQ(rt::Room_Current(), ROOM_BATTLE);
  EXPECT_EQ(Battle_GetState(), BATTLE_STATE_END);
  EXPECT_FALSE(Battle_End());
}

TEST_F(BattleResultTest, FleeingWithRewardsPaysThemAndLeaves) {
  Flag_Set(FLAG_TEMP, TEMP_RETURN_ROOM, ROOM_LOGO);
  StartRecording();
  Frame();  // the buttons put the soul on FIGHT
  Battle_RewardExp(3);
  Battle_RewardGold(4);
  const double gold_before = Player_GetGold();
  Battle_SetMenuChoiceButton(BATTLE_BUTTON_MERCY, false);
  Battle_SetMenuChoiceMercy(1, false);
  Battle_SetMenu(BATTLE_MENU_MERCY);
  Frame({INPUT_CONFIRM});
  ASSERT_EQ(Battle_GetState(), BATTLE_STATE_END);
  // The whole text is typed at once, so the typer has already put the amounts in place of
  // its insert commands; the text before the first of them stands as written.
  const std::string reward = Lang_GetString("battle.result.fled.reward");
  EXPECT_NE(BoxText().find("{define `EXP` 3}{define `GOLD` 4}" +
                           reward.substr(0, reward.find("{insert"))),
            std::string::npos)
      << BoxText();
  EXPECT_EQ(BoxText().find("{pause}"), std::string::npos);
  EXPECT_DOUBLE_EQ(Player_GetGold(), gold_before + 4);
  // The soul runs off the room to the left; the text goes 20 frames later and the battle ends.
  int frames = 0;
  while (rt::Room_Current() == ROOM_BATTLE && frames < 300) {
    Frame();
    ++frames;
  }
  EXPECT_EQ(rt::Room_Current(), ROOM_LOGO);
  EXPECT_GT(frames, 20);
  EXPECT_LT(frames, 100);
}

TEST_F(BattleResultTest, BattleFaderFadesAndANewFadeReplacesTheOld) {
  StartRecording();
  const auto* dim = rt::Instance_Cast<battle_fader>(rt::Instance_First(OBJ_BATTLE_FADER));
  ASSERT_NE(dim, nullptr);
  EXPECT_DOUBLE_EQ(dim->depth, -400);
  EXPECT_TRUE(Battle_FadeFader(1, 100));
  Frames(10);
  EXPECT_NEAR(dim->alpha, 0.1, 1e-9);
  EXPECT_TRUE(Battle_FadeFader(0, 5));
  Frames(5);
  EXPECT_DOUBLE_EQ(dim->alpha, 0);
  Frames(20);
  EXPECT_DOUBLE_EQ(dim->alpha, 0);
}

}  // namespace
}  // namespace hm::testing
