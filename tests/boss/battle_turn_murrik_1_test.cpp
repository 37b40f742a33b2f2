// The boss's turn object: what each preparation sets up, the turns without an attack, the
// ends of the attacks, the soul replaced mid-jump, the ceiling bump, a repeated attack, and the
// ending in both variants.

#include "boss/battle_turn_murrik_1.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle_platform.h"
#include "battle/battle_soul_motion.h"
#include "battle/battle_turn_info.h"
#include "boss/battle_bullet_kalvo.h"
#include "boss/battle_obj_warn_tetris.h"
#include "boss/boss_variant.h"
#include "boss/bullet_bone.h"
#include "core/input.h"
#include "core/room_ids.h"
#include "tests/boss/attack_fixture.h"

namespace hm::testing {
namespace {

struct PreparationCase {
  const char* name;
  int step;
  double up, down, left, right;  // the board when the turn starts
  int soul;
  double boss_y;
};

class PreparationTest : public AttackTest, public ::testing::WithParamInterface<PreparationCase> {};

// The board has finished its tweens (and, for the middle board, gone low after ten frames)
// when the turn starts; the soul kind is chosen, or left as the battle's red soul.
TEST_P(PreparationTest, ShapesTheBoardAndChoosesTheSoul) {
  const PreparationCase& c = GetParam();
  PrepareStep(c.step);
  EXPECT_EQ(Battle_GetTurnInfo(TURN_INFO_TIME, 0), -1);
  RunTo(1);
  ASSERT_EQ(Battle_GetState(), BATTLE_STATE_TURN);
  const battle_board& board = *Battle_GetBoard();
  EXPECT_EQ(board.up, c.up);
  EXPECT_EQ(board.down, c.down);
  EXPECT_EQ(board.left, c.left);
  EXPECT_EQ(board.right, c.right);
  EXPECT_EQ(Battle_GetSoul()->type(), c.soul);
  EXPECT_EQ(Boss().y, c.boss_y);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, PreparationTest,
    ::testing::Values(
        PreparationCase{"talk_5_square", 5, 65, 65, 65, 65, OBJ_BATTLE_SOUL_RED, 60},
        PreparationCase{"a19_wide_blue", 19, 65, 65, 180, 180, OBJ_BATTLE_SOUL_BLUE, 60},
        PreparationCase{"a23_wide_red", 23, 65, 65, 180, 180, OBJ_BATTLE_SOUL_RED, 60},
        PreparationCase{"a29_square_soul_unchanged", 29, 65, 65, 65, 65, OBJ_BATTLE_SOUL_RED, 60},
        PreparationCase{"a33_low_blue_raised", 33, 50, 65, 150, 150, OBJ_BATTLE_SOUL_BLUE, 75},
        PreparationCase{"a35_low_red_raised", 35, 50, 65, 150, 150, OBJ_BATTLE_SOUL_RED, 75},
        PreparationCase{"a36_middle_soul_unchanged", 36, 65, 65, 150, 150, OBJ_BATTLE_SOUL_RED, 60},
        PreparationCase{"a37_low_blue_raised", 37, 50, 65, 150, 150, OBJ_BATTLE_SOUL_BLUE, 75},
        PreparationCase{"ending_square_red", 38, 65, 65, 65, 65, OBJ_BATTLE_SOUL_RED, 60}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VanillaAttackTest, RaisesTheVanillaBossLessForAttack35) {
  PrepareStep(35);
  EXPECT_EQ(Boss().y, 70);
  PrepareStep(33);
  EXPECT_EQ(Boss().y, 75);
}

// The newer boss's phase-two parts go up with him; the vanilla parts are never moved.
TEST_F(AttackTest, RaisesThePhaseTwoPartsWithTheBoss) {
  PrepareStep(19);
  Step();  // the boss builds his body
  const BossVariant& v = BossVariant_Newer();
  ASSERT_TRUE(rt::Instance_Exists(v.torso_type));
  PrepareStep(37);
  for (int type : {v.torso_type, v.head_type, v.legs_type}) {
    EXPECT_EQ(rt::Instance_First(type)->y, 75) << rt::ObjectType_GetName(type);
  }
}

// Steps 0 to 17 are five-frame turns; the turn ends in the step after t = 5 and the battle
// goes on to the board's return. Step 18 starts the second phase at t = 5.
TEST_F(AttackTest, TalkingTurnsLastFiveFrames) {
  PrepareStep(7);
  RunTo(5);
  EXPECT_TRUE(Turn()->_end);
  EXPECT_EQ(Battle_GetState(), BATTLE_STATE_TURN);
  Step();
  EXPECT_EQ(Turn(), nullptr);
  EXPECT_EQ(Battle_GetState(), BATTLE_STATE_BOARD_RESET);
}

TEST_F(AttackTest, StepEighteenStartsThePhaseTwoAtFrameFive) {
  PrepareStep(18);
  RunTo(4);
  EXPECT_FALSE(Boss().phase_2);
  Step();
  EXPECT_TRUE(Boss().phase_2);
  EXPECT_TRUE(Turn()->_end);
}

TEST_F(AttackTest, NoPosesDuringTheTurnAndNoneLeftAfterAPhaseOneTurn) {
  PrepareStep(5);
  Boss().murrikpose = 3;
  Step();  // still preparing: the pose stays
  EXPECT_EQ(Boss().murrikpose, 3);
  RunTo(2);
  EXPECT_EQ(Boss().murrikpose, 0);
  Boss().murrikpose = 4;  // written after the last started step: the turn end resets it
  RunTo(6);
  EXPECT_EQ(Boss().murrikpose, 0);
}

struct EndCase {
  const char* name;
  int step;
  int end;
};

class AttackEndTest : public AttackTest, public ::testing::WithParamInterface<EndCase> {};

// Each attack runs to its last frame and ends the turn in the next step, which removes every
// bullet.
TEST_P(AttackEndTest, EndsInTheStepAfterItsLastFrame) {
  const EndCase& c = GetParam();
  PrepareStep(c.step);
  RunTo(c.end - 1);
  ASSERT_NE(Turn(), nullptr);
  EXPECT_FALSE(Turn()->_end);
  Step();
  EXPECT_TRUE(Turn()->_end);
  Step();
  EXPECT_EQ(Turn(), nullptr);
  EXPECT_EQ(Battle_GetState(), BATTLE_STATE_BOARD_RESET);
  EXPECT_EQ(rt::Instance_Count(bullet_bone::kType), 0);
}

INSTANTIATE_TEST_SUITE_P(Attacks, AttackEndTest,
                         ::testing::Values(EndCase{"a19", 19, 300}, EndCase{"a21", 21, 320},
                                           EndCase{"a22", 22, 800}, EndCase{"a23", 23, 550},
                                           EndCase{"a26", 26, 600}, EndCase{"a27", 27, 1000},
                                           EndCase{"a30", 30, 800}, EndCase{"a31", 31, 400},
                                           EndCase{"a34", 34, 450}, EndCase{"a36", 36, 600}),
                         [](const auto& info) { return std::string(info.param.name); });

// The skull made at t = 1000 and the block warning made at t = 800 are removed again by the
// clean-up of the same step.
TEST_F(AttackTest, SkullsMadeInTheLastFrameAreRemovedWithTheRest) {
  PrepareStep(27);
  RunTo(999);
  EXPECT_GT(rt::Instance_Count(battle_platform::kType), 0);
  Step();
  EXPECT_EQ(rt::Instance_Count(battle_bullet_kalvo::kType), 0);
  EXPECT_EQ(rt::Instance_Count(battle_platform::kType), 0);
}

TEST_F(AttackTest, BlocksAndWarningsAreRemovedAtTheEndOfTheFallingBlocks) {
  PrepareStep(29);
  RunTo(700);
  EXPECT_GT(rt::Instance_Count(OBJ_BATTLE_PLATFORM_TETRIS_FALLEN), 0);
  RunTo(800);
  EXPECT_EQ(rt::Instance_Count(battle_obj_warn_tetris::kType), 0);
  EXPECT_EQ(rt::Instance_Count(OBJ_BATTLE_PLATFORM_TETRIS_FALLEN), 0);
}

// Attacks 22, 28, 29 and 30 put a fresh blue soul in place of the soul at their listed frames,
// which ends a jump in progress.
TEST_F(AttackTest, AFreshBlueSoulCancelsAJump) {
  PrepareStep(22);
  RunTo(28);  // standing on the floor
  Input_SetStateOverride(INPUT_UP, INPUT_STATE_HELD);
  RunTo(33);
  const auto* jumping = rt::Instance_Cast<battle_soul_blue>(Battle_GetSoul());
  ASSERT_NE(jumping, nullptr);
  ASSERT_LT(jumping->move, 0);  // rising
  const int id = jumping->id();
  const double x = jumping->x, y = jumping->y;
  RunTo(34);
  const auto* fresh = rt::Instance_Cast<battle_soul_blue>(Battle_GetSoul());
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh->id(), id);
  EXPECT_EQ(fresh->x, x);
  EXPECT_EQ(fresh->y, y);
  EXPECT_EQ(fresh->move, 0);
  RunTo(42);  // the button still held: the fresh soul falls
  Input_RemoveStateOverride(INPUT_UP);
  EXPECT_EQ(Battle_GetSoul(), fresh);
  EXPECT_GT(fresh->y, y);
}

// Attack 34: a blue soul whose top touches the lowered ceiling raises it (and the boss) again;
// it is lowered again at t = 200 and t = 405.
TEST_F(AttackTest, TheCeilingBumpRaisesTheCeilingUntilItIsLoweredAgain) {
  PrepareStep(34);
  RunTo(100);
  ASSERT_EQ(Battle_GetBoard()->up, 50);
  ASSERT_EQ(Boss().y, 75);
  battle_soul& soul = *Battle_GetSoul();
  soul.y = 320 - 50 - 2 + Soul_Height(soul) / 2;  // its top two pixels into the ceiling's frame
  Step();
  EXPECT_EQ(Boss().y, 60);
  RunTo(115);
  EXPECT_EQ(Battle_GetBoard()->up, 65);
  RunTo(210);
  EXPECT_EQ(Battle_GetBoard()->up, 50);
}

// ACT, ITEM or MERCY leave the story where it was: the next turn runs the same attack again
// from t = 0, with new random choices.
TEST_F(AttackTest, ARepeatedAttackStartsAgainWithNewChoices) {
  auto gates = [] {
    PrepareStep(35);
    EXPECT_EQ(Turn()->timer, 0);
    RunTo(500);
    std::vector<double> lengths;
    for (rt::Instance* bone : rt::Instances(bullet_bone::kType)) {
      lengths.push_back(static_cast<bullet_bone*>(bone)->length);
    }
    RunTo(601);  // the turn ends and takes its bones
    EXPECT_EQ(rt::Instance_Count(bullet_bone::kType), 0);
    return lengths;
  };
  const std::vector<double> first = gates();
  const std::vector<double> second = gates();
  ASSERT_EQ(first.size(), 20u);
  ASSERT_EQ(second.size(), 20u);
  EXPECT_NE(first, second);
}

// The ending: the boss walks off one pixel a frame; the turn never ends, and after 400 frames
// the newer variant goes back to the logo screen.
TEST_F(AttackTest, TheEndingWalksOffAndReturnsToTheLogo) {
  PrepareStep(37);
  Step();  // the phase-two body is there
  PrepareStep(38);
  const BossVariant& v = BossVariant_Newer();
  EXPECT_FALSE(rt::Instance_Exists(v.torso_type));
  EXPECT_TRUE(Boss()._sweating);
  EXPECT_EQ(Boss().sprite_index, BossVariant_BodySprite(v, 0));
  RunTo(1);
  const double x = Boss().x;
  RunTo(399);
  EXPECT_EQ(Boss().x, x - 398);
  EXPECT_EQ(Battle_GetState(), BATTLE_STATE_TURN);
  EXPECT_FALSE(Turn()->_end);
  EXPECT_EQ(Battle_GetTurnInfo(TURN_INFO_TIME, 0), -1);
  EXPECT_EQ(rt::Room_Current(), ROOM_BATTLE);
  Step();
  EXPECT_EQ(rt::Room_Current(), ROOM_LOGO);
}

// The sweat drop, there since long before the ending's turn was made, stands where the boss
// stands in every frame of his walk, though the turn moves him after the drop's own step.
TEST_F(AttackTest, TheSweatDropKeepsUpWithTheWalkOff) {
  Boss()._sweating = true;
  Step();
  const rt::Instance* drop = rt::Instance_First(BossVariant_Newer().sweat_type);
  ASSERT_NE(drop, nullptr);
  PrepareStep(38);
  for (int t : {1, 2, 3, 100}) {
    RunTo(t);
    SCOPED_TRACE(t);
    ASSERT_EQ(rt::Instance_First(BossVariant_Newer().sweat_type), drop);
    EXPECT_EQ(drop->x, Boss().x);
    EXPECT_EQ(drop->y, Boss().y);
  }
}

// The vanilla ending starts the whole game again instead.
TEST_F(VanillaAttackTest, TheVanillaEndingRestartsTheGame) {
  PrepareStep(38);
  RunTo(399);
  EXPECT_EQ(rt::Room_Current(), ROOM_BATTLE);
  const int world_id = World()->id();
  Step();
  EXPECT_NE(World()->id(), world_id);  // a new start made a new world
  EXPECT_FALSE(global::vanilla);       // back to its launch default
  for (int i = 0; i < 10 && rt::Room_Current() != ROOM_LOGO; ++i) rt::Game_Frame();
  EXPECT_EQ(rt::Room_Current(), ROOM_LOGO);
}

// The story log sees every step the boss's turns meet, each change once.
TEST_F(AttackTest, TheStoryLogNotesEachStepOnceAndThePhaseTwo) {
  for (int step : {17, 17, 18, 19}) {
    PrepareStep(step);
    RunTo(6);
  }
  EXPECT_EQ(BossStoryLog_Steps(), (std::vector<int>{0, 17, 18, 19}));
  EXPECT_EQ(BossStoryLog_PhaseTwoStep(), 18);
}

}  // namespace
}  // namespace hm::testing
