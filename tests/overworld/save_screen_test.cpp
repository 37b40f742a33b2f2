// The save screen opened through the save point in room_area_0: waiting for the point's
// text, the file's summary, saving and its yellow summary, and closing.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/flag.h"
#include "core/room_ids.h"
#include "player/player.h"
#include "runtime/base/debug.h"
#include "runtime/graphics/color.h"
#include "tests/overworld/field_fixture.h"

namespace hm::testing {
namespace {

constexpr int kYellowTop = 0xC3FFFF;  // (255, 255, 195), red in the low byte

// Most tests here go through Open, which needs a save point in the room and no dialog in the way.
// Each opening starts with the cursor on Save, so a single confirm saves at once.
class SaveScreenTest : public FieldTest {
 protected:
  // Talks to the save point; the screen has built itself when this returns.
  static ui_save* Open() {
    Talk(*First<char_save>());
    // The talk only creates the screen, still waiting. In this frame it finds no text to wait for,
    // builds its labels and turns to choosing.
    Frame();
    ui_save* s = SaveScreen();
    // ASSERT_NE cannot be used here, because a fatal gtest assertion needs a function that returns
    // void. On failure the null pointer goes back to the caller.
    EXPECT_NE(s, nullptr);
    if (s) {
      EXPECT_EQ(s->_state, UI_SAVE_STATE_CHOOSING);
    }
    return s;
  }
};

TEST_F(SaveScreenTest, WithoutASaveFileTheSummaryIsEmpty) {
  ui_save* s = Open();
  EXPECT_EQ(Shown(s->_inst_name), "EMPTY");
  EXPECT_EQ(Shown(s->_inst_lv), "LV0");
  EXPECT_EQ(Shown(s->_inst_time), "0:00");
  EXPECT_EQ(Shown(s->_inst_room), Player_GetRoomName(-1));
  EXPECT_EQ(Shown(s->_inst_save), "Save");
  EXPECT_EQ(Shown(s->_inst_return), "Return");
  EXPECT_FALSE(Player()->_moveable_save);
  // The point heals when it is used, before anything is chosen, so HP is already full while the
  // file is still missing.
  EXPECT_EQ(Player_GetHp(), Player_GetHpMax());
}

TEST_F(SaveScreenTest, TheSummaryIsReadFromTheFileAndItsTimeInMinutes) {
  Player_SetName("LIRA");
  Player_SetLv(7);
  // 605 / 60 = 10 with 5 left over, and the rest is padded to two digits: "10:05".
  Flag_Set(FLAG_STATIC, STATIC_TIME, 605);
  ASSERT_TRUE(Player_Save(0));
  // The live name and the summary table in memory are both changed after the save. Only the file
  // still says LIRA, so the screen must have loaded it.
  Player_SetName("OTHER");
  Flag_Set(FLAG_INFO, INFO_NAME, "NOT SAVED");
  ui_save* s = Open();
  EXPECT_EQ(Shown(s->_inst_name), "LIRA");
  EXPECT_EQ(Shown(s->_inst_lv), "LV7");
  EXPECT_EQ(Shown(s->_inst_time), "10:05");
}

// The play time grows to the left: past ten minutes (and hours) it still ends where "0:00"
// ends, inside the panel (its black inside ends at x 526), clear of the level.
TEST_F(SaveScreenTest, LongPlayTimesEndInsideThePanel) {
  // The three counts read 0:00, 10:07 and 999:59 (59999 = 999 * 60 + 59), so the label grows from
  // four characters to six.
  for (double count : {0.0, 607.0, 59999.0}) {
    SCOPED_TRACE(count);
    Player_SetLv(20);
    Flag_Set(FLAG_STATIC, STATIC_TIME, count);
    ASSERT_TRUE(Player_Save(0));
    ui_save* s = Open();
    ASSERT_NE(s, nullptr);
    const text_typer* time = s->_inst_time.get();
    const text_typer* lv = s->_inst_lv.get();
    ASSERT_NE(time, nullptr);
    ASSERT_NE(lv, nullptr);
    // Moving the label alone would leave its letters where the typer first placed them, so the
    // first letter's position is checked as well as the label's.
    const text_single* first = Typer_GetLetter(*time, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_DOUBLE_EQ(time->x + time->width, 516);
    EXPECT_DOUBLE_EQ(first->x, time->x);  // the letters moved with the label
    EXPECT_GT(time->x, lv->x + lv->width);
    // The screen read its file when it was opened. It has to be gone before the next pass, so that
    // Open builds a new one from the next time.
    Frame({INPUT_CANCEL});
    ASSERT_EQ(SaveScreen(), nullptr);
  }
}

TEST_F(SaveScreenTest, SavingWritesSlot0AndShowsTheNewSummaryInYellow) {
  Player_SetName("LIRA");
  // HP well below the maximum makes the healing visible in the file that is read back below.
  Player_SetHp(10);
  ui_save* s = Open();
  Frame({INPUT_CONFIRM});
  EXPECT_EQ(s->_state, UI_SAVE_STATE_SAVED);
  EXPECT_TRUE(std::filesystem::exists(Flag_GetSavePath(FLAG_STATIC)));
  EXPECT_EQ(Flag_GetSaveSlot(), 0);
  EXPECT_EQ(Flag_Get(FLAG_INFO, INFO_NAME), rt::Value(std::string("LIRA")));
  EXPECT_EQ(Flag_GetNumber(FLAG_INFO, INFO_ROOM), ROOM_AREA_0);
  EXPECT_EQ(Shown(s->_inst_name), "LIRA");
  // No level was set in this test, so this is the level a new game starts with.
  EXPECT_EQ(Shown(s->_inst_lv), "LV12");
  EXPECT_EQ(Shown(s->_inst_save), "Filesaved.");
  EXPECT_EQ(s->_inst_return.get(), nullptr);
  for (const FieldLabel* label : {&s->_inst_name, &s->_inst_lv, &s->_inst_time, &s->_inst_save}) {
    EXPECT_EQ(LabelColor(*label), kYellowTop);
  }
  // The save point healed before the save.
  Flag_Clear(FLAG_STATIC);
  // With the table cleared first, the 64 can only come from the file. The 10 set above would show
  // up here if the state were written before the healing.
  ASSERT_TRUE(Flag_Load(FLAG_STATIC));
  EXPECT_EQ(Player_GetHp(), 64);
}

TEST_F(SaveScreenTest, AfterSavingOnlyConfirmOrCancelAreTakenAndBothClose) {
  for (int closer : {INPUT_CONFIRM, INPUT_CANCEL}) {
    SCOPED_TRACE(closer);
    ui_save* s = Open();
    Frame({INPUT_CONFIRM});
    ASSERT_EQ(s->_state, UI_SAVE_STATE_SAVED);
    // Each button gets a frame of its own. Pressed together, one could hide the effect of another.
    for (int other : {INPUT_LEFT, INPUT_RIGHT, INPUT_UP, INPUT_DOWN, INPUT_MENU}) Frame({other});
    ASSERT_EQ(SaveScreen(), s);
    EXPECT_EQ(s->_choice, UI_SAVE_CHOICE_SAVE);
    Frame({closer});
    EXPECT_EQ(SaveScreen(), nullptr);
    // The labels must go with the screen, or their text would stay in the room after closing.
    EXPECT_FALSE(rt::Instance_Exists(OBJ_TEXT_TYPER));
    EXPECT_TRUE(Player()->CanMove());
  }
}

TEST_F(SaveScreenTest, ReturnOrCancelCloseWithoutSaving) {
  ui_save* s = Open();
  Frame({INPUT_LEFT});  // already on Save
  EXPECT_EQ(s->_choice, UI_SAVE_CHOICE_SAVE);
  Frame({INPUT_RIGHT});
  EXPECT_EQ(s->_choice, UI_SAVE_CHOICE_RETURN);
  // The cursor stops at both ends: a second right stays on Return instead of wrapping round to
  // Save.
  Frame({INPUT_RIGHT});
  EXPECT_EQ(s->_choice, UI_SAVE_CHOICE_RETURN);
  Frame({INPUT_CONFIRM});
  EXPECT_EQ(SaveScreen(), nullptr);
  EXPECT_FALSE(std::filesystem::exists(Flag_GetSavePath(FLAG_STATIC)));
  Open();
  Frame({INPUT_CANCEL});
  EXPECT_EQ(SaveScreen(), nullptr);
  EXPECT_FALSE(std::filesystem::exists(Flag_GetSavePath(FLAG_STATIC)));
}

// Two buttons pressed in one frame: only the one that comes first of left, right, confirm and
// cancel counts, even when it moves nothing.
TEST_F(SaveScreenTest, TwoButtonsInOneFrameTakeOnlyTheFirstOfTheOrder) {
  struct Case {
    const char* name;
    int choice;
    int pressed, also_pressed;
    bool open;
    int choice_after;
  };
  // The order of the two buttons in a row has no meaning: cancel_and_left names cancel first, yet
  // left wins and moves to Save. In the last row confirm acts on Return and closes, so no choice
  // is left to compare and -1 fills the place.
  constexpr Case kCases[] = {
      {"left_on_save_then_confirm", UI_SAVE_CHOICE_SAVE, INPUT_LEFT, INPUT_CONFIRM, true,
       UI_SAVE_CHOICE_SAVE},
      {"left_on_save_then_cancel", UI_SAVE_CHOICE_SAVE, INPUT_LEFT, INPUT_CANCEL, true,
       UI_SAVE_CHOICE_SAVE},
      {"right_on_return_then_confirm", UI_SAVE_CHOICE_RETURN, INPUT_RIGHT, INPUT_CONFIRM, true,
       UI_SAVE_CHOICE_RETURN},
      {"right_on_return_then_cancel", UI_SAVE_CHOICE_RETURN, INPUT_RIGHT, INPUT_CANCEL, true,
       UI_SAVE_CHOICE_RETURN},
      {"left_on_return_then_confirm", UI_SAVE_CHOICE_RETURN, INPUT_LEFT, INPUT_CONFIRM, true,
       UI_SAVE_CHOICE_SAVE},
      {"right_on_save_then_confirm", UI_SAVE_CHOICE_SAVE, INPUT_RIGHT, INPUT_CONFIRM, true,
       UI_SAVE_CHOICE_RETURN},
      {"cancel_and_left_on_return", UI_SAVE_CHOICE_RETURN, INPUT_CANCEL, INPUT_LEFT, true,
       UI_SAVE_CHOICE_SAVE},
      {"confirm_and_cancel_on_return", UI_SAVE_CHOICE_RETURN, INPUT_CONFIRM, INPUT_CANCEL, false,
       -1},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    ui_save* s = Open();
    ASSERT_NE(s, nullptr);
    if (c.choice == UI_SAVE_CHOICE_RETURN) Frame({INPUT_RIGHT});
    ASSERT_EQ(s->_choice, c.choice);
    Frame({c.pressed, c.also_pressed});
    // In the rows that start on Save, a confirm that got through would have written the file, so
    // its absence shows that the second button was dropped.
    EXPECT_FALSE(std::filesystem::exists(Flag_GetSavePath(FLAG_STATIC)));
    ASSERT_EQ(SaveScreen() != nullptr, c.open);
    if (!c.open) continue;
    EXPECT_EQ(s->_state, UI_SAVE_STATE_CHOOSING);
    EXPECT_EQ(s->_choice, c.choice_after);
    // Cancel closes without saving, which keeps the file absent for the next row's check.
    Frame({INPUT_CANCEL});
    ASSERT_EQ(SaveScreen(), nullptr);
  }
}

TEST_F(SaveScreenTest, TheScreenWaitsWithoutDrawingWhileThePointSpeaks) {
  auto* point = First<char_save>();
  point->text = "* The lake is still.";
  Talk(*point);
  EXPECT_TRUE(DialogOpen());
  // The dialog is not advanced in these frames, so time alone must not move the screen out of
  // waiting.
  Frames(30);
  ui_save* s = SaveScreen();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->_state, UI_SAVE_STATE_WAITING);
  EXPECT_EQ(s->_inst_name.get(), nullptr);
  // The player is held from the moment the screen exists, not just once its labels are built.
  EXPECT_FALSE(Player()->_moveable_save);
  ReadDialog();
  // The screen notices the end of the dialog on its next frame, and builds its labels then.
  Frame();
  EXPECT_EQ(s->_state, UI_SAVE_STATE_CHOOSING);
  EXPECT_NE(s->_inst_name.get(), nullptr);
}

TEST_F(SaveScreenTest, ASaveThatCannotBeWrittenSaysSoAndKeepsTheOldSummary) {
  // A folder where the game's state file would go: the save fails, and no summary is written.
  std::filesystem::create_directories(Flag_GetSavePath(FLAG_STATIC));
  ui_save* s = Open();
  rt::Debug_ClearCaptured();
  Frame({INPUT_CONFIRM});
  // A failed save ends in the same state as a good one, so the screen closes in the same way. The
  // word on the Save label and the colour tell the two apart.
  EXPECT_EQ(s->_state, UI_SAVE_STATE_SAVED);
  EXPECT_EQ(Shown(s->_inst_save), "Savingfailed.");
  EXPECT_EQ(Shown(s->_inst_name), "EMPTY");
  EXPECT_FALSE(std::filesystem::exists(Flag_GetSavePath(FLAG_INFO)));
  // Yellow is kept for a summary that was really written; after a failure the label stays white.
  EXPECT_EQ(LabelColor(s->_inst_name), rt::kColorWhite);
  Frame({INPUT_CANCEL});
  EXPECT_EQ(SaveScreen(), nullptr);
}

}  // namespace
}  // namespace hm::testing
