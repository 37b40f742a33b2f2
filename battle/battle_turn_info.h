#pragma once
// Turn counters and the turn-info table (keys in battle_events.h). A key keeps its value for
// every later turn until set again; an unset key reads as the caller's default.

namespace hm {

int Battle_GetTurnNumber();
bool Battle_SetTurnNumber(int number);
// Frames left in the current turn; -1 means no limit.
int Battle_GetTurnTime();
bool Battle_SetTurnTime(int frames);
double Battle_GetTurnInfo(int key, double def = 0);
bool Battle_SetTurnInfo(int key, double value);

}  // namespace hm
