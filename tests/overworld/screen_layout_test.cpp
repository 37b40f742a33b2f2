// The field's screens, naming and the confirmations, in each language pack, with the longest
// strings that pack can put there: each line of text stays inside its panel and touches no
// line of another label (tests/overworld/screen_layout.h). The battle's texts are in
// battle_layout_test.cpp.

#include "tests/overworld/screen_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/settings.h"
#include "frontend/menu.h"
#include "frontend/menu_naming.h"
#include "frontend/settings_menu.h"
#include "player/box.h"
#include "player/player.h"
#include "text/lang_keys.h"

namespace hm::testing {
namespace {

// Longest repeats the pack's item names, longest first, until the places are filled, so both lists
// are full of wide lines.
TEST_P(ScreenLayoutTest, BoxScreenWithAFullInventoryAndAFullBox) {
  Fill(Longest(AllItems(), kItemSlotCount));
  // Place 0 is taken out once for each place of the box. This relies on the later items moving up,
  // and clears what a new game keeps there before the long names go in.
  for (int place = 0; place < kBoxSlotCount; ++place) Box_Remove(0, 0);
  for (int type : Longest(AllItems(), kBoxSlotCount)) Box_Add(0, type);
  UiBox_Open(0);
  Frame();
  const ui_box* s = BoxScreen();
  ASSERT_NE(s, nullptr);
  std::vector<Rect> texts;
  // The second half of each pair names the label in failures and tells labels apart: ExpectLaidOut
  // does not compare rectangles that share a name, so each label needs its own.
  for (const auto& [label, what] :
       {std::pair{&s->_inst_inventory, "inventory title"}, std::pair{&s->_inst_box, "box title"},
        std::pair{&s->_inst_finish, "finish"}}) {
    Add(texts, Lines(label->get(), what));
  }
  // The two lists keep to their sides of the divider (x 321 to 323).
  const std::vector<Rect> inventory = Lines(s->_inst_item_inventory.get(), "inventory list");
  const std::vector<Rect> box = Lines(s->_inst_item_box.get(), "box list");
  // Lines groups letters by their top edge, so one rectangle per place means that no name wrapped
  // onto a second line and no two rows share a height.
  EXPECT_EQ(inventory.size(), static_cast<size_t>(kItemSlotCount));
  EXPECT_EQ(box.size(), static_cast<size_t>(kBoxSlotCount));
  // The panel check alone would let a long inventory name run across the divider wherever the box
  // row beside it leaves room, so each side gets its own limit.
  for (const Rect& line : inventory) EXPECT_LT(line.right, 321) << Describe(line);
  for (const Rect& line : box) EXPECT_GT(line.left, 324) << Describe(line);
  Add(texts, inventory);
  Add(texts, box);
  ExpectLaidOut(texts, {22, 22, 620, 460, "the box screen's panel"});
}

TEST_P(ScreenLayoutTest, FieldItemPageAndItsOperations) {
  Fill(Longest(AllItems(), kItemSlotCount));
  Frame({INPUT_MENU});
  Frame({INPUT_CONFIRM});  // ITEM
  Frame({INPUT_CONFIRM});  // the first item's operations
  ui_menu* m = Menu();
  ASSERT_NE(m, nullptr);
  ASSERT_EQ(m->_menu, UI_MENU_PAGE_ITEM_OPERATE);
  std::vector<Rect> texts = Lines(m->_inst_item.get(), "item list");
  // A full list gives one line per carried item. A smaller number would mean that a row is missing
  // and the checks below measure less than they seem to.
  EXPECT_EQ(texts.size(), static_cast<size_t>(kItemSlotCount));
  const char* names[] = {"use", "info", "drop"};
  const FieldLabel* labels[] = {&m->_inst_item_use, &m->_inst_item_info, &m->_inst_item_drop};
  // The names and labels arrays follow the order of the operation indices, because op also picks
  // the soul's position. A soul has a name of its own, "soul of use", so it is compared with the
  // label it belongs to as well. At y 377 its picture reaches from 369 to 385.
  for (int op = 0; op < UI_MENU_OPERATION_COUNT; ++op) {
    Add(texts, Lines(labels[op]->get(), names[op]));
    // Each operation's soul stands clear of every label of the row.
    texts.push_back(Soul(m->OperateSoulX(op), 377, std::string("soul of ") + names[op]));
  }
  ExpectLaidOut(texts, {194, 58, 528, 408, "the item page's panel"});
}

TEST_P(ScreenLayoutTest, StatPageWithTheLongestEquipmentAndLargeNumbers) {
  // Six of a wide letter fill the longest name that a loaded save keeps.
  Player_SetName("WWWWWW");
  Player_SetLv(20);
  // The numbers go straight into their slots, so the page gets wide values together that need not
  // belong to LV 20.
  Flag_Set(FLAG_STATIC, STATIC_HP_MAX, 99);
  Flag_Set(FLAG_STATIC, STATIC_HP, 99);
  Flag_Set(FLAG_STATIC, STATIC_ATK, 99);
  Flag_Set(FLAG_STATIC, STATIC_ATK_ITEM, 99);
  Flag_Set(FLAG_STATIC, STATIC_DEF, 99);
  Flag_Set(FLAG_STATIC, STATIC_DEF_ITEM, 99);
  Flag_Set(FLAG_STATIC, STATIC_GOLD, 9999);
  Flag_Set(FLAG_STATIC, STATIC_EXP, 99999);
  Flag_Set(FLAG_STATIC, STATIC_KILLS, 99);
  // The choice depends on the loaded pack: the longest weapon name in one language need not be the
  // longest in the other.
  Item_SetWeapon(Longest(kWeapons, 1)[0]);
  Item_SetArmor(Longest(kArmours, 1)[0]);
  Frame({INPUT_MENU});
  Frame({INPUT_DOWN});
  Frame({INPUT_CONFIRM});  // STAT
  ui_menu* m = Menu();
  ASSERT_NE(m, nullptr);
  ASSERT_EQ(m->_menu, UI_MENU_PAGE_STAT);
  std::vector<Rect> texts = Lines(m->_inst_stat_0.get(), "statistics");
  Add(texts, Lines(m->_inst_stat_1.get(), "experience"));
  ExpectLaidOut(texts, {194, 58, 528, 464, "the statistics page's panel"});
}

TEST_P(ScreenLayoutTest, SaveScreenWithALongNameAndPlayTime) {
  Player_SetName("WWWWWW");
  Player_SetLv(20);
  Flag_Set(FLAG_STATIC, STATIC_TIME, 59999);
  // The screen shows the saved file and not the live values, so the long name and the time 999:59
  // (59999 = 999 * 60 + 59) have to be written first.
  ASSERT_TRUE(Player_Save(0));
  Talk(*First<char_save>());
  Frame();
  ui_save* s = SaveScreen();
  ASSERT_NE(s, nullptr);
  std::vector<Rect> texts;
  for (const auto& [label, what] :
       {std::pair{&s->_inst_name, "name"}, std::pair{&s->_inst_lv, "level"},
        std::pair{&s->_inst_time, "time"}, std::pair{&s->_inst_room, "room"},
        std::pair{&s->_inst_save, "save"}, std::pair{&s->_inst_return, "return"}}) {
    Add(texts, Lines(label->get(), what));
  }
  ExpectLaidOut(texts, {114, 124, 526, 286, "the save screen's panel"});
  Frame({INPUT_CONFIRM});  // saved: the yellow summary and the saved word
  std::vector<Rect> saved;
  // Return is left out of this list, because its label is gone once the game is saved. The Save
  // label now holds the longer saved word and must still fit.
  for (const auto& [label, what] :
       {std::pair{&s->_inst_name, "name"}, std::pair{&s->_inst_lv, "level"},
        std::pair{&s->_inst_time, "time"}, std::pair{&s->_inst_room, "room"},
        std::pair{&s->_inst_save, "saved"}}) {
    Add(saved, Lines(label->get(), what));
  }
  ExpectLaidOut(saved, {114, 124, 526, 286, "the save screen's panel"});
}

// Naming and every confirmation title (the plain one, each special name's and the reset's),
// each at the first frame of the name's glide, on the 640 x 480 screen.
TEST_P(ScreenLayoutTest, NamingAndEveryConfirmation) {
  rt::Room_Goto(ROOM_MENU);
  // The room change takes effect with the frame, so the menu object can be looked up after it and
  // not before.
  Frame();
  auto* m = rt::Instance_Cast<menu>(rt::Instance_First(OBJ_MENU));
  ASSERT_NE(m, nullptr);
  Frame({INPUT_CONFIRM});  // Begin Game
  ASSERT_EQ(m->_menu, MENU_SCREEN_NAMING);
  const Rect screen{0, 0, 640, 480, "the screen"};
  const int name_font = Lang_GetFont(Lang_GetString("font.menu.0"));
  rt::Draw_SetFont(name_font);
  // The name has no label among those measured here, so its rectangle is worked out from the font:
  // from (280, 110), with width and line height doubled for its scale of 2.
  auto name_rect = [&](const std::string& name) {
    return Rect{280, 110, 280 + rt::Text_Width(name) * 2,
                110 + rt::Font_GetLineHeight(name_font) * 2.0, "the name"};
  };
  {
    m->_naming_name = "WWWWWW";
    std::vector<Rect> texts = {name_rect(m->_naming_name)};
    Add(texts, Lines(m->_inst_naming_title.get(), "naming title"));
    Add(texts, Lines(m->_inst_naming_letters.get(), "letters"));
    Add(texts, Lines(m->_inst_naming_quit.get(), "quit"));
    Add(texts, Lines(m->_inst_naming_backspace.get(), "backspace"));
    Add(texts, Lines(m->_inst_naming_done.get(), "done"));
    ExpectLaidOut(texts, screen);
  }
  std::vector<std::string> names = {"WWWWWW"};
  // The six wide letters bring up the plain title, and the first name of each row brings up that
  // row's own title.
  for (const LangSpecialName& row : kLangSpecialNames) names.emplace_back(row.names[0]);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    // The name and the cursor are set by hand, straight onto Done, which saves walking the letter
    // grid. The confirm that follows takes the menu's normal way to the confirmation.
    m->_naming_name = name;
    m->_choice_naming = 1;
    m->_choice_naming_command = MENU_COMMAND_DONE;
    Frame({INPUT_CONFIRM});
    ASSERT_EQ(m->_menu, MENU_SCREEN_CONFIRM);
    std::vector<Rect> texts = {name_rect(name)};
    Add(texts, Lines(m->_inst_confirm_title.get(), "title"));
    Add(texts, Lines(m->_inst_confirm_no.get(), "no"));
    // Lines returns nothing for a label that does not exist, so a title that offers no Yes passes
    // through the same code.
    Add(texts, Lines(m->_inst_confirm_yes.get(), "yes"));
    ExpectLaidOut(texts, screen);
    // No leads back to naming, where the next pass puts in its own name.
    m->_choice_confirm = 0;
    Frame({INPUT_CONFIRM});  // No
  }
  // The reset title, on the same screen.
  m->_confirm_title = Lang_GetString(kLangMenuConfirmTitleReset);
  m->_naming_name = "WWWWWW";
  m->_menu = MENU_SCREEN_CONFIRM;
  // The fields were changed without any input, so the menu has to rebuild its labels to show the
  // new title.
  m->Build();
  std::vector<Rect> texts = {name_rect(m->_naming_name)};
  Add(texts, Lines(m->_inst_confirm_title.get(), "reset title"));
  Add(texts, Lines(m->_inst_confirm_no.get(), "no"));
  ExpectLaidOut(texts, screen);
}

// The settings room's pages in the pack's own language with their longest values (the window
// fitted to the screen, full volumes) and the Controls page waiting for a key and for a pad button:
// every text on the screen and clear of every other.
TEST_P(ScreenLayoutTest, SettingsPagesOnTheScreen) {
  Settings_Change(SETTINGS_LANGUAGE, GetParam().index);
  // Fitted to the screen and full volume are the values with the longest text on the main page.
  Settings_Change(SETTINGS_WINDOW_SCALE, SETTINGS_SCALE_FIT);
  Settings_Change(SETTINGS_MUSIC_VOLUME, 100);
  Settings_Change(SETTINGS_SOUND_VOLUME, 100);
  rt::Room_Goto(ROOM_SETTINGS);
  Frame();
  auto* m = rt::Instance_Cast<menu_settings>(rt::Instance_First(OBJ_MENU_SETTINGS));
  ASSERT_NE(m, nullptr);
  struct PageCase {
    const char* what;
    int page;
    bool waiting;
    int column;
  };
  for (const PageCase& c :
       {PageCase{"main page", SETTINGS_PAGE_MAIN, false, 0},
        PageCase{"controls", SETTINGS_PAGE_CONTROLS, false, 0},
        PageCase{"waiting for a key", SETTINGS_PAGE_CONTROLS, true, 0},
        PageCase{"waiting for a pad button", SETTINGS_PAGE_CONTROLS, true, 1}}) {
    SCOPED_TRACE(c.what);
    // The page state is written directly, and Texts works out its list from these fields, so no
    // key or pad input is needed to reach the waiting rows.
    m->_page = c.page;
    m->_waiting = c.waiting;
    m->_column = c.column;
    m->_row = 0;
    // Text_Width measures in the font set for drawing, so the page's own font has to be set before
    // its texts are measured.
    rt::Draw_SetFont(m->font());
    const double line = rt::Font_GetLineHeight(m->font());
    std::vector<Rect> texts;
    for (const SettingsText& t : m->Texts()) {
      const double w = rt::Text_Width(t.text) * t.scale;
      // The x of a text is its left edge, middle or right edge, depending on the alignment. A text
      // 100 wide at x 320 spans 320 to 420, 270 to 370 or 220 to 320.
      const double left = t.align == rt::HAlign::kLeft     ? t.x
                          : t.align == rt::HAlign::kCenter ? t.x - w / 2
                                                           : t.x - w;
      texts.push_back({left, t.y, left + w, t.y + line * t.scale, "\"" + t.text + "\""});
    }
    ExpectLaidOut(texts, {0, 0, 640, 480, "the screen"});
  }
  // The last case leaves the page waiting for a pad button, and that state is ended before the
  // fixture takes the room down.
  m->_waiting = false;
}

// Each test above runs once per pack; the index selects the strings, sprites and fonts that SetUp
// loads. The name becomes part of the test's name, so it must keep to letters and digits.
INSTANTIATE_TEST_SUITE_P(Packs, ScreenLayoutTest,
                         ::testing::Values(Pack{"English", 0}, Pack{"Russian", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hm::testing
