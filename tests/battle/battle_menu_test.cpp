// The battle menu driven by the buttons: the button row, the target, ACT and MERCY lists with
// their cursor, the same-frame cancel and confirm, and how the menu state ends.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle_board.h"
#include "battle/battle_button.h"
#include "battle/battle_soul.h"
#include "core/flag.h"
#include "player/object_ids.h"
#include "runtime/audio/audio.h"
#include "tests/battle/controller_fixture.h"
#include "text/lang.h"
#include "text/text_single.h"
#include "text/text_typer.h"

namespace hm::testing {
namespace {

// The cursor rows and columns inside the default board.
constexpr double kListX = 72, kListY = 286;

// The fixture holds two helpers for the tests below: one turns a list position into the pixel
// position the soul must have, the other reads a button's look by its slot. The tests press keys
// through Frame and then compare the choice getters, the box text and these positions.
class BattleMenuTest : public ControllerTest {
 protected:
  // Columns are 256 pixels apart and rows 32, counted from 0, so column 1, row 0 stands at (328,
  // 286) and column 0, row 1 at (72, 318).
  static void ExpectCursor(double column, double row) {
    EXPECT_DOUBLE_EQ(Battle_GetSoul()->x, kListX + 256 * column);
    EXPECT_DOUBLE_EQ(Battle_GetSoul()->y, kListY + 32 * row);
  }
  // The frame and image of the button of that slot; -1 for both without one.
  struct ButtonLook {
    double frame = -1;
    int sprite = -1;
  };
  // Searches the live button instances by slot, so the result does not depend on their creation
  // order. With no match the -1 values come back, which makes a comparison with frame 0 or 1 fail
  // in the test.
  static ButtonLook Button(int slot) {
    for (rt::Instance* inst : rt::Instances(OBJ_BATTLE_BUTTON)) {
      const auto* button = rt::Instance_Cast<battle_button>(inst);
      if (button->_button_slot == slot) return {button->image_index, button->sprite_index};
    }
    return {};
  }
};

TEST_F(BattleMenuTest, ButtonRowWrapsAndCarriesTheSoul) {
  StartRecording();
  Frame();
  EXPECT_DOUBLE_EQ(Battle_GetSoul()->x, 48);
  EXPECT_DOUBLE_EQ(Battle_GetSoul()->y, 454);
  // Left from the first button wraps to MERCY. The soul is read right after this one step, so it
  // has to follow the choice in the same step as the press.
  Frame({INPUT_LEFT});
  EXPECT_EQ(Battle_GetMenuChoiceButton(), BATTLE_BUTTON_MERCY);
  EXPECT_DOUBLE_EQ(Battle_GetSoul()->x, 500 + 16);
  // Checks the whole row, because the highlight must leave the old button as well as reach the new
  // one: frame 1 for MERCY, frame 0 for the other three.
  for (int slot = 0; slot < 4; ++slot) {
    EXPECT_EQ(Button(slot).frame, slot == BATTLE_BUTTON_MERCY ? 1 : 0) << slot;
  }
  Frame({INPUT_RIGHT});
  EXPECT_EQ(Battle_GetMenuChoiceButton(), BATTLE_BUTTON_FIGHT);
}

// Confirming ITEM with nothing held must leave the button row open, silence the confirmation sound
// within the same step and show the empty picture on the button.
TEST_F(BattleMenuTest, ItemWithEmptyInventoryOpensNothingAndTakesTheSoundBack) {
  SetInventory();
  StartRecording();
  const int confirm = rt::Sound_Find("snd_menu_confirm");
  Battle_SetMenuChoiceButton(BATTLE_BUTTON_ITEM, false);
  Frame({INPUT_CONFIRM});
  EXPECT_EQ(Battle_GetMenu(), BATTLE_MENU_BUTTON);
  EXPECT_FALSE(rt::Audio_IsPlaying(confirm));
  EXPECT_EQ(Button(BATTLE_BUTTON_ITEM).sprite, Lang_GetSprite("battle.button.item.empty"));
  // Any other button keeps the confirmation sounding.
  Battle_SetMenuChoiceButton(BATTLE_BUTTON_MERCY, false);
  // The refused ITEM left the button row open, so changing the choice is enough for this second
  // confirm to act as the contrast: the same key opens a menu and its sound goes on.
  Frame({INPUT_CONFIRM});
  EXPECT_EQ(Battle_GetMenu(), BATTLE_MENU_MERCY);
  EXPECT_TRUE(rt::Audio_IsPlaying(confirm));
}

// The item is added after the battle has started with an empty inventory, so the picture has to
// follow the inventory while the battle runs and not just its content at the start.
TEST_F(BattleMenuTest, ItemButtonShowsItsFullImageWhileItemsAreHeld) {
  SetInventory();
  StartRecording();
  Item_Add(OBJ_ITEM_PIE);
  Frame();
  EXPECT_EQ(Button(BATTLE_BUTTON_ITEM).sprite, Lang_GetSprite("battle.button.item"));
}

// Cancel and confirm pressed in one frame: both are tested in the target list, so it goes on;
// in the ACT list cancel wins.
struct SameFrameCase {
  // Becomes the suffix of the generated test's name, so it must be unique in the suite and hold
  // only characters GoogleTest accepts there, which excludes spaces and hyphens.
  const char* name;
  int menu;
  int menu_after;
};

class BattleMenuSameFrameTest : public BattleMenuTest,
                                public ::testing::WithParamInterface<SameFrameCase> {};

TEST_P(BattleMenuSameFrameTest, CancelAndConfirm) {
  StartRecording();
  Battle_SetMenu(GetParam().menu);
  // Both keys go into one call so that a single step sees them together; two calls would test
  // cancel followed by confirm instead.
  Frame({INPUT_CANCEL, INPUT_CONFIRM});
  EXPECT_EQ(Battle_GetMenu(), GetParam().menu_after);
  EXPECT_EQ(Battle_GetState(), BATTLE_STATE_MENU);
}

INSTANTIATE_TEST_SUITE_P(
    Menus, BattleMenuSameFrameTest,
    ::testing::Values(
        SameFrameCase{"FightTargetOpensAim", BATTLE_MENU_FIGHT_TARGET, BATTLE_MENU_FIGHT_AIM},
        SameFrameCase{"ActTargetOpensAction", BATTLE_MENU_ACT_TARGET, BATTLE_MENU_ACT_ACTION},
        SameFrameCase{"ActActionBackToTarget", BATTLE_MENU_ACT_ACTION, BATTLE_MENU_ACT_TARGET},
        SameFrameCase{"MercyBackToButtons", BATTLE_MENU_MERCY, BATTLE_MENU_BUTTON}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BattleMenuTest, TargetListNamesPresentEnemiesWithSpareableInYellow) {
  // The hook has to be in place before StartRecording, since the enemies receive their init event
  // while the battle is being set up.
  Recording::enemy_hook = [](battle_enemy& enemy, int event) {
    if (event == ENEMY_EVENT_INIT && enemy._enemy_slot == 2) {
      Battle_SetEnemyName(2, "Other");
      Battle_SetEnemySpareable(2, true);
    }
  };
  // Slots 0 and 2 are filled and slot 1 stays empty, so positions in the target list differ from
  // enemy slots.
  StartRecording(kRecordingEnemyType, -1, kRecordingEnemyType);
  Battle_SetMenu(BATTLE_MENU_FIGHT_TARGET);
  EXPECT_NE(BoxText().find("{instant true}Dummy{color `white`}&{color `yellow`}Other{color "
                           "`white`}&"),
            std::string::npos)
      << BoxText();
  Frame({INPUT_DOWN});
  EXPECT_EQ(Battle_GetMenuChoiceEnemy(), 1);
  ExpectCursor(0, 1);
  Frame({INPUT_DOWN});  // no third enemy
  EXPECT_EQ(Battle_GetMenuChoiceEnemy(), 1);
  // The choice counts present enemies, not slots: entry 1 is the second name in the list, which
  // belongs to slot 2. Code that needs the enemy itself must convert the choice first.
  EXPECT_EQ(Battle_ConvertMenuChoiceEnemyToEnemySlot(Battle_GetMenuChoiceEnemy()), 2);
}

// ACT with three entries: 0 and 2 on the left, 1 on the right.
struct ActMove {
  int pressed;
  int entry_after;
};

// Entries fill the grid row by row, even ones in the left box and odd ones in the right. With
// three entries the lower right cell is empty, and a move into it or off the grid leaves the
// choice where it was.
TEST_F(BattleMenuTest, ActListOfThreeEntries) {
  Recording::actions = {"Check", "Talk", "Wave"};
  StartRecording();
  Battle_SetMenu(BATTLE_MENU_ACT_ACTION);
  EXPECT_NE(BoxText(false).find("{instant true}Check&Wave&"), std::string::npos) << BoxText();
  EXPECT_NE(BoxText(true).find("{instant true}Talk&"), std::string::npos) << BoxText(true);
  // The right box is offset by the same 256 pixels as the cursor's column step, which keeps the
  // heart beside the text in both columns.
  EXPECT_DOUBLE_EQ(Battle_GetDialog(true)->x, Battle_GetDialog(false)->x + 256);
  // The moves form one walk, each starting where the last ended. Down from entry 1 and right from
  // entry 2 would both reach entry 3, which does not exist, so they stay.
  const std::vector<ActMove> moves = {
      {INPUT_RIGHT, 1}, {INPUT_DOWN, 1},  {INPUT_LEFT, 0}, {INPUT_DOWN, 2},
      {INPUT_RIGHT, 2}, {INPUT_DOWN, 2},  {INPUT_UP, 0},   {INPUT_UP, 0},
      {INPUT_LEFT, 0},  {INPUT_RIGHT, 1}, {INPUT_UP, 1},
  };
  for (size_t i = 0; i < moves.size(); ++i) {
    SCOPED_TRACE(i);
    Frame({moves[i].pressed});
    EXPECT_EQ(Battle_GetMenuChoiceAction(), moves[i].entry_after);
    // The remainder by 2 gives the column and the quotient the row: entry 2 is column 0, row 1,
    // and entry 1 is column 1, row 0.
    ExpectCursor(moves[i].entry_after % 2, moves[i].entry_after / 2);
  }
}

TEST_F(BattleMenuTest, EnteringTheMenuStateResetsTargetAndActionOnly) {
  Recording::actions = {"Check", "Talk"};
  // Two enemies are needed so that target 1 is a valid choice that the reset can then visibly
  // undo.
  StartRecording(kRecordingEnemyType, kRecordingEnemyType);
  Battle_SetMenuChoiceEnemy(1);
  Battle_SetMenuChoiceAction(1);
  Battle_SetMenuChoiceButton(BATTLE_BUTTON_ACT);
  // Drops what the setters above logged, so that the comparison below sees just the events of the
  // state change.
  Recording::log.clear();
  Battle_SetState(BATTLE_STATE_MENU);
  EXPECT_EQ(Battle_GetMenuChoiceEnemy(), 0);
  EXPECT_EQ(Battle_GetMenuChoiceAction(), 0);
  EXPECT_EQ(Battle_GetMenuChoiceButton(), BATTLE_BUTTON_ACT);
  // Silently: only the menu-start event of the two enemies.
  EXPECT_EQ(Recording::log, (std::vector<std::string>{"E2", "E2"}));
  EXPECT_NE(BoxText().find("* A test."), std::string::npos);
}

// One enemy and an empty inventory make the lowest out-of-range index 1 for the target and 0 for
// the item. A refused value must also send no event, which the empty log confirms.
TEST_F(BattleMenuTest, ChoiceSettersRefuseOutOfRange) {
  Recording::actions = {"Check"};
  SetInventory();
  StartRecording();
  EXPECT_FALSE(Battle_SetMenuChoiceButton(4));
  EXPECT_FALSE(Battle_SetMenuChoiceEnemy(1));
  EXPECT_FALSE(Battle_SetMenuChoiceAction(6));
  EXPECT_FALSE(Battle_SetMenuChoiceItem(0));  // nothing held
  EXPECT_FALSE(Battle_SetMenuChoiceMercy(2));
  EXPECT_FALSE(Battle_SetMenuChoiceMercyOverrideNumber(4));
  EXPECT_EQ(Battle_GetMenuChoiceMercyOverrideName(3), "");
  EXPECT_TRUE(Recording::log.empty());
  EXPECT_TRUE(Battle_SetMenuChoiceAction(5));  // the range does not depend on the entries
  EXPECT_EQ(Recording::log, (std::vector<std::string>{"E4"}));
}

// The heart points at the rows it chooses: the narration box's lines advance by the cursor's
// row step, in ITEM (three rows) and MERCY (two), in both packs.
TEST_F(BattleMenuTest, ListRowsAdvanceLikeTheCursorInBothPacks) {
  for (int pack : {0, 1}) {
    SCOPED_TRACE(pack);
    // The pack is loaded before the battle starts, so that the boxes opened below use its strings
    // and its font.
    Lang_Init();
    ASSERT_TRUE(Lang_LoadList());
    ASSERT_TRUE(Lang_LoadString(pack));
    ASSERT_TRUE(Lang_LoadFont(pack));
    SetInventory({OBJ_ITEM_PIE, OBJ_ITEM_DONUT, OBJ_ITEM_CBUN});
    StartRecording();
    for (int menu : {BATTLE_MENU_ITEM, BATTLE_MENU_MERCY}) {
      Battle_SetMenu(menu);
      Frame();
      const text_typer* box = Battle_GetDialog(false);
      ASSERT_NE(box, nullptr);
      std::vector<double> rows;
      for (size_t i = 0; i < box->_list_inst.size(); ++i) {
        const text_single* letter = Typer_GetLetter(*box, i);
        // A letter lying lower than the last recorded row opens a new one, so letters on the same
        // line add nothing. This relies on the letters being stored in reading order, from top to
        // bottom.
        if (letter && (rows.empty() || letter->y > rows.back())) rows.push_back(letter->y);
      }
      // Stops the test on a wrong row count, since the loops below take their number of rows from
      // this list.
      ASSERT_EQ(rows.size(), menu == BATTLE_MENU_ITEM ? 3u : 2u);
      std::vector<double> cursor;
      for (size_t r = 0; r < rows.size(); ++r) {
        if (menu == BATTLE_MENU_ITEM) {
          Battle_SetMenuChoiceItem(static_cast<int>(r), false);
        } else {
          Battle_SetMenuChoiceMercy(static_cast<int>(r), false);
        }
        // The soul takes up the new choice during a step, so its position is read after one.
        Frame();
        cursor.push_back(Battle_GetSoul()->y);
      }
      for (size_t r = 1; r < rows.size(); ++r) {
        // Letters and heart have different origins, so distances from the first row are compared
        // instead of absolute positions.
        EXPECT_DOUBLE_EQ(rows[r] - rows[0], cursor[r] - cursor[0]) << "row " << r;
      }
    }
  }
}

TEST_F(BattleMenuTest, MercyWithoutFleeHasOneEntry) {
  StartRecording(kRecordingEnemyType, -1, -1, /*flee=*/false);
  EXPECT_FALSE(Battle_IsMenuMercyFleeEnabled());
  Battle_SetMenuChoiceButton(BATTLE_BUTTON_MERCY, false);
  Frame({INPUT_CONFIRM});
  ASSERT_EQ(Battle_GetMenu(), BATTLE_MENU_MERCY);
  EXPECT_NE(BoxText().find(Lang_GetString("battle.menu.mercy.spare")), std::string::npos);
  EXPECT_EQ(BoxText().find(Lang_GetString("battle.menu.mercy.flee")), std::string::npos);
  Frame({INPUT_DOWN});
  EXPECT_EQ(Battle_GetMenuChoiceMercy(), 0);
  // Even a flee entry chosen by content cannot flee.
  Battle_SetMenuChoiceMercy(1, false);
  // Entry 1 was set directly, past the one-entry list. Confirming it must neither allow the flight
  // nor end the battle.
  Frame({INPUT_CONFIRM});
  EXPECT_FALSE(Battle_IsFleeable());
  EXPECT_NE(Battle_GetState(), BATTLE_STATE_END);
  EXPECT_EQ(rt::Instance_Count(OBJ_BATTLE_RESULT_FLEE), 0);
}

TEST_F(BattleMenuTest, MercyOverrideListsAndReachesAllThreeEntries) {
  StartRecording();
  // The override, its count and its names are set before the menu opens, because the list text is
  // checked right after opening.
  Battle_SetMenuChoiceMercyOverride(true);
  Battle_SetMenuChoiceMercyOverrideNumber(3);
  for (int i = 0; i < 3; ++i) Battle_SetMenuChoiceMercyOverrideName(i, "Opt" + std::to_string(i));
  Battle_SetMenu(BATTLE_MENU_MERCY);
  EXPECT_NE(BoxText().find("{instant true}Opt0&Opt1&Opt2&"), std::string::npos) << BoxText();
  // The third press finds no entry below the last one, so the choice stays at 2 and does not wrap.
  for (int expected : {1, 2, 2}) {
    Frame({INPUT_DOWN});
    EXPECT_EQ(Battle_GetMenuChoiceMercy(), expected);
    ExpectCursor(0, expected);
  }
  // With three override entries the valid range grows to 0 to 2; without the override the same
  // value 2 is refused.
  EXPECT_TRUE(Battle_SetMenuChoiceMercy(2));
  EXPECT_FALSE(Battle_SetMenuChoiceMercy(3));
}

TEST_F(BattleMenuTest, SparingTheLastEnemyWinsInTheSameStep) {
  Recording::spareable = true;
  Recording::enemy_hook = [](battle_enemy& enemy, int event) {
    // The hook plays the part of an enemy that accepts being spared: it destroys itself in the
    // menu end event if the first MERCY entry was chosen.
    if (event == ENEMY_EVENT_MENU_END && Battle_GetMenuChoiceMercy() == 0) {
      rt::Instance_Destroy(&enemy);
    }
  };
  StartRecording();
  Battle_SetMenu(BATTLE_MENU_MERCY);
  EXPECT_NE(BoxText().find("{color `yellow`}" + Lang_GetString("battle.menu.mercy.spare")),
            std::string::npos);
  // A single step must confirm, send the event that removes the enemy, notice that none is left
  // and show the victory text.
  Frame({INPUT_CONFIRM});
  EXPECT_EQ(Battle_GetState(), BATTLE_STATE_END);
  EXPECT_EQ(Battle_GetMenu(), BATTLE_MENU_NONE);
  EXPECT_NE(BoxText().find(Lang_GetString("battle.result.won")), std::string::npos);
}

TEST_F(BattleMenuTest, FleeingStartsTheFlight) {
  StartRecording();
  Battle_SetMenuChoiceButton(BATTLE_BUTTON_MERCY, false);
  Battle_SetMenu(BATTLE_MENU_MERCY);
  Frame({INPUT_DOWN});
  // Moving the choice down may log an event of its own, so the log is emptied to leave just what
  // the confirm sends.
  Recording::log.clear();
  Frame({INPUT_CONFIRM});
  EXPECT_EQ(Recording::log, (std::vector<std::string>{"E5"}));
  EXPECT_TRUE(Battle_IsFleeable());
  EXPECT_EQ(Battle_GetState(), BATTLE_STATE_END);
  EXPECT_EQ(Battle_GetNextState(), BATTLE_STATE_END);
  EXPECT_EQ(rt::Instance_Count(OBJ_BATTLE_RESULT_FLEE), 1);
  bool plain_message = false;
  // The flight shows one of several messages, so finding any of the four is enough.
  for (int i = 0; i < 4; ++i) {
    const std::string text = Lang_GetString("battle.result.fled." + std::to_string(i));
    plain_message = plain_message || BoxText().find(text) != std::string::npos;
  }
  EXPECT_TRUE(plain_message) << BoxText();
}

TEST_F(BattleMenuTest, EndMenuRefusesOutsideTheMenuState) {
  StartRecording();
  Battle_SetState(BATTLE_STATE_DIALOG);
  // Cleared after the state change, so that an entry found below could come only from the refused
  // call.
  Recording::log.clear();
  EXPECT_FALSE(Battle_EndMenu());
  EXPECT_TRUE(Recording::log.empty());
}

}  // namespace
}  // namespace hm::testing
