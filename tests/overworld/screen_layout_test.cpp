// Every screen that shows text, in each language pack, with the longest strings that pack can
// put there: each line of text stays inside its panel and touches no line of another label.
// Lines are measured from the letters the typers placed (each letter as wide as its glyph and
// as tall as its font's line, times its scale), against the panels the screens draw.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "battle/battle_board.h"
#include "battle/battle_dialog.h"
#include "battle/battle_menu.h"
#include "battle/object_ids.h"
#include "core/flag.h"
#include "core/globals.h"
#include "frontend/logo.h"
#include "frontend/menu.h"
#include "frontend/menu_naming.h"
#include "player/box.h"
#include "player/item.h"
#include "player/object_ids.h"
#include "player/player.h"
#include "runtime/graphics/font.h"
#include "runtime/graphics/text.h"
#include "tests/overworld/field_fixture.h"
#include "text/lang_keys.h"

namespace hm::testing {
namespace {

struct Rect {
  double left, top, right, bottom;
  std::string what;
};

std::string Describe(const Rect& r) {
  std::ostringstream out;
  out << r.what << " [" << r.left << ", " << r.top << " - " << r.right << ", " << r.bottom << "]";
  return out.str();
}

double GlyphWidth(const text_single& letter) {
  rt::Draw_SetFont(letter.font);
  return rt::Text_Width(letter.text) * letter.scale_x;
}

// The lines of a label: one rectangle around the letters of each line.
std::vector<Rect> Lines(const text_typer* typer, const std::string& what) {
  std::vector<Rect> lines;
  if (!typer) return lines;
  for (size_t i = 0; i < typer->_list_inst.size(); ++i) {
    const text_single* letter = Typer_GetLetter(*typer, i);
    if (!letter || letter->text.empty()) continue;
    const Rect glyph{letter->x, letter->y, letter->x + GlyphWidth(*letter),
                     letter->y + rt::Font_GetLineHeight(letter->font) * letter->scale_y, what};
    auto line =
        std::find_if(lines.begin(), lines.end(), [&](const Rect& l) { return l.top == glyph.top; });
    if (line == lines.end()) {
      lines.push_back(glyph);
      lines.back().what = what + " line " + std::to_string(lines.size());
    } else {
      line->left = std::min(line->left, glyph.left);
      line->right = std::max(line->right, glyph.right);
    }
  }
  return lines;
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Every rectangle inside the panel, and no two of different labels overlapping.
void ExpectLaidOut(const std::vector<Rect>& texts, const Rect& panel) {
  ASSERT_FALSE(texts.empty()) << "no text on " << panel.what;
  for (size_t i = 0; i < texts.size(); ++i) {
    const Rect& t = texts[i];
    EXPECT_TRUE(t.left >= panel.left && t.right <= panel.right && t.top >= panel.top &&
                t.bottom <= panel.bottom)
        << Describe(t) << " leaves " << Describe(panel);
    for (size_t j = i + 1; j < texts.size(); ++j) {
      const std::string a = t.what.substr(0, t.what.find(" line "));
      const std::string b = texts[j].what.substr(0, texts[j].what.find(" line "));
      if (a == b) continue;
      EXPECT_FALSE(Overlap(t, texts[j])) << Describe(t) << " touches " << Describe(texts[j]);
    }
  }
}

void Add(std::vector<Rect>& to, const std::vector<Rect>& lines) {
  to.insert(to.end(), lines.begin(), lines.end());
}

// The soul cursor as a 16 x 16 picture around its point.
Rect Soul(double x, double y, const std::string& what) {
  return {x - 8, y - 8, x + 8, y + 8, what};
}

size_t Letters(const std::string& utf8) {
  return static_cast<size_t>(
      std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// The item types of `from` ordered by the length of their names in the loaded pack, longest
// first, repeated to fill `count` places.
std::vector<int> Longest(std::vector<int> from, size_t count) {
  std::stable_sort(from.begin(), from.end(), [](int a, int b) {
    return Letters(Item_GetName(a)) > Letters(Item_GetName(b));
  });
  std::vector<int> out;
  for (size_t i = 0; i < count; ++i) out.push_back(from[i % from.size()]);
  return out;
}

std::vector<int> AllItems() {
  std::vector<int> items;
  for (int type = OBJ_ITEM_BANDAGE; type <= OBJ_ITEM_TOY_KNIFE; ++type) {
    if (Item_IsValid(type)) items.push_back(type);
  }
  return items;
}

const std::vector<int> kWeapons = {OBJ_ITEM_GLOVE,       OBJ_ITEM_NOTEBOOK, OBJ_ITEM_SHOES,
                                   OBJ_ITEM_RUSTY_KNIFE, OBJ_ITEM_STICK,    OBJ_ITEM_TOY_KNIFE};
const std::vector<int> kArmours = {OBJ_ITEM_FADED_RIBBON};

struct Pack {
  const char* name;
  int index;
};

class ScreenLayoutTest : public FieldTest, public ::testing::WithParamInterface<Pack> {
 protected:
  void SetUp() override {
    FieldTest::SetUp();
    Flag_Set(FLAG_DYNAMIC, DYNAMIC_LANGUAGE, GetParam().index);
    Lang_Init();
    ASSERT_TRUE(Lang_LoadList());
    ASSERT_TRUE(Lang_LoadString(GetParam().index));
    ASSERT_TRUE(Lang_LoadSprite(GetParam().index));
    ASSERT_TRUE(Lang_LoadFont(GetParam().index));
  }
  static void Fill(const std::vector<int>& inventory) {
    SetInventory();
    for (int type : inventory) Item_Add(type);
  }
};

TEST_P(ScreenLayoutTest, BoxScreenWithAFullInventoryAndAFullBox) {
  Fill(Longest(AllItems(), kItemSlotCount));
  for (int place = 0; place < kBoxSlotCount; ++place) Box_Remove(0, 0);
  for (int type : Longest(AllItems(), kBoxSlotCount)) Box_Add(0, type);
  UiBox_Open(0);
  Frame();
  const ui_box* s = BoxScreen();
  ASSERT_NE(s, nullptr);
  std::vector<Rect> texts;
  for (const auto& [label, what] :
       {std::pair{&s->_inst_inventory, "inventory title"}, std::pair{&s->_inst_box, "box title"},
        std::pair{&s->_inst_finish, "finish"}}) {
    Add(texts, Lines(label->get(), what));
  }
  // The two lists keep to their sides of the divider (x 321 to 323).
  const std::vector<Rect> inventory = Lines(s->_inst_item_inventory.get(), "inventory list");
  const std::vector<Rect> box = Lines(s->_inst_item_box.get(), "box list");
  EXPECT_EQ(inventory.size(), static_cast<size_t>(kItemSlotCount));
  EXPECT_EQ(box.size(), static_cast<size_t>(kBoxSlotCount));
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
  EXPECT_EQ(texts.size(), static_cast<size_t>(kItemSlotCount));
  const char* names[] = {"use", "info", "drop"};
  const FieldLabel* labels[] = {&m->_inst_item_use, &m->_inst_item_info, &m->_inst_item_drop};
  for (int op = 0; op < UI_MENU_OPERATION_COUNT; ++op) {
    Add(texts, Lines(labels[op]->get(), names[op]));
    // Each operation's soul stands clear of every label of the row.
    texts.push_back(Soul(m->OperateSoulX(op), 377, std::string("soul of ") + names[op]));
  }
  ExpectLaidOut(texts, {194, 58, 528, 408, "the item page's panel"});
}

TEST_P(ScreenLayoutTest, StatPageWithTheLongestEquipmentAndLargeNumbers) {
  Player_SetName("WWWWWW");
  Player_SetLv(20);
  Flag_Set(FLAG_STATIC, STATIC_HP_MAX, 99);
  Flag_Set(FLAG_STATIC, STATIC_HP, 99);
  Flag_Set(FLAG_STATIC, STATIC_ATK, 99);
  Flag_Set(FLAG_STATIC, STATIC_ATK_ITEM, 99);
  Flag_Set(FLAG_STATIC, STATIC_DEF, 99);
  Flag_Set(FLAG_STATIC, STATIC_DEF_ITEM, 99);
  Flag_Set(FLAG_STATIC, STATIC_GOLD, 9999);
  Flag_Set(FLAG_STATIC, STATIC_EXP, 99999);
  Flag_Set(FLAG_STATIC, STATIC_KILLS, 99);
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
  Frame();
  auto* m = rt::Instance_Cast<menu>(rt::Instance_First(OBJ_MENU));
  ASSERT_NE(m, nullptr);
  Frame({INPUT_CONFIRM});  // Begin Game
  ASSERT_EQ(m->_menu, MENU_SCREEN_NAMING);
  const Rect screen{0, 0, 640, 480, "the screen"};
  const int name_font = Lang_GetFont(Lang_GetString("font.menu.0"));
  rt::Draw_SetFont(name_font);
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
  for (const LangSpecialName& row : kLangSpecialNames) names.emplace_back(row.names[0]);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    m->_naming_name = name;
    m->_choice_naming = 1;
    m->_choice_naming_command = MENU_COMMAND_DONE;
    Frame({INPUT_CONFIRM});
    ASSERT_EQ(m->_menu, MENU_SCREEN_CONFIRM);
    std::vector<Rect> texts = {name_rect(name)};
    Add(texts, Lines(m->_inst_confirm_title.get(), "title"));
    Add(texts, Lines(m->_inst_confirm_no.get(), "no"));
    Add(texts, Lines(m->_inst_confirm_yes.get(), "yes"));
    ExpectLaidOut(texts, screen);
    m->_choice_confirm = 0;
    Frame({INPUT_CONFIRM});  // No
  }
  // The reset title, on the same screen.
  m->_confirm_title = Lang_GetString(kLangMenuConfirmTitleReset);
  m->_naming_name = "WWWWWW";
  m->_menu = MENU_SCREEN_CONFIRM;
  m->Build();
  std::vector<Rect> texts = {name_rect(m->_naming_name)};
  Add(texts, Lines(m->_inst_confirm_title.get(), "reset title"));
  Add(texts, Lines(m->_inst_confirm_no.get(), "no"));
  ExpectLaidOut(texts, screen);
}

// The battle's lists inside the board: the narration, the ITEM list of both variants with the
// pack's longest names, and MERCY.
TEST_P(ScreenLayoutTest, BattleListsInsideTheBoard) {
  for (bool vanilla : {false, true}) {
    SCOPED_TRACE(vanilla ? "vanilla" : "new");
    global::vanilla = vanilla;
    Fill(Longest(AllItems(), kItemSlotCount));
    StartBattle(-1, OBJ_BATTLE_ENEMY_PRACTICE, -1,
                GetParam().index == 0 ? kLogoNarrationEnglish : kLogoNarrationRussian);
    const battle_board* board = Battle_GetBoard();
    ASSERT_NE(board, nullptr);
    const Rect inside{board->x - board->left, board->y - board->up, board->x + board->right,
                      board->y + board->down, "the board"};
    Battle_SetMenu(BATTLE_MENU_BUTTON);
    Frames(200);  // the narration typed out
    ExpectLaidOut(Lines(Battle_GetDialog(false), "narration"), inside);
    for (int menu : {BATTLE_MENU_ITEM, BATTLE_MENU_MERCY}) {
      Battle_SetMenu(menu);
      Frame();
      std::vector<Rect> texts = Lines(Battle_GetDialog(false), "left column");
      Add(texts, Lines(Battle_GetDialog(true), "right column"));
      ExpectLaidOut(texts, inside);
    }
  }
  global::vanilla = false;
}

INSTANTIATE_TEST_SUITE_P(Packs, ScreenLayoutTest,
                         ::testing::Values(Pack{"English", 0}, Pack{"Russian", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hm::testing
