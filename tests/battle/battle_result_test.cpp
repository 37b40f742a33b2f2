// How a battle ends: the victory and its rewards, the flight, leaving the room, and the
// battle's own fader.

#include "battle/battle_result.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

#include "battle/battle_dialog_enemy.h"
#include "battle/battle_enemy_practice.h"
#include "battle/battle_fader.h"
#include "battle/boss_port.h"
#include "core/anim.h"
#include "core/fader.h"
#include "core/flag.h"
#include "player/player.h"
#include "runtime/audio/audio.h"
#include "tests/battle/controller_fixture.h"
#include "text/lang_keys.h"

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
  // Chooses Flee in the MERCY menu and confirms it.
  static void Flee() {
    Frame();  // the buttons put the soul on FIGHT
    Battle_SetMenuChoiceButton(BATTLE_BUTTON_MERCY, false);
    Battle_SetMenuChoiceMercy(1, false);
    Battle_SetMenu(BATTLE_MENU_MERCY);
    Frame({INPUT_CONFIRM});
  }
};

// The rewards as the won text shows them; `levels` levels' worth of EXP, or `exp` when 0.
struct VictoryCase {
  const char* name;
  int levels;
  double exp;
  double gold;
};

class BattleVictoryTest : public BattleResultTest,
                          public ::testing::WithParamInterface<VictoryCase> {};

TEST_P(BattleVictoryTest, PaysTheRewardsAndShowsTheResult) {
  const VictoryCase& c = GetParam();
  StartRecording();
  const double lv = Player_GetLv();
  const double exp = c.levels > 0 ? Player_GetLvExp(lv + c.levels) - Player_GetExp() : c.exp;
  Battle_RewardExp(exp);
  Battle_RewardGold(c.gold);
  EXPECT_DOUBLE_EQ(Battle_GetRewardExp(), exp);
  const double gold_before = Player_GetGold();
  RemoveEnemy();
  Frame();
  ASSERT_EQ(Battle_GetState(), BATTLE_STATE_END);
  // Both macros are defined, 0 included; one level-up line however many levels were gained.
  const std::string lv_up = Lang_GetString("battle.result.lv_up");
  std::string expected = "{define `EXP` " + std::to_string(static_cast<int>(exp)) +
                         "}{define `GOLD` " + std::to_string(static_cast<int>(c.gold)) + "}" +
                         Lang_GetString("battle.result.won");
  if (c.levels > 0) expected += "&" + lv_up;
  expected += "{pause}{end}";
  EXPECT_NE(BoxText().find(expected), std::string::npos) << BoxText();
  EXPECT_EQ(BoxText().find(lv_up), BoxText().rfind(lv_up)) << BoxText();
  EXPECT_DOUBLE_EQ(Player_GetGold(), gold_before + c.gold);
  EXPECT_DOUBLE_EQ(Player_GetLv(), lv + c.levels);
  EXPECT_EQ(rt::Audio_IsPlaying(rt::Sound_Find("snd_level_up")), c.levels > 0);
}

