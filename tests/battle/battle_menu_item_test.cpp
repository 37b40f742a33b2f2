// The ITEM menu in both variants: the window of three rows with its scrollbar, the vanilla
// pages with their cursor, and items used from it (eaten, equipped, sharpening the attack).

#include "battle/battle_menu_item.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle_soul.h"
#include "core/flag.h"
#include "player/item.h"
#include "player/player.h"
#include "tests/battle/controller_fixture.h"

namespace hm::testing {
namespace {

// The cursor rows and columns inside the default board.
constexpr double kListX = 72, kListY = 286;

// Five different types, so the text of a window tells which places it shows. Five is two more than
// the three rows of the scrolling window and one more than a vanilla page of four, so both
// variants have to move on to reach the last item.
const std::vector<int> kFiveItems = {OBJ_ITEM_PIE, OBJ_ITEM_DONUT, OBJ_ITEM_QUICHE, OBJ_ITEM_CBUN,
                                     OBJ_ITEM_STEAK};

class BattleMenuItemTest : public ControllerTest {
 protected:
  // Replaces whatever a new game carries: SetInventory() without arguments empties the list, then
  // the items go in one by one, so the index in `items` is also the place in the inventory.
  static void Carry(const std::vector<int>& items) {
    SetInventory();
    for (int type : items) Item_Add(type);
  }
  // From the button menu: ITEM, confirmed.
  static void OpenItemMenu() {
    // The false keeps this choice from reaching the enemies as an event, so a log read after
    // opening holds only the E3 of the menu itself.
    Battle_SetMenuChoiceButton(BATTLE_BUTTON_ITEM, false);
    Frame({INPUT_CONFIRM});
    // An ASSERT leaves only this helper, not the test that called it; a test whose menu failed to
    // open still runs on to its own checks.
    ASSERT_EQ(Battle_GetMenu(), BATTLE_MENU_ITEM);
  }
  // "* " + name + "&" for each place, in order.
  static std::string Entries(std::initializer_list<int> places) {
    std::string list;
    // Names are read from the inventory at the time of the call, so the expected text has to be
    // built while the items are still held. Under vanilla the same call yields the short names.
    for (int place : places) list += "* " + Item_GetName(Item_Get(place)) + "&";
    return list;
  }
  static bool EndsWith(const std::string& text, const std::string& end) {
    // Only the tail is compared, since the dialog text can hold more in front of the rows. The
    // size test comes first because the subtraction is unsigned: a shorter text would wrap round
    // to a huge position and make compare throw.
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
  }
  // Looked up afresh on each call and null while no scrollbar exists, so the tests use it both to
  // read the arrows and to tell which variant of the menu is open.
  static battle_menu_item_scrollbar* Scrollbar() {
    return rt::Instance_Cast<battle_menu_item_scrollbar>(
        rt::Instance_First(OBJ_BATTLE_MENU_ITEM_SCROLLBAR));
  }
  static battle_menu_item_ui* Pages() {
    return rt::Instance_Cast<battle_menu_item_ui>(rt::Instance_First(OBJ_BATTLE_MENU_ITEM_UI));
  }
  // Takes the position on screen, not the item: column 1, row 1 is (72 + 256, 286 + 32) = (328,
  // 318). Callers subtract the first visible place, or split the slot, beforehand.
  static void ExpectCursor(double column, double row) {
    EXPECT_DOUBLE_EQ(Battle_GetSoul()->x, kListX + 256 * column);
    EXPECT_DOUBLE_EQ(Battle_GetSoul()->y, kListY + 32 * row);
  }
};

TEST_F(BattleMenuItemTest, OpensOnTheFirstThreeItemsWithAScrollbar) {
  StartRecording();
  OpenItemMenu();
  // The expected tail starts with the instant tag, so the tag must stand directly before the first
  // row and nothing may follow the third.
  EXPECT_TRUE(EndsWith(BoxText(), "{instant true}" + Entries({0, 1, 2}))) << BoxText();
  EXPECT_EQ(Battle_GetMenuChoiceItem(), 0);
  // Opened with the menu event only; the first item is chosen silently.
  EXPECT_EQ(Recording::log, std::vector<std::string>{"E3"});
  ASSERT_NE(Scrollbar(), nullptr);
  EXPECT_DOUBLE_EQ(Scrollbar()->x, 320 + 283 - 16);
  EXPECT_DOUBLE_EQ(Scrollbar()->y, 320);
  EXPECT_EQ(Pages(), nullptr);
  ExpectCursor(0, 0);
  // Leaving the menu takes the scrollbar away in the next step.
  Frame({INPUT_CANCEL});
  EXPECT_EQ(Battle_GetMenu(), BATTLE_MENU_BUTTON);
  Frame();
  EXPECT_EQ(Scrollbar(), nullptr);
}

// Five items: the window follows the choice row by row; the arrows show where more items lie.
struct WindowStep {
  int pressed;
  // Both are inventory places: the chosen item and the one in the top row. Their difference is the
  // cursor row, from 0 to 2.
  int choice, first;
  bool up_arrow, down_arrow;
};

TEST_F(BattleMenuItemTest, WindowOfThreeScrollsThroughFiveItems) {
  Carry(kFiveItems);
  StartRecording();
  OpenItemMenu();
  EXPECT_FALSE(Scrollbar()->IsUpArrowShown());
  EXPECT_TRUE(Scrollbar()->IsDownArrowShown());
  // The window moves only when the choice would leave it. The third Down reaches place 3, outside
  // 0 to 2, so the first row becomes 1. On the way back places 3 and 2 still lie in the window 2
  // to 4, and it starts moving at place 1. The repeated press at each end shows that this list
  // does not wrap.
  const std::vector<WindowStep> steps = {
      {INPUT_DOWN, 1, 0, false, true}, {INPUT_DOWN, 2, 0, false, true},
      {INPUT_DOWN, 3, 1, true, true},  {INPUT_DOWN, 4, 2, true, false},
      {INPUT_DOWN, 4, 2, true, false}, {INPUT_UP, 3, 2, true, false},
      {INPUT_UP, 2, 2, true, false},   {INPUT_UP, 1, 1, true, true},
      {INPUT_UP, 0, 0, false, true},   {INPUT_UP, 0, 0, false, true},
  };
  for (size_t i = 0; i < steps.size(); ++i) {
    // Adds the index of the step to a failure message; without it the repeated presses could not
    // be told apart.
    SCOPED_TRACE(i);
    const WindowStep& step = steps[i];
    Frame({step.pressed});
    EXPECT_EQ(Battle_GetMenuChoiceItem(), step.choice);
    EXPECT_EQ(Controller()._menu_choice_item_first, step.first);
    EXPECT_EQ(Scrollbar()->IsUpArrowShown(), step.up_arrow);
    EXPECT_EQ(Scrollbar()->IsDownArrowShown(), step.down_arrow);
    EXPECT_TRUE(EndsWith(BoxText(), Entries({step.first, step.first + 1, step.first + 2})))
        << BoxText();
    ExpectCursor(0, step.choice - step.first);
  }
  // A jump from place 0 straight to 4, with no key pressed, must shift the window as well: the
  // first row becomes 2, the smallest shift that shows place 4.
  Battle_SetMenuChoiceItem(4);
  EXPECT_EQ(Controller()._menu_choice_item_first, 2);
  EXPECT_TRUE(EndsWith(BoxText(), Entries({2, 3, 4})));
}

TEST_F(BattleMenuItemTest, AMovementPressHoldsBackAConfirmButNotACancel) {
  StartRecording();
  OpenItemMenu();
  // The cursor moves from 0 to 1 and the item there is not used, because the menu stays open.
  Frame({INPUT_DOWN, INPUT_CONFIRM});
  EXPECT_EQ(Battle_GetMenu(), BATTLE_MENU_ITEM);
  EXPECT_EQ(Battle_GetMenuChoiceItem(), 1);
  Frame({INPUT_UP, INPUT_CANCEL});
  EXPECT_EQ(Battle_GetMenu(), BATTLE_MENU_BUTTON);
  OpenItemMenu();
  Frame({INPUT_CANCEL, INPUT_CONFIRM});  // cancel wins
  EXPECT_EQ(Battle_GetMenu(), BATTLE_MENU_BUTTON);
  // Still the eight items of a new game, so none of the confirms pressed along with another key
  // used one up.
  EXPECT_EQ(Item_GetNumber(), 8);
}

TEST_F(BattleMenuItemTest, ChoosingOutsideTheMenuLeavesTheNarrationAlone) {
  StartRecording();
  // Place 4 is held, so the choice is accepted although the button menu is open; the item rows
  // must not replace the narration.
  EXPECT_TRUE(Battle_SetMenuChoiceItem(4, false));
  EXPECT_TRUE(EndsWith(BoxText(), "* A test.")) << BoxText();
}

TEST_F(BattleMenuItemTest, VanillaPagesOfFourWithFiveItems) {
  global::vanilla = true;
  Carry(kFiveItems);
  StartRecording();
  OpenItemMenu();
  ASSERT_NE(Pages(), nullptr);
  EXPECT_EQ(Scrollbar(), nullptr);
  ExpectCursor(0, 0);  // in the frame it opened
  // Page 1: places 0 and 2 on the left, 1 and 3 on the right, by their short names.
  EXPECT_EQ(Item_GetName(OBJ_ITEM_PIE), "Pie");
  // The argument picks the dialog: false is the left column, true the right.
  EXPECT_TRUE(EndsWith(BoxText(false), Entries({0, 2}))) << BoxText(false);
  EXPECT_TRUE(EndsWith(BoxText(true), Entries({1, 3}))) << BoxText(true);
  EXPECT_EQ(Pages()->PageLabel(), "    PAGE 1");
  // Left from the first place goes round to page 2, whose one item stands on the left.
  Frame({INPUT_LEFT});
  EXPECT_EQ(Battle_GetMenuChoiceItem(), 4);
  EXPECT_EQ(Controller()._menu_choice_item_first, 4);
  EXPECT_TRUE(EndsWith(BoxText(false), Entries({4}))) << BoxText(false);
  // With no item for the right column its dialog is absent, not merely empty.
  EXPECT_EQ(Battle_GetDialog(true), nullptr);
  EXPECT_EQ(Pages()->PageLabel(), "    PAGE 2");
  ExpectCursor(0, 0);
}

// The vanilla cursor over two columns and two pages.
struct PageMove {
  int pressed;
  // The slot is also the inventory place: slot / 4 gives the page, slot % 4 / 2 the row and slot %
  // 2 the column.
  int slot_after;
};
struct PageCase {
  const char* name;
  int items;
  // Played in one sitting from slot 0, each move starting where the last one ended, so inserting a
  // move changes what the later ones must expect.
  std::vector<PageMove> moves;
};

class BattleMenuItemPageTest : public BattleMenuItemTest,
                               public ::testing::WithParamInterface<PageCase> {};

TEST_P(BattleMenuItemPageTest, CursorMoves) {
  global::vanilla = true;
  // Copies of one item are enough, as only the cursor is checked here and not the text.
  std::vector<int> items(static_cast<size_t>(GetParam().items), OBJ_ITEM_DONUT);
  Carry(items);
  StartRecording();
  OpenItemMenu();
  const std::vector<PageMove>& moves = GetParam().moves;
  for (size_t i = 0; i < moves.size(); ++i) {
    SCOPED_TRACE(i);
    Frame({moves[i].pressed});
    const int slot = moves[i].slot_after;
    // The page view keeps its own slot beside the choice of the controller; the two must agree
    // after every press.
    EXPECT_EQ(Pages()->slot, slot);
    EXPECT_EQ(Battle_GetMenuChoiceItem(), slot);
    // Integer division rounds down to the first slot of the page: 6 / 4 * 4 is 4, and 3 / 4 * 4 is
    // 0. Slot 6 therefore puts the cursor at column 0, row 1.
    EXPECT_EQ(Controller()._menu_choice_item_first, slot / 4 * 4);
    ExpectCursor(slot % 2, slot % 4 / 2);
  }
}

// Right from the right column crosses to the same row of the other page: 1 to 4, 3 to 6. With five
// items page 2 has only slot 4, so Right from 3 lands on 2 in its own row, Left from 0 lands on 4
// instead of the missing 5, and Down on 4 stays. With one item each press stays at 0.
INSTANTIATE_TEST_SUITE_P(
    Inventories, BattleMenuItemPageTest,
    ::testing::Values(PageCase{"Eight",
                               8,
                               {{INPUT_RIGHT, 1},
                                {INPUT_RIGHT, 4},
                                {INPUT_RIGHT, 5},
                                {INPUT_RIGHT, 0},
                                {INPUT_DOWN, 2},
                                {INPUT_RIGHT, 3},
                                {INPUT_RIGHT, 6},
                                {INPUT_LEFT, 3},
                                {INPUT_LEFT, 2},
                                {INPUT_LEFT, 7},
                                {INPUT_UP, 5},
                                {INPUT_LEFT, 4},
                                {INPUT_LEFT, 1}}},
                      PageCase{"Five",
                               5,
                               {{INPUT_RIGHT, 1},
                                {INPUT_RIGHT, 4},
                                {INPUT_RIGHT, 0},
                                {INPUT_DOWN, 2},
                                {INPUT_RIGHT, 3},
                                {INPUT_RIGHT, 2},
                                {INPUT_UP, 0},
                                {INPUT_LEFT, 4},
                                {INPUT_DOWN, 4},
                                {INPUT_LEFT, 1}}},
                      PageCase{"One", 1, {{INPUT_LEFT, 0}, {INPUT_RIGHT, 0}, {INPUT_DOWN, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BattleMenuItemTest, VanillaLabelIsRussianInTheRussianPack) {
  global::vanilla = true;
  Flag_Set(FLAG_DYNAMIC, DYNAMIC_LANGUAGE, 1);
  StartRecording();
  OpenItemMenu();
  EXPECT_EQ(Pages()->PageLabel(), "           СТР 1");
}

TEST_F(BattleMenuItemTest, AnItemEatenInBattle) {
  StartRecording();
  // Lowered first so that the healing shows: 30 becomes 64.
  Player_SetHp(30);
  OpenItemMenu();
  // Drops the E3 of the opening, leaving only what the confirm sends.
  Recording::log.clear();
  Frame({INPUT_CONFIRM});
  EXPECT_EQ(Battle_GetMenuItemUsedLast(), OBJ_ITEM_PIE);
  EXPECT_EQ(Player_GetHp(), 64);
  EXPECT_EQ(Item_GetNumber(), 7);
  // The places close up after use: the donut moves from 1 to 0.
  EXPECT_EQ(Item_Get(0), OBJ_ITEM_DONUT);
  EXPECT_EQ(Battle_GetState(), BATTLE_STATE_DIALOG);
  // The menu ends (E5) before the dialog state begins (E6).
  EXPECT_EQ(Recording::log, (std::vector<std::string>{"E5", "E6"}));
  // The dialog state types what the pie said.
  Frame();
  EXPECT_NE(BoxText().find(Lang_GetString("item.pie.use")), std::string::npos) << BoxText();
  EXPECT_NE(BoxText().find(Lang_GetString("item.heal.all")), std::string::npos) << BoxText();
  EXPECT_EQ(Scrollbar(), nullptr);
  EXPECT_EQ(rt::Instance_Count(OBJ_ITEM), 0);
}

TEST_F(BattleMenuItemTest, SnackSharpensTheAttackForTheBattle) {
  Carry({OBJ_ITEM_CANDY, OBJ_ITEM_QUICHE});
  StartRecording();
  // Read before the candy is eaten, so the later comparison measures the gain alone.
  const double attack = Player_GetAtkTotal();
  OpenItemMenu();
  Frame({INPUT_CONFIRM});
  EXPECT_EQ(Battle_GetPlayerTempAtk(), 160);
  EXPECT_EQ(Player_GetAtkTotal(), attack + 160);
  // The quiche heals only.
  Battle_SetState(BATTLE_STATE_MENU);
  // Eating the candy left the menu state, hence the return to it above. The quiche has moved up to
  // place 0, so a plain confirm takes it.
  OpenItemMenu();
  Frame({INPUT_CONFIRM});
  EXPECT_EQ(Battle_GetMenuItemUsedLast(), OBJ_ITEM_QUICHE);
  // Still 160: the bonus outlives a new menu state and is not added twice.
  EXPECT_EQ(Battle_GetPlayerTempAtk(), 160);
}

// A new game fights with the knife; each weapon put on from the ITEM menu brings its aim game.
struct WeaponCase {
  const char* name;
  int weapon;
  int aim_object;
};

class BattleMenuItemWeaponTest : public BattleMenuItemTest,
                                 public ::testing::WithParamInterface<WeaponCase> {};

TEST_P(BattleMenuItemWeaponTest, EquippedFromTheMenu) {
  EXPECT_EQ(Flag_GetNumber(FLAG_STATIC, STATIC_FIGHT_OBJECT), OBJ_BATTLE_MENU_FIGHT_KNIFE);
  EXPECT_EQ(Item_GetNumber(), 8);
  Carry({OBJ_ITEM_PIE, GetParam().weapon});
  StartRecording();
  OpenItemMenu();
  // The weapon lies at place 1, behind the pie. Down and confirm need separate frames, because a
  // movement press holds back a confirm in the same frame.
  Frame({INPUT_DOWN});
  Frame({INPUT_CONFIRM});
  EXPECT_EQ(Item_GetWeapon(), GetParam().weapon);
  EXPECT_EQ(Flag_GetNumber(FLAG_STATIC, STATIC_FIGHT_OBJECT), GetParam().aim_object);
  // Two were carried and the pie remains: the weapon leaves the list when it is put on, and
  // nothing takes its place.
  EXPECT_EQ(Item_GetNumber(), 1);
  EXPECT_EQ(Battle_GetState(), BATTLE_STATE_DIALOG);
}

INSTANTIATE_TEST_SUITE_P(
    Weapons, BattleMenuItemWeaponTest,
    ::testing::Values(WeaponCase{"ToyKnife", OBJ_ITEM_TOY_KNIFE, OBJ_BATTLE_MENU_FIGHT_KNIFE},
                      WeaponCase{"Notebook", OBJ_ITEM_NOTEBOOK, OBJ_BATTLE_MENU_FIGHT_NOTEBOOK},
                      WeaponCase{"Shoes", OBJ_ITEM_SHOES, OBJ_BATTLE_MENU_FIGHT_SHOES},
                      WeaponCase{"Glove", OBJ_ITEM_GLOVE, OBJ_BATTLE_MENU_FIGHT_TOUGHGLOVE}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hm::testing
