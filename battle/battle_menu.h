#pragma once
// The battle menu: during BATTLE_STATE_MENU the player picks a button (FIGHT, ACT, ITEM,
// MERCY) and then, inside the board, a target, an ACT entry, an item or a MERCY entry. The open
// menu is a number (battle_events.h); lists are written by the controller's narration text
// boxes and the soul is the cursor. Every change of menu or choice may notify the enemies
// (enemy events 3 and 4); confirming a final choice ends the menu state (Battle_EndMenu).
//
// All functions act on the one `battle` instance; without it getters give their fallback and
// setters refuse (false). A choice setter refuses (false, nothing stored) a value out of its
// range; with `events` it calls enemy event 4 after storing.

#include <string>
#include <string_view>

namespace hm {

int Battle_GetMenu();
// Opens a menu: both narration boxes are replaced by what the menu shows, then (with
// `events`) enemy event 3. Any number is stored; -1 shows nothing. True with a controller.
bool Battle_SetMenu(int menu, bool events = true);
// Only in BATTLE_STATE_MENU: closes the menu, acts on the chosen button (item use, weapon fade,
// flee roll), enemy event 5, then the flight, the next state or, with no enemy left, nothing
// (the victory check follows at the end of the step).
bool Battle_EndMenu();

bool Battle_SetMenuChoiceButton(int button, bool events = true);  // 0 to 3
int Battle_GetMenuChoiceButton();
// 0 to the number of present enemies minus 1.
bool Battle_SetMenuChoiceEnemy(int choice, bool events = true);
int Battle_GetMenuChoiceEnemy();
bool Battle_SetMenuChoiceAction(int entry, bool events = true);  // 0 to 5
int Battle_GetMenuChoiceAction();
// 0 to the number of items held minus 1.
bool Battle_SetMenuChoiceItem(int slot, bool events = true);
int Battle_GetMenuChoiceItem();
// 0 to 1, or 0 to the custom entry count minus 1 while the override is on.
bool Battle_SetMenuChoiceMercy(int entry, bool events = true);
int Battle_GetMenuChoiceMercy();
// The item the last ITEM choice used, or -1.
int Battle_GetMenuItemUsedLast();

// Custom MERCY entries shown instead of spare and flee.
bool Battle_SetMenuChoiceMercyOverride(bool enabled);
bool Battle_IsMenuChoiceMercyOverride();
bool Battle_SetMenuChoiceMercyOverrideNumber(int count);  // 1 to 3
int Battle_GetMenuChoiceMercyOverrideNumber();
bool Battle_SetMenuChoiceMercyOverrideName(int index, std::string_view text);  // 0 to 2
std::string Battle_GetMenuChoiceMercyOverrideName(int index);                  // "" outside

// Whether MERCY offers a flee entry, and the outcome of the last flee choice.
bool Battle_SetMenuMercyFleeEnabled(bool enabled);
bool Battle_IsMenuMercyFleeEnabled();
bool Battle_SetFleeable(bool fleeable);
bool Battle_IsFleeable();

// The narration of the button menu, shown the next time that menu opens.
bool Battle_SetMenuDialog(std::string_view text);
std::string Battle_GetMenuDialog();

}  // namespace hm
