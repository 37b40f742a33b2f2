// The battle menu: choices, opening a menu (what the narration boxes show), ending the menu
// state, and the navigation the controller's step runs for the open menu.

#include "battle/battle_menu.h"

#include <string>

#include "battle/battle.h"
#include "battle/battle_board.h"
#include "battle/battle_dialog.h"
#include "battle/battle_enemy.h"
#include "battle/battle_internal.h"
#include "battle/battle_menu_fight.h"
#include "battle/battle_menu_item.h"
#include "battle/battle_result.h"
#include "battle/battle_soul.h"
#include "battle/battle_state.h"
#include "core/flag.h"
#include "core/globals.h"
#include "core/input.h"
#include "player/item.h"
#include "runtime/audio/audio.h"
#include "text/lang.h"
#include "text/lang_keys.h"

namespace hm {
namespace {

constexpr int kButtonCount = 4;
constexpr int kMercyEntryCount = 2;  // spare and flee
constexpr int kMercyFleeEntry = 1;
constexpr int kMercyOverrideMax = 3;
// Rows of the item window in the new variant; entries of an item page in the vanilla one.
constexpr int kItemWindowRows = 3;
constexpr int kItemPageSize = 4;

// Cursor rows are this far apart; the right column is this far right of the left one.
constexpr double kCursorRowStep = 32;
constexpr double kCursorColumnStep = 256;

bool Pressed(int input) { return Input_IsPressed(input); }

void PlaySwitch() { BattleSounds_Play(BattleSounds_Get().menu_switch); }
int PlayConfirm() { return BattleSounds_Play(BattleSounds_Get().menu_confirm); }
// A move of the cursor sounds only when the choice accepted it.
void Move(bool accepted) {
  if (accepted) PlaySwitch();
}

// Stores a choice when `accepted`, then notifies the enemies.
bool Choose(int* field, int value, bool accepted, bool events) {
  if (!accepted) return false;
  *field = value;
  if (events) Battle_CallEnemyEvent(ENEMY_EVENT_MENU_CHOICE_SWITCH);
  return true;
}

// The soul as the cursor on row `row` of a list inside the board, in the left (0) or right (1)
// column.
void PlaceCursor(int column, int row) {
  battle_soul* soul = Battle_GetSoul();
  if (!soul) return;
  const battle_board* board = Battle_GetBoard();
  const double left = board ? board->x - board->left : kBoardDefaultX - kBoardDefaultLeft;
  const double top = board ? board->y - board->up : kBoardDefaultY - kBoardDefaultUp;
  soul->x = left - 5 + 40 + kCursorColumnStep * column;
  soul->y = top - 5 + 36 + kCursorRowStep * row;
}

int ChosenEnemySlot(const battle& b) {
  return Battle_ConvertMenuChoiceEnemyToEnemySlot(b._menu_choice_enemy);
}

int MercyLastEntry(const battle& b) {
  if (b._menu_choice_mercy_override) return b._menu_choice_mercy_override_number - 1;
  return b._menu_mercy_flee_enabled ? kMercyFleeEntry : 0;
}

bool AnyEnemySpareable() {
  for (int slot = 0; slot < BATTLE_ENEMY_SLOT_COUNT; ++slot) {
    if (Battle_GetEnemy(slot) && Battle_IsEnemySpareable(slot)) return true;
  }
  return false;
}

// The names of the present enemies, spareable ones in yellow, one per line.
void ShowTargets(battle& b) {
  if (b._menu_choice_enemy >= Battle_GetEnemyNumber()) Battle_SetMenuChoiceEnemy(0, false);
  std::string list;
  for (int slot = 0; slot < BATTLE_ENEMY_SLOT_COUNT; ++slot) {
    if (!Battle_GetEnemy(slot)) continue;
    if (Battle_IsEnemySpareable(slot)) list += "{color `yellow`}";
    list += Battle_GetEnemyName(slot) + "{color `white`}&";
  }
  Battle_SetDialog(list, true);
}

// The chosen enemy's ACT entries: even entries in the left column, odd ones in the right.
void ShowActions(battle& b) {
  const int slot = ChosenEnemySlot(b);
  const int count = Battle_GetEnemyActionNumber(slot);
  if (b._menu_choice_action >= count) Battle_SetMenuChoiceAction(0, false);
  std::string columns[2];
  for (int entry = 0; entry < count; ++entry) {
    columns[entry % 2] += Battle_GetEnemyActionName(slot, entry) + "&";
  }
  Battle_SetDialog(columns[0], true, false);
  Battle_SetDialog(columns[1], true, true);
}

void ShowMercy(battle& b) {
  std::string list;
  if (b._menu_choice_mercy_override) {
    if (b._menu_choice_mercy >= b._menu_choice_mercy_override_number) {
      Battle_SetMenuChoiceMercy(0, false);
    }
    for (int i = 0; i < b._menu_choice_mercy_override_number; ++i) {
      list += b._menu_choice_mercy_override_name[i] + "&";
    }
  } else {
    if (b._menu_choice_mercy > MercyLastEntry(b)) Battle_SetMenuChoiceMercy(0, false);
    if (AnyEnemySpareable()) list += "{color `yellow`}";
    list += Lang_GetString(kLangBattleMercySpare);
    if (b._menu_mercy_flee_enabled) {
      list += "&{color `white`}" + Lang_GetString(kLangBattleMercyFlee);
    }
  }
  Battle_SetDialog(list, true);
}

void StepButtonMenu(battle& b) {
  if (Pressed(INPUT_LEFT)) {
    PlaySwitch();
    Battle_SetMenuChoiceButton((b._menu_choice_button + kButtonCount - 1) % kButtonCount);
  }
  if (Pressed(INPUT_RIGHT)) {
    PlaySwitch();
    Battle_SetMenuChoiceButton((b._menu_choice_button + 1) % kButtonCount);
  }
  if (!Pressed(INPUT_CONFIRM)) return;
  const int confirm = PlayConfirm();
  switch (b._menu_choice_button) {
    case BATTLE_BUTTON_FIGHT:
      Battle_SetMenu(BATTLE_MENU_FIGHT_TARGET);
      break;
    case BATTLE_BUTTON_ACT:
      Battle_SetMenu(BATTLE_MENU_ACT_TARGET);
      break;
    case BATTLE_BUTTON_ITEM:
      // With an empty inventory nothing opens and the confirmation is taken back.
      if (Battle_GetItemCount() == 0) {
        rt::Audio_Stop(confirm);
      } else {
        Battle_SetMenu(BATTLE_MENU_ITEM);
      }
      break;
    case BATTLE_BUTTON_MERCY:
      Battle_SetMenu(BATTLE_MENU_MERCY);
      break;
  }
}

// FIGHT and ACT target lists. Cancel and confirm are both tested, in this order, so pressing
// both in one frame goes on to the next menu.
void StepTargetMenu(battle& b, int next_menu) {
  if (Pressed(INPUT_UP)) Move(Battle_SetMenuChoiceEnemy(b._menu_choice_enemy - 1));
  if (Pressed(INPUT_DOWN)) Move(Battle_SetMenuChoiceEnemy(b._menu_choice_enemy + 1));
  if (Pressed(INPUT_CANCEL)) Battle_SetMenu(BATTLE_MENU_BUTTON);
  if (Pressed(INPUT_CONFIRM)) {
    PlayConfirm();
    Battle_SetMenu(next_menu);
  }
}

// Cancel wins over confirm in the final lists.
void StepFinalChoice(int cancel_menu) {
  if (Pressed(INPUT_CANCEL)) {
    Battle_SetMenu(cancel_menu);
  } else if (Pressed(INPUT_CONFIRM)) {
    PlayConfirm();
    Battle_EndMenu();
  }
}

// ACT entries in two columns: up and down move by a row, left and right between columns.
void StepActionMenu(battle& b) {
  const int count = Battle_GetEnemyActionNumber(ChosenEnemySlot(b));
  const int& entry = b._menu_choice_action;
  if (Pressed(INPUT_UP) && entry - 2 >= 0) Move(Battle_SetMenuChoiceAction(entry - 2));
  if (Pressed(INPUT_DOWN) && entry + 2 < count) Move(Battle_SetMenuChoiceAction(entry + 2));
  if (Pressed(INPUT_LEFT) && entry % 2 == 1) Move(Battle_SetMenuChoiceAction(entry - 1));
  if (Pressed(INPUT_RIGHT) && entry % 2 == 0 && entry + 1 < count) {
    Move(Battle_SetMenuChoiceAction(entry + 1));
  }
  StepFinalChoice(BATTLE_MENU_ACT_TARGET);
}

void StepMercyMenu(battle& b) {
  const int& entry = b._menu_choice_mercy;
  if (Pressed(INPUT_UP) && entry - 1 >= 0) Move(Battle_SetMenuChoiceMercy(entry - 1));
  if (Pressed(INPUT_DOWN) && entry + 1 <= MercyLastEntry(b)) {
    Move(Battle_SetMenuChoiceMercy(entry + 1));
  }
  StepFinalChoice(BATTLE_MENU_BUTTON);
}

// The item list. In the new variant up and down move through the window, and a movement press
// holds back a confirm of the same frame; the vanilla pages move their own cursor
// (battle_menu_item_ui), so only cancel and confirm are read here.
void StepItemMenu(battle& b) {
  const bool moved = !global::vanilla && (Pressed(INPUT_UP) || Pressed(INPUT_DOWN));
  if (!global::vanilla) {
    if (Pressed(INPUT_UP)) Move(Battle_SetMenuChoiceItem(b._menu_choice_item - 1));
    if (Pressed(INPUT_DOWN)) Move(Battle_SetMenuChoiceItem(b._menu_choice_item + 1));
  }
  if (!moved) {
    StepFinalChoice(BATTLE_MENU_BUTTON);
  } else if (Pressed(INPUT_CANCEL)) {
    Battle_SetMenu(BATTLE_MENU_BUTTON);
  }
}

// The soul follows the choice of the list now open; the buttons place it in the button menu,
// and it is hidden in the FIGHT menus.
void PlaceCursorForMenu(const battle& b) {
  switch (b._menu) {
    case BATTLE_MENU_FIGHT_TARGET:
    case BATTLE_MENU_ACT_TARGET:
      PlaceCursor(0, b._menu_choice_enemy);
      break;
    case BATTLE_MENU_ACT_ACTION:
      PlaceCursor(b._menu_choice_action % 2, b._menu_choice_action / 2);
      break;
    case BATTLE_MENU_MERCY:
      PlaceCursor(0, b._menu_choice_mercy);
      break;
    case BATTLE_MENU_ITEM:
      if (!global::vanilla) PlaceCursor(0, b._menu_choice_item - b._menu_choice_item_first);
      break;
    default:
      break;
  }
}

}  // namespace

int Battle_GetItemCount() { return Item_GetNumber(); }

void Battle_StepMenu(battle& b) {
  switch (b._menu) {
    case BATTLE_MENU_BUTTON:
      StepButtonMenu(b);
      break;
    case BATTLE_MENU_FIGHT_TARGET:
      StepTargetMenu(b, BATTLE_MENU_FIGHT_AIM);
      break;
    case BATTLE_MENU_ACT_TARGET:
      StepTargetMenu(b, BATTLE_MENU_ACT_ACTION);
      break;
    case BATTLE_MENU_ACT_ACTION:
      StepActionMenu(b);
      break;
    case BATTLE_MENU_MERCY:
      StepMercyMenu(b);
      break;
    case BATTLE_MENU_ITEM:
      StepItemMenu(b);
      break;
    case BATTLE_MENU_FIGHT_ANIM:
    case BATTLE_MENU_FIGHT_DAMAGE:
      Battle_StepMenuFight(b);
      break;
    default:
      // The aim menu is run by its aim object.
      break;
  }
  if (b._state == BATTLE_STATE_MENU) PlaceCursorForMenu(b);
}

int Battle_GetMenu() {
  const battle* b = Battle_Get();
  return b ? b->_menu : BATTLE_MENU_NONE;
}

bool Battle_SetMenu(int menu, bool events) {
  battle* b = Battle_Get();
  if (!b) return false;
  b->_menu = menu;
  Battle_SetDialog("", false, false);
  Battle_SetDialog("", false, true);
  switch (menu) {
    case BATTLE_MENU_BUTTON:
      Battle_SetDialog(b->_menu_dialog);
      break;
    case BATTLE_MENU_FIGHT_TARGET:
    case BATTLE_MENU_ACT_TARGET:
      ShowTargets(*b);
      break;
    case BATTLE_MENU_FIGHT_AIM:
      Battle_OpenMenuFightAim(*b);
      break;
    case BATTLE_MENU_ACT_ACTION:
      ShowActions(*b);
      break;
    case BATTLE_MENU_ITEM:
      Battle_OpenMenuItem();
      break;
    case BATTLE_MENU_MERCY:
      ShowMercy(*b);
      break;
    default:
      break;
  }
  if (events) Battle_CallEnemyEvent(ENEMY_EVENT_MENU_SWITCH);
  if (menu == BATTLE_MENU_FIGHT_ANIM) Battle_CallMenuFightEvent(FIGHT_EVENT_ANIM_START);
  if (menu == BATTLE_MENU_FIGHT_DAMAGE) Battle_CallMenuFightEvent(FIGHT_EVENT_DAMAGE_START);
  return true;
}

bool Battle_EndMenu() {
  battle* b = Battle_Get();
  if (!b || b->_state != BATTLE_STATE_MENU) return false;
  Battle_SetMenu(BATTLE_MENU_NONE, false);
  if (b->_menu_choice_button == BATTLE_BUTTON_ITEM) {
    // The use typically queues narration for the dialog state and uses up or equips the item.
    b->_menu_item_used_last = Item_Get(b->_menu_choice_item);
    Item_CallEvent(b->_menu_item_used_last, ITEM_EVENT_USE, b->_menu_choice_item);
  }
  if (b->_menu_choice_button == BATTLE_BUTTON_FIGHT) {
    Battle_CallMenuFightEvent(FIGHT_EVENT_MENU_END);
  }
  const bool flee_chosen =
      b->_menu_choice_button == BATTLE_BUTTON_MERCY && b->_menu_choice_mercy == kMercyFleeEntry;
  if (flee_chosen) b->_menu_fleeable = b->_menu_mercy_flee_enabled;
  Battle_CallEnemyEvent(ENEMY_EVENT_MENU_END);
  // With no enemy left the victory check at the end of the step ends the battle.
  if (Battle_GetEnemyNumber() == 0) return true;
  if (b->_menu_choice_button == BATTLE_BUTTON_MERCY && b->_menu_choice_mercy == kMercyFleeEntry &&
      b->_menu_fleeable) {
    Battle_Flee();
  } else {
    Battle_GotoNextState();
  }
  return true;
}

bool Battle_SetMenuChoiceButton(int button, bool events) {
  battle* b = Battle_Get();
  return b && Choose(&b->_menu_choice_button, button, button >= 0 && button < kButtonCount, events);
}

int Battle_GetMenuChoiceButton() {
  const battle* b = Battle_Get();
  return b ? b->_menu_choice_button : 0;
}

bool Battle_SetMenuChoiceEnemy(int choice, bool events) {
  battle* b = Battle_Get();
  return b && Choose(&b->_menu_choice_enemy, choice,
                     choice >= 0 && choice < Battle_GetEnemyNumber(), events);
}

int Battle_GetMenuChoiceEnemy() {
  const battle* b = Battle_Get();
  return b ? b->_menu_choice_enemy : 0;
}

bool Battle_SetMenuChoiceAction(int entry, bool events) {
  battle* b = Battle_Get();
  return b && Choose(&b->_menu_choice_action, entry,
                     entry >= 0 && entry < BATTLE_ENEMY_ACTION_COUNT, events);
}

int Battle_GetMenuChoiceAction() {
  const battle* b = Battle_Get();
  return b ? b->_menu_choice_action : 0;
}

bool Battle_SetMenuChoiceItem(int slot, bool events) {
  battle* b = Battle_Get();
  if (!b || slot < 0 || slot >= Battle_GetItemCount()) return false;
  b->_menu_choice_item = slot;
  // The first shown slot follows the choice: row by row through the window of the new
  // variant, page by page in the vanilla one.
  int& first = b->_menu_choice_item_first;
  if (global::vanilla) {
    first = slot / kItemPageSize * kItemPageSize;
  } else {
    while (slot < first) --first;
    while (slot > first + kItemWindowRows - 1) ++first;
  }
  // Only the open item menu shows the list; elsewhere the boxes hold another menu's text.
  if (b->_menu == BATTLE_MENU_ITEM) Battle_ShowMenuItemList(*b);
  if (events) Battle_CallEnemyEvent(ENEMY_EVENT_MENU_CHOICE_SWITCH);
  return true;
}

int Battle_GetMenuChoiceItem() {
  const battle* b = Battle_Get();
  return b ? b->_menu_choice_item : 0;
}

bool Battle_SetMenuChoiceMercy(int entry, bool events) {
  battle* b = Battle_Get();
  if (!b) return false;
  const int count =
      b->_menu_choice_mercy_override ? b->_menu_choice_mercy_override_number : kMercyEntryCount;
  return Choose(&b->_menu_choice_mercy, entry, entry >= 0 && entry < count, events);
}

int Battle_GetMenuChoiceMercy() {
  const battle* b = Battle_Get();
  return b ? b->_menu_choice_mercy : 0;
}

int Battle_GetMenuItemUsedLast() {
  const battle* b = Battle_Get();
  return b ? b->_menu_item_used_last : -1;
}

bool Battle_SetMenuChoiceMercyOverride(bool enabled) {
  battle* b = Battle_Get();
  if (!b) return false;
  b->_menu_choice_mercy_override = enabled;
  return true;
}

bool Battle_IsMenuChoiceMercyOverride() {
  const battle* b = Battle_Get();
  return b && b->_menu_choice_mercy_override;
}

bool Battle_SetMenuChoiceMercyOverrideNumber(int count) {
  battle* b = Battle_Get();
  if (!b || count < 1 || count > kMercyOverrideMax) return false;
  b->_menu_choice_mercy_override_number = count;
  return true;
}

int Battle_GetMenuChoiceMercyOverrideNumber() {
  const battle* b = Battle_Get();
  return b ? b->_menu_choice_mercy_override_number : 1;
}

bool Battle_SetMenuChoiceMercyOverrideName(int index, std::string_view text) {
  battle* b = Battle_Get();
  if (!b || index < 0 || index >= kMercyOverrideMax) return false;
  b->_menu_choice_mercy_override_name[index] = std::string(text);
  return true;
}

std::string Battle_GetMenuChoiceMercyOverrideName(int index) {
  const battle* b = Battle_Get();
  if (!b || index < 0 || index >= kMercyOverrideMax) return "";
  return b->_menu_choice_mercy_override_name[index];
}

bool Battle_SetMenuMercyFleeEnabled(bool enabled) {
  battle* b = Battle_Get();
  if (!b) return false;
  b->_menu_mercy_flee_enabled = enabled;
  return true;
}

bool Battle_IsMenuMercyFleeEnabled() {
  const battle* b = Battle_Get();
  return b && b->_menu_mercy_flee_enabled;
}

bool Battle_SetFleeable(bool fleeable) {
  battle* b = Battle_Get();
  if (!b) return false;
  b->_menu_fleeable = fleeable;
  return true;
}

bool Battle_IsFleeable() {
  const battle* b = Battle_Get();
  return b && b->_menu_fleeable;
}

bool Battle_SetMenuDialog(std::string_view text) {
  battle* b = Battle_Get();
  if (!b) return false;
  b->_menu_dialog = std::string(text);
  return true;
}

std::string Battle_GetMenuDialog() {
  const battle* b = Battle_Get();
  return b ? b->_menu_dialog : "";
}

}  // namespace hm
