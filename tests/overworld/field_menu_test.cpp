// The field menu opened with the menu button in room_area_0: its pages, the item operations,
// the statistics page, the phone list, and the player held while it is open.

#include <gtest/gtest.h>

#include <string>

#include "core/flag.h"
#include "player/item.h"
#include "player/phone.h"
#include "player/player.h"
#include "runtime/audio/audio.h"
#include "runtime/audio/sound.h"
#include "runtime/graphics/color.h"
#include "tests/overworld/field_fixture.h"
#include "text/dialog.h"
#include "text/lang.h"
#include "text/lang_keys.h"

namespace hm::testing {
namespace {

// Drives the field menu with button presses in room_area_0 and checks which page is open, what its
// labels show and when the player may move again. Open and Press stop all audio before their one
// frame, so Played tells only of sounds begun by the latest press. Choosing something that opens a
// dialog puts the menu on its closing page, where it stays until the dialog has been read.
// FieldStatTest builds on the same helpers to reach the statistics page.
bool Played(const char* name) { return rt::Audio_IsPlaying(rt::Sound_Find(name)); }

class FieldMenuTest : public FieldTest {
 protected:
  // Opens the menu with the menu button; it has made its labels when this returns.
  static ui_menu* Open() {
    rt::Audio_StopAll();
    Frame({INPUT_MENU});
    ui_menu* m = Menu();
    EXPECT_NE(m, nullptr);
    return m;
  }
  static void Press(int input) {
    rt::Audio_StopAll();
    Frame({input});
  }
};

TEST_F(FieldMenuTest, TheMenuButtonOpensTheMainListAndHoldsThePlayer) {
  Player_SetName("LIRA");
  ui_menu* m = Open();
  EXPECT_TRUE(Played("snd_menu_switch"));
  EXPECT_EQ(m->_menu, UI_MENU_PAGE_MAIN);
  EXPECT_EQ(Shown(m->_inst_name), "LIRA");
  // Shown joins the letters without spaces or line breaks, so the separate entries ITEM and STAT
  // read as one word.
  EXPECT_EQ(Shown(m->_inst_menu), "ITEMSTAT");
  EXPECT_EQ(LabelColor(m->_inst_menu), rt::kColorWhite);
  EXPECT_FALSE(Player()->_moveable_menu);
  const double x = Player()->x, y = Player()->y;
  // Left and up together would change both coordinates if the player were not held.
  Hold({INPUT_LEFT, INPUT_UP}, 5);
  EXPECT_EQ(Player()->x, x);
  EXPECT_EQ(Player()->y, y);
  Press(INPUT_MENU);
  EXPECT_EQ(Menu(), nullptr);
  EXPECT_TRUE(Player()->CanMove());
  EXPECT_FALSE(rt::Instance_Exists(OBJ_TEXT_TYPER));
}

TEST_F(FieldMenuTest, TheNamePanelGoesLowerWhileThePlayerStandsLowInTheView) {
  // room_area_0 starts the player at its south edge.
  EXPECT_TRUE(Open()->_top);
  // y grows downward, so 330 is the low place, which goes with _top being true; false goes with
  // 60.
  EXPECT_EQ(Menu()->_inst_name.get()->y, 330);
  Press(INPUT_CANCEL);
  Player()->y = 300;
  Frames(3);  // the camera follows
  EXPECT_FALSE(Open()->_top);
  EXPECT_EQ(Menu()->_inst_name.get()->y, 60);
}

TEST_F(FieldMenuTest, AnEmptyInventoryShowsAGreyItemEntryThatLeadsNowhere) {
  SetInventory();
  ui_menu* m = Open();
  EXPECT_EQ(LabelColor(m->_inst_menu), rt::Color_Make(128, 128, 128));
  // Letters 0 to 3 are ITEM, so index 4 is the S of STAT.
  EXPECT_EQ(LabelColor(m->_inst_menu, 4), rt::kColorWhite);  // STAT
  Press(INPUT_CONFIRM);
  EXPECT_EQ(m->_menu, UI_MENU_PAGE_MAIN);
  EXPECT_FALSE(Played("snd_menu_confirm"));
  EXPECT_EQ(m->_inst_item.get(), nullptr);
}

TEST_F(FieldMenuTest, ThePhoneEntryIsListedAndReachableOnlyWithAContact) {
  ui_menu* m = Open();
  Press(INPUT_DOWN);
  // The first press goes from ITEM to STAT and the second finds no further entry. Press silences
  // the sound of the first, so the check below concerns the second alone.
  Press(INPUT_DOWN);
  EXPECT_EQ(m->_choice, UI_MENU_CHOICE_STAT);
  EXPECT_FALSE(Played("snd_menu_switch"));  // no move, no sound
  Press(INPUT_CANCEL);

  ASSERT_TRUE(Phone_Add(OBJ_PHONE_ZUNDRA));
  m = Open();
  EXPECT_EQ(Shown(m->_inst_menu), "ITEMSTATPHONE");
  Press(INPUT_DOWN);
  Press(INPUT_DOWN);
  EXPECT_EQ(m->_choice, UI_MENU_CHOICE_PHONE);
  EXPECT_TRUE(Played("snd_menu_switch"));
  Press(INPUT_CONFIRM);
  EXPECT_EQ(m->_menu, UI_MENU_PAGE_PHONE);
  EXPECT_EQ(Shown(m->_inst_phone), "Zundra'sPhone");
  Press(INPUT_DOWN);  // the only contact
  EXPECT_EQ(m->_choice_phone, 0);
  Press(INPUT_CANCEL);
  EXPECT_EQ(m->_menu, UI_MENU_PAGE_MAIN);
  EXPECT_EQ(m->_inst_phone.get(), nullptr);
}

TEST_F(FieldMenuTest, CallingAContactRingsAndClosesTheMenuOnceTheCallIsRead) {
  Phone_Add(OBJ_PHONE_ZUNDRA);
  ui_menu* m = Open();
  // Setting the choice directly replaces two presses of down. The first confirm then opens the
  // phone page and the second calls the contact at index 0.
  m->_choice = UI_MENU_CHOICE_PHONE;
  Press(INPUT_CONFIRM);
  Press(INPUT_CONFIRM);
  EXPECT_EQ(m->_menu, UI_MENU_PAGE_CLOSING);
  EXPECT_TRUE(Played("snd_phone_call"));
  EXPECT_TRUE(DialogOpen());
  Frames(3);
  EXPECT_NE(Menu(), nullptr);
  ReadDialog();
  // ReadDialog returns as soon as the dialog is gone; the menu needs one more frame to notice that
  // and remove itself.
  Frame();
  EXPECT_EQ(Menu(), nullptr);
  EXPECT_TRUE(Player()->CanMove());
  // A call does not use up the contact.
  EXPECT_EQ(Phone_GetNumber(), 1);
}

TEST_F(FieldMenuTest, TheItemListNamesTheItemsAndTheOperationRowKeepsItsChoice) {
  SetInventory({OBJ_ITEM_PIE, OBJ_ITEM_DONUT});
  ui_menu* m = Open();
  Press(INPUT_CONFIRM);
  ASSERT_EQ(m->_menu, UI_MENU_PAGE_ITEMS);
  EXPECT_TRUE(Played("snd_menu_confirm"));
  EXPECT_EQ(Shown(m->_inst_item), "BerryPieGlazedDonut");
  EXPECT_EQ(Shown(m->_inst_item_use), "USE");
  EXPECT_EQ(Shown(m->_inst_item_info), "INFO");
  EXPECT_EQ(Shown(m->_inst_item_drop), "DROP");
  // With two items the second press has nowhere to go: the choice stops at 1 and does not wrap to
  // 0.
  Press(INPUT_DOWN);
  Press(INPUT_DOWN);
  EXPECT_EQ(m->_choice_item, 1);
  Press(INPUT_CONFIRM);
  EXPECT_EQ(m->_menu, UI_MENU_PAGE_ITEM_OPERATE);
  // Three presses from USE at 0 give 1, 2 and 2 again, so the row also stops at its last entry,
  // DROP.
  Press(INPUT_RIGHT);
  Press(INPUT_RIGHT);
  Press(INPUT_RIGHT);
  EXPECT_EQ(m->_choice_item_operate, 2);
  Press(INPUT_CANCEL);
  EXPECT_EQ(m->_menu, UI_MENU_PAGE_ITEMS);
  EXPECT_NE(m->_inst_item.get(), nullptr);
  // Entering the row again finds the choice still at 2: leaving it with cancel does not reset it
  // to USE.
  Press(INPUT_CONFIRM);
  EXPECT_EQ(m->_choice_item_operate, 2);
  Press(INPUT_CANCEL);
  Press(INPUT_CANCEL);
  EXPECT_EQ(m->_menu, UI_MENU_PAGE_MAIN);
  EXPECT_EQ(m->_inst_item.get(), nullptr);
  EXPECT_EQ(m->_inst_item_use.get(), nullptr);
}

TEST_F(FieldMenuTest, InfoClosesTheMenuAfterItsDialogInsteadOfReturningToTheList) {
  SetInventory({OBJ_ITEM_PIE, OBJ_ITEM_DONUT});
  ui_menu* m = Open();
  // The two confirms open the item list and then the operation row of the first item; right moves
  // from USE to INFO.
  Press(INPUT_CONFIRM);
  Press(INPUT_CONFIRM);
  Press(INPUT_RIGHT);
  Press(INPUT_CONFIRM);
  EXPECT_EQ(m->_menu, UI_MENU_PAGE_CLOSING);
  EXPECT_EQ(m->_inst_item.get(), nullptr);
  EXPECT_TRUE(DialogOpen());
  Frames(2);
  ASSERT_NE(Menu(), nullptr);
  EXPECT_EQ(Menu()->_menu, UI_MENU_PAGE_CLOSING);
  ReadDialog();
  Frame();
  EXPECT_EQ(Menu(), nullptr);
  // Reading about an item leaves it in the inventory.
  EXPECT_EQ(Item_GetNumber(), 2);
  EXPECT_TRUE(Player()->CanMove());
}

TEST_F(FieldMenuTest, EatingHealsRemovesTheItemAndClosesAfterTheText) {
  SetInventory({OBJ_ITEM_DONUT});
  // The donut heals 12, so 40 becomes 52, which stays below the maximum of 64 and is not cut off.
  Player_SetHp(40);
  Open();
  // The three confirms choose ITEM, the first item and USE.
  Press(INPUT_CONFIRM);
  Press(INPUT_CONFIRM);
  Press(INPUT_CONFIRM);
  EXPECT_EQ(Player_GetHp(), 52);
  EXPECT_EQ(Item_GetNumber(), 0);
  ReadDialog();
  Frame();
  EXPECT_EQ(Menu(), nullptr);
}

TEST_F(FieldMenuTest, AnItemThatSaysNothingClosesTheMenuInTheNextFrame) {
  SetInventory({OBJ_ITEM_HEART_LOCKET});
  Open();
  Press(INPUT_CONFIRM);
  Press(INPUT_CONFIRM);
  Press(INPUT_CONFIRM);
  EXPECT_FALSE(DialogOpen());
  // The menu outlives the frame in which the item is used; only the next one finds no dialog to
  // wait for and closes it.
  ASSERT_NE(Menu(), nullptr);
  Frame();
  EXPECT_EQ(Menu(), nullptr);
  EXPECT_TRUE(Player()->CanMove());
}

TEST_F(FieldMenuTest, ADialogOpeningByItselfSendsTheMenuToClose) {
  ui_menu* m = Open();
  Press(INPUT_DOWN);
  Press(INPUT_CONFIRM);
  ASSERT_EQ(m->_menu, UI_MENU_PAGE_STAT);
  // This dialog does not come from a menu choice, yet the menu must give way to it from whichever
  // page is open, here the statistics, and drop that page's labels.
  Dialog_Add("* Hello.");
  Dialog_Start();
  Frame();
  EXPECT_EQ(m->_menu, UI_MENU_PAGE_CLOSING);
  EXPECT_EQ(m->_inst_stat_0.get(), nullptr);
  ReadDialog();
  Frame();
  EXPECT_EQ(Menu(), nullptr);
}

class FieldStatTest : public FieldMenuTest {
 protected:
  // STAT is the second entry, so one press of down and a confirm reach it from a newly opened
  // menu.
  static ui_menu* OpenStat() {
    ui_menu* m = Open();
    Press(INPUT_DOWN);
    Press(INPUT_CONFIRM);
    EXPECT_EQ(m->_menu, UI_MENU_PAGE_STAT);
    return m;
  }
};

TEST_F(FieldStatTest, ThePageShowsTheFlagsThroughItsMacros) {
  Player_SetName("LIRA");
  Item_SetWeapon(OBJ_ITEM_TOY_KNIFE);
  Item_SetArmor(OBJ_ITEM_FADED_RIBBON);
  Player_SetAtkItem(3);
  Player_SetGold(17);
  // With 100 experience, 10730 - 100 = 10630 remain to the next level, the NEXT figure checked
  // below.
  Player_SetExp(100);
  ui_menu* m = OpenStat();
  EXPECT_EQ(Shown(m->_inst_stat_0),
            "LIRALV12HP64/64ATK22(3)DEF2(0)GOLD17WEAPON:ToyKnife"
            "ARMOR:FadedRibbon");
  // Level 13 needs 10730.
  EXPECT_EQ(Shown(m->_inst_stat_1), "EXP100NEXT10630");
  Press(INPUT_CANCEL);
  EXPECT_EQ(m->_menu, UI_MENU_PAGE_MAIN);
  EXPECT_EQ(m->_inst_stat_0.get(), nullptr);
  EXPECT_EQ(m->_inst_stat_1.get(), nullptr);
}

TEST_F(FieldStatTest, TheLastLevelHasNoNextAndKillsShowOnceThereAreAny) {
  // No level follows 20, so NEXT shows a placeholder instead of a number.
  Player_SetLv(20);
  Player_SetKills(3);
  ui_menu* m = OpenStat();
  EXPECT_EQ(Shown(m->_inst_stat_1), "EXP0NEXTN/AKILLS3");
  Press(INPUT_CANCEL);
  // The strings change while the menu is open on its main page. The statistics labels are made
  // anew on entering the page, so they appear in the new language, and with kills at 0 their line
  // is gone.
  LoadStrings(1);
  Player_SetKills(0);
  // Without a phone contact STAT is the last entry, so this press ends there even if the choice
  // was on it already.
  Press(INPUT_DOWN);
  Press(INPUT_CONFIRM);
  EXPECT_EQ(Shown(m->_inst_stat_1), "ОП0ДАЛЕЕН/Д");
}

TEST_F(FieldStatTest, ANameFromASaveFileShowsLetterForLetter) {
  // The name consists of characters that could be taken for markup in a label's text. Each must
  // appear as typed, and {end} must not cut the text short; the two backslashes in the source are
  // one in the name.
  Player_SetName("{end}&`\\");
  ui_menu* m = OpenStat();
  EXPECT_EQ(Shown(m->_inst_name), "{end}&`\\");
  // Searching backward from position 0 can match only at the very start, so this is a starts-with
  // test and the rest of the page is left unchecked.
  EXPECT_EQ(Shown(m->_inst_stat_0).rfind("{end}&`\\LV12", 0), 0u);
}

}  // namespace
}  // namespace hm::testing
