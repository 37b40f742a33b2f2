#pragma once
// Enemies and their slots. An enemy type derives from `battle_enemy` and answers only the
// enemy events it needs (battle_events.h); the controller keeps each slot's description
// (name, ACT entries, centre, defence, spareable), which the enemy writes through the setters
// below in its event 0. Slot numbers are valid from 0 to 2; getters give their fallback and
// setters refuse (false) for an invalid or empty slot.

#include <string>
#include <string_view>

#include "battle/object_ids.h"
#include "runtime/objects/object_type.h"

namespace hm {

constexpr double kEnemyDepth = -200;

class battle_enemy : public rt::Instance {
 public:
  RT_OBJECT_TYPE(battle_enemy, rt::Instance, OBJ_BATTLE_ENEMY);
  int _enemy_slot = -1;

  static void DeclareFields(rt::FieldList<battle_enemy>& fields);
  void OnCreate() override;
};

// Runs enemy event `event` on slot 0, 1 and 2 in turn (slot -1) or on one slot; true, or
// false for any other slot.
bool Battle_CallEnemyEvent(int event, int slot = -1);

bool Battle_IsEnemySlotValid(int slot);
// Whether the object type, or the type of the instance with that id, is an enemy type.
bool Battle_IsEnemyValid(int type_or_instance);
// The same against `battle_turn`.
bool Battle_IsTurnValid(int type_or_instance);

// Puts an enemy into the slot: an instance id moves that instance (emptying the slot it sat
// in), an object type creates one at (160 (slot + 1), 240) with its centre at
// (160 (slot + 1), 160); then enemy event 0 runs for that slot.
bool Battle_SetEnemy(int type_or_instance, int slot);
bool Battle_RemoveEnemy(int slot);
battle_enemy* Battle_GetEnemy(int slot);
int Battle_GetEnemyNumber();

std::string Battle_GetEnemyName(int slot);
bool Battle_SetEnemyName(int slot, std::string_view name);
int Battle_GetEnemyActionNumber(int slot);
bool Battle_SetEnemyActionNumber(int slot, int count);  // 0 to 6
std::string Battle_GetEnemyActionName(int slot, int index);
bool Battle_SetEnemyActionName(int slot, int index, std::string_view text);  // index 0 to 5
double Battle_GetEnemyCenterPosX(int slot);
double Battle_GetEnemyCenterPosY(int slot);
bool Battle_SetEnemyCenterPos(int slot, double x, double y);
double Battle_GetEnemyDEF(int slot);
bool Battle_SetEnemyDEF(int slot, double def);
bool Battle_IsEnemySpareable(int slot);
bool Battle_SetEnemySpareable(int slot, bool spareable);

// The slot's position among the occupied slots, or -1 when it holds no instance.
int Battle_ConvertEnemySlotToMenuChoiceEnemy(int slot);
// The occupied slot at that position, or -1.
int Battle_ConvertMenuChoiceEnemyToEnemySlot(int choice);

}  // namespace hm
