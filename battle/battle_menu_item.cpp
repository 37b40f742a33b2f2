// The ITEM menu: the list in the board, the new variant's scrollbar and the vanilla variant's
// pages with their cursor.

#include "battle/battle_menu_item.h"

#include <algorithm>
#include <string>

#include "battle/battle.h"
#include "battle/battle_board.h"
#include "battle/battle_dialog.h"
#include "battle/battle_internal.h"
#include "battle/battle_menu.h"
#include "battle/battle_soul.h"
#include "core/anim.h"
#include "core/flag.h"
#include "core/globals.h"
#include "core/input.h"
#include "core/named_sprite.h"
#include "player/item.h"
#include "runtime/graphics/color.h"
#include "runtime/graphics/draw.h"
#include "runtime/graphics/draw_state.h"
#include "runtime/graphics/font.h"
#include "runtime/graphics/text.h"
#include "runtime/objects/instances.h"
#include "text/lang.h"
#include "text/lang_keys.h"

namespace hm {
namespace {

NamedSprite g_dot("spr_battle_menu_item_dot");
NamedSprite g_arrow("spr_battle_menu_item_arrow");
constexpr const char* kEnglishFontName = "font_crypt_of_tomorrow";

constexpr int kWindowRows = 3;
constexpr int kPageSize = 4;

// The scrollbar: its place left of the board's right edge, the spacing of its dots, and the
// arrows' bob.
constexpr double kScrollbarInset = 16;
constexpr double kDotStep = 10;
constexpr double kBobDistance = 5;
constexpr double kBobFrames = 25;
constexpr int kBobPeriod = 60;
constexpr int kBobAlarm = 0;

// The vanilla pages: the cursor's columns and rows, and the page label, all from the board's
// inner top-left corner.
constexpr double kCursorX = -5 + 40, kCursorY = -5 + 36;
constexpr double kColumnStep = 256, kRowStep = 32;
constexpr double kLabelX = -5 + 292, kLabelY = -5 + 86;
constexpr double kLabelScale = 2;
constexpr std::array<const char*, 2> kLabelsEnglish = {"    PAGE 1", "    PAGE 2"};
constexpr std::array<const char*, 2> kLabelsRussian = {"           СТР 1", "           СТР 2"};

bool IsRussian() { return Flag_GetNumber(FLAG_DYNAMIC, DYNAMIC_LANGUAGE) == 1; }

// The board's inner top-left corner (the default board's without one).
struct Corner {
  double left, top;
};
Corner BoardCorner() {
  const battle_board* board = Battle_GetBoard();
  if (!board) return {kBoardDefaultX - kBoardDefaultLeft, kBoardDefaultY - kBoardDefaultUp};
  return {board->x - board->left, board->y - board->up};
}

bool MenuItemOpen() {
  const battle* b = Battle_Get();
  return b && b->_menu == BATTLE_MENU_ITEM;
}

std::string Entry(int place) { return "* " + Item_GetName(Item_Get(place)) + "&"; }
bool Holds(int place) { return Item_IsValid(Item_Get(place)); }

void PlaySwitch() { BattleSounds_Play(BattleSounds_Get().menu_switch); }

// The vanilla cursor's moves, -1 where a key leads nowhere. `held` is the number of items.
// Right goes to the right column, from a page-1 right column on to page 2, and otherwise
// back to the left column of the same row on page 1.
int RightOf(int place, int held) {
  const bool left_column = place % 2 == 0;
  if (left_column && held > place + 1) return place + 1;
  if ((place == 1 || place == 3) && held > place + 3) return place + 3;
  return place % kPageSize / 2 * 2;
}
// Left goes to the left column, from page 2's left column back to page 1's right one, and
// from page 1's left column round to page 2 (its right column first).
int LeftOf(int place, int held) {
  if (place % 2 == 1) return place - 1;
  if (place == 4 || place == 6) return place - 3;
  if (held > place + 5) return place + 5;
  if (held > place + 4) return place + 4;
  if (held > place + 1) return place + 1;
  return -1;
}
// Up and down both switch rows within the page.
int OtherRow(int place, int held) {
  if (place % kPageSize >= 2) return place - 2;
  return held > place + 2 ? place + 2 : place;
}

}  // namespace

void Battle_OpenMenuItem() {
  Battle_SetMenuChoiceItem(0, false);
  // A second opening starts afresh rather than stacking objects.
  rt::Instance_DestroySelector(OBJ_BATTLE_MENU_ITEM_SCROLLBAR);
  rt::Instance_DestroySelector(OBJ_BATTLE_MENU_ITEM_UI);
  if (global::vanilla) {
    rt::Instance_Create<battle_menu_item_ui>(0, 0);
  } else {
    rt::Instance_Create<battle_menu_item_scrollbar>(0, 0);
  }
}

void Battle_ShowMenuItemList(const battle& b) {
  const int first = b._menu_choice_item_first;
  if (!global::vanilla) {
    std::string list;
    const int end = std::min(first + kWindowRows, kItemSlotCount);
    for (int place = first; place < end; ++place) {
      if (Holds(place)) list += Entry(place);
    }
    Battle_SetDialog(list, true);
    return;
  }
  std::string columns[2];
  for (int row = 0; row < kPageSize / 2; ++row) {
    const int left = first + 2 * row;
    if (!Holds(left)) continue;
    columns[0] += Entry(left);
    if (Holds(left + 1)) columns[1] += Entry(left + 1);
  }
  Battle_SetDialog(columns[0], true, false);
  Battle_SetDialog(columns[1], true, true);
}

void battle_menu_item_scrollbar::DeclareFields(rt::FieldList<battle_menu_item_scrollbar>& fields) {
  RT_FIELDS(fields, _offset);
}

void battle_menu_item_scrollbar::OnCreate() {
  depth = kMenuItemDepth;
  const battle_board* board = Battle_GetBoard();
  x = (board ? board->x + board->right : kBoardDefaultX + kBoardDefaultRight) - kScrollbarInset;
  y = board ? board->y : kBoardDefaultY;
  OnAlarm(kBobAlarm);
}

void battle_menu_item_scrollbar::OnAlarm(int index) {
  if (index != kBobAlarm) return;
  Anim_Create(id(), "_offset", TWEEN_SINE, EASE_OUT, 0, kBobDistance, kBobFrames);
  alarm[kBobAlarm] = kBobPeriod;
}

void battle_menu_item_scrollbar::OnStep() {
  if (!MenuItemOpen()) rt::Instance_Destroy(this);
}

bool battle_menu_item_scrollbar::IsUpArrowShown() const {
  const battle* b = Battle_Get();
  return b && Item_GetNumber() > kWindowRows && b->_menu_choice_item_first != 0;
}

bool battle_menu_item_scrollbar::IsDownArrowShown() const {
  const battle* b = Battle_Get();
  const int held = Item_GetNumber();
  return b && held > kWindowRows && b->_menu_choice_item_first != held - kWindowRows;
}

void battle_menu_item_scrollbar::OnDraw() {
  const battle* b = Battle_Get();
  if (!b) return;
  const int held = Item_GetNumber();
  const double top = y - kDotStep * (held / 2);
  for (int i = 0; i < held; ++i) {
    rt::Draw_Sprite(g_dot.id(), i == b->_menu_choice_item ? 1 : 0, x, top + kDotStep * i);
  }
  if (IsUpArrowShown()) rt::Draw_Sprite(g_arrow.id(), 0, x, top - kDotStep - _offset);
  if (IsDownArrowShown()) {
    rt::Draw_SpriteExt(g_arrow.id(), 0, x, top + kDotStep * held + _offset, 1, -1, 0,
                       rt::kColorWhite, 1);
  }
}

void battle_menu_item_ui::DeclareFields(rt::FieldList<battle_menu_item_ui>& fields) {
  RT_FIELDS(fields, slot);
}

void battle_menu_item_ui::OnCreate() {
  depth = kMenuItemDepth;
  const int english_font = rt::Font_Find(kEnglishFontName);
  const bool russian = IsRussian();
  font_ = russian ? Lang_GetFont(kLangFontDeterminationSans, english_font) : english_font;
  const auto& labels = russian ? kLabelsRussian : kLabelsEnglish;
  labels_ = {labels[0], labels[1]};
  // Made in the controller's step, it takes its first step in the next frame; the soul moves
  // onto the list at once.
  PlaceCursor();
}

const std::string& battle_menu_item_ui::PageLabel() const {
  return labels_[slot < kPageSize ? 0 : 1];
}

void battle_menu_item_ui::Choose(int place) {
  slot = place;
  Battle_SetMenuChoiceItem(place);
}

void battle_menu_item_ui::OnStep() {
  if (!MenuItemOpen()) {
    rt::Instance_Destroy(this);
    return;
  }
  const int held = Item_GetNumber();
  if (Input_IsPressed(INPUT_RIGHT)) {
    PlaySwitch();
    Choose(RightOf(slot, held));
  }
  if (Input_IsPressed(INPUT_LEFT)) {
    const int place = LeftOf(slot, held);
    if (place != -1) {
      PlaySwitch();
      Choose(place);
    }
  }
  if (Input_IsPressed(INPUT_UP) || Input_IsPressed(INPUT_DOWN)) {
    PlaySwitch();
    Choose(OtherRow(slot, held));
  }
  PlaceCursor();
}

void battle_menu_item_ui::PlaceCursor() const {
  battle_soul* soul = Battle_GetSoul();
  if (!soul) return;
  const Corner corner = BoardCorner();
  const int on_page = slot % kPageSize;
  soul->x = corner.left + kCursorX + kColumnStep * (on_page % 2);
  soul->y = corner.top + kCursorY + kRowStep * (on_page / 2);
}

void battle_menu_item_ui::OnDraw() {
  const Corner corner = BoardCorner();
  const rt::DrawStateKeeper kept;
  rt::Draw_SetColor(rt::kColorWhite);
  rt::Draw_SetAlpha(1);
  rt::Draw_SetFont(font_);
  rt::Draw_SetHAlign(rt::HAlign::kLeft);
  rt::Draw_SetVAlign(rt::VAlign::kTop);
  rt::Draw_TextTransformed(corner.left + kLabelX, corner.top + kLabelY, PageLabel(), kLabelScale,
                           kLabelScale, 0);
}

}  // namespace hm
