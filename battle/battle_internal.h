#pragma once
// Internals of the controller, shared by the files it is split into (the step and the room
// start in battle.cpp, the states, the menu, the results) and by the screen objects it makes
// (buttons, status line). Nothing else includes this.

#include <string>

namespace hm {

class battle;

// Sounds the controller plays, resolved once when the controller is created.
struct BattleSounds {
  int menu_switch = -1;
  int menu_confirm = -1;
  int level_up = -1;
  // The boss's two battle themes, which leaving the battle stops.
  int boss_theme_1 = -1;
  int boss_theme_2 = -1;
};
void BattleSounds_Resolve();
const BattleSounds& BattleSounds_Get();
// Plays a sound once; the playback handle, or -1.
int BattleSounds_Play(int sound);

// The entry actions of a state, run by Battle_SetState once `_state` is set.
void Battle_EnterState(battle& b, int state);
// The menu block of the step: the navigation of the open menu and the soul as its cursor.
void Battle_StepMenu(battle& b);
// The victory: end state, battle music stopped, rewards paid and the result text shown.
void Battle_Win(battle& b);

// A number read from a table or a flag as a whole number: rounded, held within int's range,
// and 0 when it is not a number at all.
int Battle_ToInt(double value);

// A number as the texts show it: whole numbers without a decimal point; 0 for a non-number.
std::string Battle_FormatNumber(double value);

// How many inventory places hold an item (the places are kept packed; -1 is empty).
int Battle_GetItemCount();

}  // namespace hm