INSTANTIATE_TEST_SUITE_P(Rewards, BattleVictoryTest,
                         ::testing::Values(VictoryCase{"NoRewards", 0, 0, 0},
                                           VictoryCase{"NoLevel", 0, 1, 0},
                                           VictoryCase{"LevelUp", 1, 0, 7},
                                           VictoryCase{"TwoLevels", 2, 0, 0}),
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

// A battle entered from the logo screen stores no return room (-1): once its result is read
// it goes back to the logo screen (the practice post's victory was a dead end). A stored room
// that does not exist still keeps the battle waiting.
TEST_F(BattleResultTest, EndStateWithoutAReturnRoomGoesBackToTheLogoScreen) {
  ASSERT_EQ(Flag_GetNumber(FLAG_TEMP, TEMP_RETURN_ROOM, -1), -1);
  StartRecording();
  RemoveEnemy();
  Frame();
  ASSERT_EQ(Battle_GetState(), BATTLE_STATE_END);
  ConfirmBox();
  EXPECT_EQ(rt::Room_Current(), ROOM_LOGO);
}

TEST_F(BattleResultTest, EndStateWaitsForAReturnRoomThatDoesNotExist) {
  Flag_Set(FLAG_TEMP, TEMP_RETURN_ROOM, 999);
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
  Battle_RewardExp(3);
  Battle_RewardGold(4);
  const double gold_before = Player_GetGold();
  Flee();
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

// Of the 21 rolls, 17 give the usual message; 0 and 1 the second, 2 and 3 one each.
TEST_F(BattleResultTest, PlainFlightMessagesByRoll) {
  std::map<std::string_view, int> drawn;
  for (int roll = 0; roll <= 20; ++roll) ++drawn[Battle_FledMessageKey(roll)];
  EXPECT_EQ(drawn["battle.result.fled.0"], 17);
  EXPECT_EQ(drawn["battle.result.fled.1"], 2);
  EXPECT_EQ(drawn["battle.result.fled.2"], 1);
  EXPECT_EQ(drawn["battle.result.fled.3"], 1);
  EXPECT_EQ(Battle_FledMessageKey(0), "battle.result.fled.1");
  EXPECT_EQ(Battle_FledMessageKey(2), "battle.result.fled.2");
  EXPECT_EQ(Battle_FledMessageKey(3), "battle.result.fled.3");
  EXPECT_EQ(Battle_FledMessageKey(4), "battle.result.fled.0");
}

TEST_F(BattleResultTest, FleeingWithoutRewardsShowsAPlainMessage) {
  StartRecording();
  const double gold_before = Player_GetGold();
  Flee();
  ASSERT_EQ(Battle_GetState(), BATTLE_STATE_END);
  bool plain = false;
  for (std::string_view key : kLangBattleResultFled) {
    plain = plain || BoxText().find(Lang_GetString(key)) != std::string::npos;
  }
  EXPECT_TRUE(plain) << BoxText();
  EXPECT_EQ(BoxText().find("{define"), std::string::npos);
  EXPECT_EQ(BoxText().find("{pause}"), std::string::npos);
  EXPECT_DOUBLE_EQ(Player_GetGold(), gold_before);
  EXPECT_TRUE(rt::Instance_Exists(OBJ_BATTLE_RESULT_FLEE));
}

// With flee disabled even a flee choice made by hand ends the menu without a flight.
TEST_F(BattleResultTest, NoFlightWhenFleeIsDisabled) {
  StartRecording(kRecordingEnemyType, -1, -1, /*flee=*/false);
  Frame();
  Battle_SetMenuChoiceButton(BATTLE_BUTTON_MERCY, false);
  Battle_SetMenu(BATTLE_MENU_MERCY);
  ASSERT_TRUE(Battle_SetMenuChoiceMercy(1, false));
  ASSERT_TRUE(Battle_EndMenu());
  EXPECT_FALSE(Battle_IsFleeable());
  EXPECT_NE(Battle_GetState(), BATTLE_STATE_END);
  EXPECT_FALSE(rt::Instance_Exists(OBJ_BATTLE_RESULT_FLEE));
}

// A level gained while fleeing plays the sound but adds no line.
TEST_F(BattleResultTest, LevelRiseWhileFleeingOnlySounds) {
  StartRecording();
  const double lv = Player_GetLv();
  Battle_RewardExp(Player_GetLvExp(lv + 1) - Player_GetExp());
  Flee();
  EXPECT_DOUBLE_EQ(Player_GetLv(), lv + 1);
  EXPECT_TRUE(rt::Audio_IsPlaying(rt::Sound_Find("snd_level_up")));
  EXPECT_EQ(BoxText().find(Lang_GetString("battle.result.lv_up")), std::string::npos);
}

// The boss answers a flight from (420, 155) with template 5 when its layer gives a reply.
struct FleeReplyCase {
  const char* name;
  bool reply;
};

class BattleFleeReplyTest : public BattleResultTest,
                            public ::testing::WithParamInterface<FleeReplyCase> {
 protected:
  void TearDown() override {
    BattleEnemyPractice_FillBossPort();
    BattleResultTest::TearDown();
  }
};

TEST_P(BattleFleeReplyTest, BossRepliesWhenItHasALine) {
  BossPort port;
  port.instance = [] { return rt::Instance_First(kRecordingEnemyType); };
  if (GetParam().reply) port.flee_reply = [](const rt::Instance&) { return std::string("Bye."); };
  BossPort_Set(port);
  StartRecording();
  Flee();
  ASSERT_EQ(Battle_GetState(), BATTLE_STATE_END);
  const auto* bubble =
      rt::Instance_Cast<battle_dialog_enemy>(rt::Instance_First(OBJ_BATTLE_DIALOG_ENEMY));
  ASSERT_EQ(bubble != nullptr, GetParam().reply);
  if (!bubble) return;
  EXPECT_DOUBLE_EQ(bubble->x, 420);
  EXPECT_DOUBLE_EQ(bubble->y, 155);
  EXPECT_EQ(bubble->template_, 5);
  EXPECT_FALSE(bubble->fast);
  EXPECT_EQ(bubble->text, "Bye.");
}

INSTANTIATE_TEST_SUITE_P(Replies, BattleFleeReplyTest,
                         ::testing::Values(FleeReplyCase{"WithReply", true},
                                           FleeReplyCase{"WithoutReply", false}),
                         [](const auto& info) { return std::string(info.param.name); });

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
