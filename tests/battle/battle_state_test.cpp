// The controller's state cycle driven frame by frame: the events at each transition, the
// turn timer, the phase endings' refusals, the turn-info table and the board's moves.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "battle/battle_board.h"
#include "battle/battle_soul.h"
#include "core/anim.h"
#include "player/player.h"
#include "runtime/base/debug.h"
#include "tests/battle/controller_fixture.h"
#include "text/dialog.h"

namespace hm::testing {
namespace {

using Events = std::vector<std::string>;

class BattleStateTest : public ControllerTest {};

// The log holds one entry per call, E for an enemy event and T for a turn event, followed by the
// event's number. All three entries come from the start itself, before the test runs a frame of
// its own.
TEST_F(BattleStateTest, RoomStartFillsTheSlotsThenOpensTheMenu) {
  StartBattle(kRecordingEnemyType);
  EXPECT_EQ(Recording::log, (Events{"E0", "E1", "E2"}));
  EXPECT_EQ(Battle_GetState(), BATTLE_STATE_MENU);
  EXPECT_EQ(Battle_GetNextState(), BATTLE_STATE_DIALOG);
  EXPECT_EQ(Battle_GetMenu(), BATTLE_MENU_BUTTON);
  EXPECT_TRUE(rt::Debug_CapturedContains("Battle initialized. Encounter ID 0."));
  // The screen objects of the room.
  for (int type : {OBJ_BATTLE_FADER, OBJ_BATTLE_BOARD, OBJ_BATTLE_UI, OBJ_BATTLE_SOUL_RED}) {
    EXPECT_EQ(rt::Instance_Count(type), 1) << rt::ObjectType_GetName(type);
  }
  EXPECT_EQ(rt::Instance_Count(OBJ_BATTLE_BUTTON), 4);
}

// The hook has to be in place before StartBattle, since the event fires inside it. E2 is missing
// from the log because the menu is never opened; the preparation's E8 and T0 come instead.
TEST_F(BattleStateTest, BattleStartEventMayRedirectTheFirstState) {
  Recording::enemy_hook = [](battle_enemy&, int event) {
    if (event == ENEMY_EVENT_BATTLE_START) Battle_SetNextState(BATTLE_STATE_TURN_PREPARATION);
  };
  StartBattle(kRecordingEnemyType);
  EXPECT_EQ(Recording::log, (Events{"E0", "E1", "E8", "T0"}));
  EXPECT_EQ(Battle_GetState(), BATTLE_STATE_TURN_PREPARATION);
}

// One round through every state, driven by the buttons: ACT, its target, its entry. With an
// empty dialog queue, no bubble and a board that keeps its shape, the rest of the cycle runs
// in the frame of the last confirm, each state's block running right after its entry.
struct CycleStep {
  const char* name;
  // Inputs pressed together for a single frame; `events` lists what that one frame must log.
  std::vector<int> pressed;
  Events events;
  int state_after;
};

// The turn gets no time here, so it ends in its first step and the last confirm can run from E5 to
// the next menu's E2 in one frame.
TEST_F(BattleStateTest, OneRoundCallsEveryEventInOrder) {
  const std::vector<CycleStep> steps = {
      {"right to ACT", {INPUT_RIGHT}, {"E4"}, BATTLE_STATE_MENU},
      {"confirm ACT", {INPUT_CONFIRM}, {"E3"}, BATTLE_STATE_MENU},
      {"confirm target", {INPUT_CONFIRM}, {"E3"}, BATTLE_STATE_MENU},
      {"confirm entry",
       {INPUT_CONFIRM},
       {"E5", "E6", "E7", "E8", "T0", "E9", "T1", "E10", "T2", "E11", "T3", "E12", "E13", "E2"},
       BATTLE_STATE_MENU},
  };
  StartRecording();
  for (const CycleStep& step : steps) {
    SCOPED_TRACE(step.name);
    // Each step is compared with its own events only, so the earlier ones must go first.
    Recording::log.clear();
    for (int input : step.pressed) Input_SetStateOverride(input, INPUT_STATE_PRESSED);
    rt::Game_Frame();
    // A press left in place would be seen again by the next step and act twice.
    for (int input : step.pressed) Input_RemoveStateOverride(input);
    EXPECT_EQ(Recording::log, step.events);
    EXPECT_EQ(Battle_GetState(), step.state_after);
  }
  EXPECT_EQ(Battle_GetTurnNumber(), 1);
  EXPECT_EQ(rt::Instance_Count(OBJ_BATTLE_TURN), 0);           // turn event 3 destroyed it
  EXPECT_EQ(Battle_GetMenuChoiceButton(), BATTLE_BUTTON_ACT);  // kept for the next round
}

// No frame runs between the state change and the checks: Battle_SetState itself calls the entry
// events, creates the turn and takes over the time the turn wrote.
TEST_F(BattleStateTest, TurnCreatedInPreparationEventReceivesEventZeroAndItsKeysApply) {
  Recording::turn_info = {{TURN_INFO_TIME, 7}};
  StartRecording();
  Battle_SetState(BATTLE_STATE_TURN_PREPARATION);
  EXPECT_EQ(Recording::log, (Events{"E8", "T0"}));
  EXPECT_EQ(Battle_GetTurnTime(), 7);
}

struct TurnTimeCase {
  const char* name;
  bool set;  // whether the turn writes key 0 at all
  double time;
  // Counted from the entry into the preparation. A turn ends in the step that finds its time at 0,
  // not in the one that brings it there: 480 is 479 after the first frame and 0 after frame 480,
  // so the turn ends in frame 481.
  int frames_to_end;  // -1: never ends by time
};

class BattleTurnTimeTest : public ControllerTest,
                           public ::testing::WithParamInterface<TurnTimeCase> {};

// The preparation ends in its first frame (nothing moves, no bubble), so that frame is also the
// turn's first step.
TEST_P(BattleTurnTimeTest, TurnEndsAfterItsTime) {
  // Set before the preparation starts, because the turn hands its keys over during that entry.
  if (GetParam().set) Recording::turn_info = {{TURN_INFO_TIME, GetParam().time}};
  StartRecording();
  Battle_SetState(BATTLE_STATE_TURN_PREPARATION);
  // 2000 frames stand for "never", far beyond the longest timed case of 481.
  const int limit = GetParam().frames_to_end < 0 ? 2000 : GetParam().frames_to_end;
  // Runs every frame but the last, in which the turn may not end yet; with a limit of 1 the loop
  // is skipped. The turn number is watched rather than the state, because a finished turn can pass
  // through the reset and be back in the menu within the same frame.
  for (int frame = 1; frame < limit; ++frame) {
    rt::Game_Frame();
    ASSERT_EQ(Battle_GetTurnNumber(), 0) << "ended early, frame " << frame;
  }
  rt::Game_Frame();
  if (GetParam().frames_to_end < 0) {
    EXPECT_EQ(Battle_GetState(), BATTLE_STATE_TURN);
    // A time of -1 is not counted down, so it still reads -1 after all those frames.
    EXPECT_EQ(Battle_GetTurnTime(), -1);
  } else {
    EXPECT_EQ(Battle_GetTurnNumber(), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Times, BattleTurnTimeTest,
                         ::testing::Values(TurnTimeCase{"Unset", false, 0, 1},
                                           TurnTimeCase{"Zero", true, 0, 1},
                                           TurnTimeCase{"Frames480", true, 480, 481},
                                           TurnTimeCase{"NoLimit", true, -1, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The time of 480 keeps the turn open, so the frame stops in the turn state and the log ends at
// T2. With no time the cycle would run on to the menu.
TEST_F(BattleStateTest, PreparationEnteredFromTheDialogBlockEndsInTheSameFrame) {
  Recording::turn_info = {{TURN_INFO_TIME, 480}};
  StartRecording();
  Battle_EndMenu();
  ASSERT_EQ(Battle_GetState(), BATTLE_STATE_DIALOG);
  // Emptied after the menu has ended, so the list below starts with the events of the frame
  // itself.
  Recording::log.clear();
  rt::Game_Frame();
  EXPECT_EQ(Recording::log, (Events{"E7", "E8", "T0", "E9", "T1", "E10", "T2"}));
  EXPECT_EQ(Battle_GetState(), BATTLE_STATE_TURN);
  EXPECT_EQ(Battle_GetTurnTime(), 479);  // decremented once in that frame
}

// A refusal must change nothing: the queued line shows that the dialog was not cleared, and the
// turn number, the state and the empty log show that no phase was ended halfway.
TEST_F(BattleStateTest, PhaseEndingsRefuseOutsideTheirState) {
  StartRecording();
  Dialog_Add("* Still queued.");
  EXPECT_FALSE(Battle_EndDialog());
  EXPECT_FALSE(Battle_EndTurnPreparation());
  EXPECT_FALSE(Battle_EndTurn());
  EXPECT_FALSE(Dialog_IsEmpty());
  EXPECT_EQ(Battle_GetState(), BATTLE_STATE_MENU);
  EXPECT_EQ(Battle_GetTurnNumber(), 0);
  EXPECT_TRUE(Recording::log.empty());
}

// Lines come out in the order they were added, each in a box of its own, and the state lasts until
// the last one is confirmed. They are queued before the menu ends, since an empty queue would end
// the dialog state at once.
TEST_F(BattleStateTest, DialogStateShowsQueuedLinesOneByOne) {
  StartRecording();
  Dialog_Add("* One.");
  Dialog_Add("* Two.");
  Battle_EndMenu();
  rt::Game_Frame();
  EXPECT_NE(BoxText().find("* One.{pause}{end}"), std::string::npos);
  // The typer waits at its pause; confirm lets it end and remove its box, and the next line
  // follows.
  Frames(30);
  Frame({INPUT_CONFIRM});
  // The change of boxes may take a few frames, so up to five are allowed before the check.
  for (int i = 0; i < 5 && BoxText().find("* Two.") == std::string::npos; ++i) Frame();
  EXPECT_NE(BoxText().find("* Two.{pause}{end}"), std::string::npos);
  EXPECT_EQ(Battle_GetState(), BATTLE_STATE_DIALOG);
  Frames(30);
  Frame({INPUT_CONFIRM});
  Frames(5);
  // Only leaving the dialog is checked, because the untimed turn may already have carried the
  // cycle further.
  EXPECT_NE(Battle_GetState(), BATTLE_STATE_DIALOG);
  EXPECT_TRUE(Dialog_IsEmpty());
}

TEST_F(BattleStateTest, DialogStateWaitsWithoutAutoEnd) {
  StartRecording();
  // Switched off before the menu ends; otherwise the empty queue would end the dialog in its first
  // frame. Ending it by hand then enters the preparation without another frame.
  Battle_SetDialogAutoEnd(false);
  Battle_EndMenu();  // closes the menu and its narration box
  Frames(10);
  EXPECT_EQ(Battle_GetState(), BATTLE_STATE_DIALOG);
  EXPECT_TRUE(Battle_EndDialog());
  EXPECT_EQ(Battle_GetState(), BATTLE_STATE_TURN_PREPARATION);
}

// The second turn writes no key, yet its board narrows to 120 as well, because the first turn's
// value is still in the table. Between the turns the board reset brings the left side back to its
// default.
TEST_F(BattleStateTest, TurnInfoKeysStayForLaterTurns) {
  int turns = 0;
  Recording::turn_hook = [&](int event) {
    if (event != TURN_EVENT_PREPARATION_START) return;
    // Only the first turn narrows the board; both end at once.
    if (++turns == 1) Battle_SetTurnInfo(TURN_INFO_BOARD_LEFT, 120);
  };
  StartRecording();
  for (int turn = 1; turn <= 2; ++turn) {
    SCOPED_TRACE(turn);
    Battle_SetState(BATTLE_STATE_TURN_PREPARATION);
    // The limit of 60 turns a phase that does not end into a failed check instead of an endless
    // loop.
    for (int i = 0; i < 60 && Battle_GetState() == BATTLE_STATE_TURN_PREPARATION; ++i) Frame();
    EXPECT_DOUBLE_EQ(Battle_GetBoard()->left, 120);
    for (int i = 0; i < 60 && Battle_GetState() != BATTLE_STATE_MENU; ++i) Frame();
    EXPECT_DOUBLE_EQ(Battle_GetBoard()->left, kBoardDefaultLeft);
  }
  EXPECT_EQ(turns, 2);
  EXPECT_EQ(Battle_GetTurnInfo(TURN_INFO_BOARD_LEFT), 120);
  // A key that was not written gives the fallback passed as the second argument.
  EXPECT_EQ(Battle_GetTurnInfo(TURN_INFO_BOARD_RIGHT, -7), -7);
}

// With all three slots empty the menu still opens first; the missing enemies are noticed only in
// the first step. The result text defines both rewards, though they are 0.
TEST_F(BattleStateTest, EmptyEncounterEndsInVictoryOnTheFirstStep) {
  StartBattle(-1, -1, -1);
  EXPECT_EQ(Battle_GetState(), BATTLE_STATE_MENU);
  Frame();
  EXPECT_EQ(Battle_GetState(), BATTLE_STATE_END);
  EXPECT_EQ(Battle_GetNextState(), BATTLE_STATE_END);
  EXPECT_NE(BoxText().find("{define `EXP` 0}{define `GOLD` 0}"), std::string::npos);
  EXPECT_NE(BoxText().find(Lang_GetString("battle.result.won") + "{pause}{end}"),
            std::string::npos);
}

// The enemy destroys itself inside its own event, in the middle of the step. The check for
// remaining enemies comes at the end, so the same frame already finishes in the end state.
TEST_F(BattleStateTest, LosingTheLastEnemyEndsTheBattleAtTheEndOfThatStep) {
  Recording::enemy_hook = [](battle_enemy& enemy, int event) {
    if (event == ENEMY_EVENT_TURN_START) rt::Instance_Destroy(&enemy);
  };
  StartRecording();
  Battle_SetState(BATTLE_STATE_TURN_PREPARATION);
  Frame();
  EXPECT_EQ(Battle_GetState(), BATTLE_STATE_END);
  // In the end state the victory is not started again.
  Battle_SetDialog("");
  Frame();
  // A victory started again would open a new result box, so finding none after the frame shows
  // that it ran once.
  EXPECT_EQ(Battle_GetDialog(), nullptr);
}

// The offsets count from the board's place on entry, not from its target: x is the default plus
// 10, where the target would give 110. It is read before a frame runs, while the board still
// stands at its default.
TEST_F(BattleStateTest, SoulStartsRelativeToTheBoardBeforeItMoves) {
  Recording::turn_info = {
      {TURN_INFO_SOUL_X, 10}, {TURN_INFO_SOUL_Y, -20}, {TURN_INFO_BOARD_X, 100}};
  StartRecording();
  Battle_SetState(BATTLE_STATE_TURN_PREPARATION);
  EXPECT_DOUBLE_EQ(Battle_GetSoul()->x, kBoardDefaultX + 10);
  EXPECT_DOUBLE_EQ(Battle_GetSoul()->y, kBoardDefaultY - 20);
}

// Entering the preparation (keys 1-16) or the board reset (keys 17-32) tweens each board field
// to its target; in mode 0 every field takes round(|change / speed|) frames of its own.
struct BoardMoveCase {
  const char* name;
  int state;
  std::map<int, double> keys;
  // The board field's name, also used to read it in BoardField.
  const char* field;
  double target;
  // The first frame in which the field is on its target, so arriving early fails as much as
  // arriving late.
  int frames;
};

class BattleBoardMoveTest : public ControllerTest,
                            public ::testing::WithParamInterface<BoardMoveCase> {};

// Reading by name lets one test body serve positions and sides alike. A board must exist.
double BoardField(const char* field) {
  double value = 0;
  rt::Instance_GetField(*Battle_GetBoard(), field, &value);
  return value;
}

TEST_P(BattleBoardMoveTest, FieldReachesItsTargetAfterItsFrames) {
  const BoardMoveCase& c = GetParam();
  // Without a turn object nothing else writes keys, so the table holds just the case's own.
  Recording::create_turn = false;
  StartRecording();
  // Keeps the turn from ending, which would start the board reset and move the board away again.
  Battle_SetTurnInfo(TURN_INFO_TIME, -1);
  for (const auto& [key, value] : c.keys) Battle_SetTurnInfo(key, value);
  Battle_SetState(c.state);
  // Stays -1 when the target is not met within 100 frames, which then fails the comparison.
  int reached = -1;
  for (int frame = 1; frame <= 100 && reached < 0; ++frame) {
    rt::Game_Frame();
    if (std::abs(BoardField(c.field) - c.target) < 1e-9) reached = frame;
  }
  EXPECT_EQ(reached, c.frames);
}

// The up side goes from 65 to 20, a change of 45 that takes 9 frames at speed 5; on the way
// through the reset, down goes from 65 to 100, 35 at speed 7, in 5 frames. In mode 1 the duration
// alone counts: y takes 12 frames for its 20 pixels, whatever the speed.
INSTANTIATE_TEST_SUITE_P(
    Moves, BattleBoardMoveTest,
    ::testing::Values(
        BoardMoveCase{"PreparationXDefaultSpeed",
                      BATTLE_STATE_TURN_PREPARATION,
                      {{TURN_INFO_BOARD_X, 300}},
                      "x",
                      300,
                      2},
        BoardMoveCase{"PreparationUpOwnSpeed",
                      BATTLE_STATE_TURN_PREPARATION,
                      {{TURN_INFO_BOARD_UP, 20}, {TURN_INFO_SIZE_SPEED, 5}},
                      "up",
                      20,
                      9},
        BoardMoveCase{"PreparationLeftRounded",
                      BATTLE_STATE_TURN_PREPARATION,
                      {{TURN_INFO_BOARD_LEFT, 100}, {TURN_INFO_SIZE_SPEED, 5}},
                      "left",
                      100,
                      37},
        BoardMoveCase{
            "PreparationDurationMode",
            BATTLE_STATE_TURN_PREPARATION,
            {{TURN_INFO_BOARD_Y, 300}, {TURN_INFO_MOVE_MODE, 1}, {TURN_INFO_MOVE_DURATION, 12}},
            "y",
            300,
            12},
        BoardMoveCase{"ResetX",
                      BATTLE_STATE_BOARD_RESET,
                      {{TURN_INFO_RETURN_BOARD_X, 340}, {TURN_INFO_RETURN_MOVE_SPEED, 4}},
                      "x",
                      340,
                      5},
        BoardMoveCase{"ResetDown",
                      BATTLE_STATE_BOARD_RESET,
                      {{TURN_INFO_RETURN_BOARD_DOWN, 100}, {TURN_INFO_RETURN_SIZE_SPEED, 7}},
                      "down",
                      100,
                      5}),
    [](const auto& info) { return std::string(info.param.name); });

// No side gets a new target, so in mode 0 the change of 0 would take no frames. In mode 1 the 12
// frames are waited out all the same: the preparation still runs after 11 and is over after 13.
// The time of -1 keeps the turn state in place for the last check.
TEST_F(BattleStateTest, DurationModeHoldsTheBoardEvenWithoutChange) {
  Recording::turn_info = {
      {TURN_INFO_TIME, -1}, {TURN_INFO_SIZE_MODE, 1}, {TURN_INFO_SIZE_DURATION, 12}};
  StartRecording();
  Battle_SetState(BATTLE_STATE_TURN_PREPARATION);
  Frames(11);
  EXPECT_EQ(Battle_GetState(), BATTLE_STATE_TURN_PREPARATION);
  Frames(2);
  EXPECT_EQ(Battle_GetState(), BATTLE_STATE_TURN);
}

// The bonus is added to the total rather than to the player's own value, so leaving the battle
// room brings the total back to `base` without any undoing. Outside a battle the setter returns
// false.
TEST_F(BattleStateTest, TemporaryBonusesCountOnlyWhileTheBattleRuns) {
  StartRecording();
  const double base = Player_GetAtkTotal();
  EXPECT_TRUE(Battle_SetPlayerTempAtk(5));
  EXPECT_TRUE(Battle_SetPlayerTempInv(-40));
  EXPECT_DOUBLE_EQ(Player_GetAtkTotal(), base + 5);
  EXPECT_DOUBLE_EQ(Battle_GetPlayerTempInv(), -40);
  EXPECT_TRUE(Player_IsInBattle());
  rt::Room_Goto(ROOM_LOGO);
  Frame();
  EXPECT_FALSE(Player_IsInBattle());
  EXPECT_DOUBLE_EQ(Player_GetAtkTotal(), base);
  EXPECT_FALSE(Battle_SetPlayerTempAtk(1));
}

}  // namespace
}  // namespace hm::testing
