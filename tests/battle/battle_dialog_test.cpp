// The controller's narration text boxes: where they sit, what they type, and their removal.

#include <gtest/gtest.h>

#include <string>

#include "battle/battle_board.h"
#include "tests/battle/controller_fixture.h"

namespace hm::testing {
namespace {

// Every box's text starts with this, in this exact order; a choice box then adds {instant true}
// before the caller's words.
constexpr const char* kPrefix = "{scale 2}{voice 1}{speed 2}{shadow true}{gui false}{depth -700}";

// One row per mix of the two flags. Right column adds 256 to x and choice adds 40, so both
// together give 60 + 256 + 40 = 356.
struct BoxCase {
  const char* name;
  bool choice;
  bool column;
  double x;
  const char* typed_prefix;
};

class BattleDialogBoxTest : public ControllerTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(BattleDialogBoxTest, PlacedByTheBoardAndPrefixed) {
  const BoxCase& c = GetParam();
  StartRecording();
  const text_typer* box = Battle_SetDialog("* Hello.", c.choice, c.column);
  ASSERT_NE(box, nullptr);
  // The returned box must also be the one stored for its column, since later lookups go through
  // Battle_GetDialog.
  EXPECT_EQ(box, Battle_GetDialog(c.column));
  EXPECT_DOUBLE_EQ(box->x, c.x);
  EXPECT_DOUBLE_EQ(box->y, 270);
  EXPECT_EQ(box->text, std::string(kPrefix) + c.typed_prefix + "* Hello.");
}

INSTANTIATE_TEST_SUITE_P(Boxes, BattleDialogBoxTest,
                         ::testing::Values(BoxCase{"Plain", false, false, 60, ""},
                                           BoxCase{"Choice", true, false, 100, "{instant true}"},
                                           BoxCase{"RightColumn", false, true, 316, ""},
                                           BoxCase{"RightChoice", true, true, 356,
                                                   "{instant true}"}),
                         [](const auto& info) { return std::string(info.param.name); });

class BattleDialogTest : public ControllerTest {};

TEST_F(BattleDialogTest, EmptyTextRemovesOnlyItsColumn) {
  StartRecording();
  // The id is kept instead of the pointer because this box is destroyed further down, and
  // Instance_Exists can still be asked about an id.
  const int left = Battle_SetDialog("* Left.")->id();
  Battle_SetDialog("* Right.", false, true);
  EXPECT_EQ(Battle_SetDialog("", false, true), nullptr);
  EXPECT_EQ(Battle_GetDialog(true), nullptr);
  ASSERT_NE(Battle_GetDialog(false), nullptr);
  EXPECT_EQ(Battle_GetDialog(false)->id(), left);
  // A new text replaces the old box.
  Battle_SetDialog("* Again.");
  EXPECT_FALSE(rt::Instance_Exists(left));
}

TEST_F(BattleDialogTest, BoxFollowsTheBoardShapeAtCreation) {
  StartRecording();
  // The board is reshaped before the box is made, because Battle_SetDialog takes the place from
  // these fields.
  battle_board& board = *Battle_GetBoard();
  board.x = 300;
  board.left = 100;
  board.y = 250;
  board.up = 40;
  const text_typer* box = Battle_SetDialog("* Moved.");
  // Board left edge 300 - 100 = 200, then -5 and +28 give 223; the top works alike, 250 - 40 - 5 +
  // 20 = 225. The plain box's 60 and 270 follow from edges at 37 and 255.
  EXPECT_DOUBLE_EQ(box->x, 300 - 100 - 5 + 28);
  EXPECT_DOUBLE_EQ(box->y, 250 - 40 - 5 + 20);
}

TEST_F(BattleDialogTest, AutoEndFlags) {
  StartRecording();
  EXPECT_TRUE(Battle_IsDialogAutoEnd());
  EXPECT_TRUE(Battle_IsTurnPreparationAutoEnd());
  Battle_SetDialogAutoEnd(false);
  Battle_SetTurnPreparationAutoEnd(false);
  EXPECT_FALSE(Battle_IsDialogAutoEnd());
  EXPECT_FALSE(Battle_IsTurnPreparationAutoEnd());
  // Without the preparation's auto end the board standing still does not start the turn.
  Battle_SetState(BATTLE_STATE_TURN_PREPARATION);
  // Several frames, so that a start delayed by a step or two would still be caught.
  Frames(5);
  EXPECT_EQ(Battle_GetState(), BATTLE_STATE_TURN_PREPARATION);
}

}  // namespace
}  // namespace hm::testing
