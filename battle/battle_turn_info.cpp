// Turn counters and the turn-info table.

#include "battle/battle_turn_info.h"

#include "battle/battle.h"

namespace hm {

int Battle_GetTurnNumber() {
  const battle* b = Battle_Get();
  return b ? b->_turn_number : 0;
}

bool Battle_SetTurnNumber(int number) {
  battle* b = Battle_Get();
  if (!b) return false;
  b->_turn_number = number;
  return true;
}

int Battle_GetTurnTime() {
  const battle* b = Battle_Get();
  // Without a controller this gives 0, not the -1 that stands for no limit.
  return b ? b->_turn_time : 0;
}

bool Battle_SetTurnTime(int frames) {
  battle* b = Battle_Get();
  if (!b) return false;
  b->_turn_time = frames;
  return true;
}

double Battle_GetTurnInfo(int key, double def) {
  const battle* b = Battle_Get();
  if (!b) return def;
  // Looks up with find because operator[] would insert the missing key as 0, and later readers
  // would then get 0 instead of their own default.
  const auto found = b->_turn_info.find(key);
  return found == b->_turn_info.end() ? def : found->second;
}

bool Battle_SetTurnInfo(int key, double value) {
  battle* b = Battle_Get();
  if (!b) return false;
  // Adds the key or overwrites its earlier value.
  b->_turn_info[key] = value;
  return true;
}

}  // namespace hm
