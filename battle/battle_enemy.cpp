/*
 * Manages the enemies in the controller's slots, together with the description kept for each slot.
 * Seating an enemy clears the slot, stores the instance, tells it its slot number and then raises
 * its init event, in which it can describe itself through the setters. Those setters and the
 * getters go through one check for a live instance, so they work only after the slot has been
 * filled. The last two functions translate between slot numbers and menu positions, which skip
 * empty slots.
 */
#include "battle/battle_enemy.h"

#include "battle/battle.h"
#include "battle/battle_kind.h"
#include "runtime/objects/instances.h"

namespace hm {
namespace {

// Where a new enemy of a slot stands, and where its FIGHT animations are drawn.
double SlotX(int slot) { return 160.0 * (slot + 1); }
constexpr double kEnemyStartY = 240;
constexpr double kEnemyCenterY = 160;

size_t Index(int slot) { return static_cast<size_t>(slot); }

// The controller when `slot` is a valid slot, else nullptr.
battle* ControllerFor(int slot) { return Battle_IsEnemySlotValid(slot) ? Battle_Get() : nullptr; }

// The controller when `slot` holds a live instance, else nullptr: the condition of every
// slot getter and setter.
battle* OccupiedSlot(int slot) {
  battle* b = ControllerFor(slot);
  return b && b->_enemy[Index(slot)] ? b : nullptr;
}

}  // namespace

void battle_enemy::DeclareFields(rt::FieldList<battle_enemy>& fields) {
  RT_FIELDS(fields, _enemy_slot);
}

void battle_enemy::OnCreate() {
  depth = kEnemyDepth;
  // Creation runs before the enemy is seated, so a derived type cannot use its slot number here;
  // it is known from the init event on.
  _enemy_slot = -1;
}

bool Battle_CallEnemyEvent(int event, int slot) {
  if (slot == -1) {
    for (int s = 0; s < BATTLE_ENEMY_SLOT_COUNT; ++s) {
      // Each slot is looked up when its turn comes, so an enemy that an earlier handler took out
      // of its slot is passed over.
      if (battle_enemy* enemy = Battle_GetEnemy(s)) rt::Instance_UserEvent(enemy, event);
    }
    return true;
  }
  if (!Battle_IsEnemySlotValid(slot)) return false;
  // A valid but empty slot still gives true; only the slot number decides the result.
  if (battle_enemy* enemy = Battle_GetEnemy(slot)) rt::Instance_UserEvent(enemy, event);
  return true;
}

bool Battle_IsEnemySlotValid(int slot) { return slot >= 0 && slot < BATTLE_ENEMY_SLOT_COUNT; }

bool Battle_IsEnemyValid(int type_or_instance) {
  return Battle_IsKindOf(type_or_instance, OBJ_BATTLE_ENEMY);
}

bool Battle_IsTurnValid(int type_or_instance) {
  return Battle_IsKindOf(type_or_instance, OBJ_BATTLE_TURN);
}

bool Battle_SetEnemy(int type_or_instance, int slot) {
  battle* b = ControllerFor(slot);
  // Both checks come before anything is cleared, so a refused call leaves the present enemy
  // seated.
  if (!b || !Battle_IsEnemyValid(type_or_instance)) return false;
  // This detaches the former enemy and wipes the description, but does not destroy the instance.
  Battle_RemoveEnemy(slot);
  battle_enemy* enemy = nullptr;
  // Instance ids and object types share one int; ids begin at kFirstInstanceId.
  if (type_or_instance >= rt::kFirstInstanceId) {
    enemy = rt::Instance_Find<battle_enemy>(type_or_instance);
    // Moving an enemy from slot 2 to slot 0 clears slot 2 as well, so it never sits in both. Its
    // description is not carried over; the init event below is the place to write it again. If it
    // already sat in the target slot, the removal above has taken it out and the loop finds
    // nothing.
    for (int s = 0; s < BATTLE_ENEMY_SLOT_COUNT; ++s) {
      if (b->_enemy[Index(s)].get() == enemy) {
        Battle_RemoveEnemy(s);
        break;
      }
    }
    b->_enemy[Index(slot)] = enemy;
  } else {
    enemy = rt::Instance_Cast<battle_enemy>(
        rt::Instance_CreateDepth(SlotX(slot), kEnemyStartY, kEnemyDepth, type_or_instance));
    // The slot was emptied above, so a failed creation leaves it empty.
    if (!enemy) return false;
    b->_enemy[Index(slot)] = enemy;
    // Must follow the assignment, because the setter refuses a slot without an instance.
    Battle_SetEnemyCenterPos(slot, SlotX(slot), kEnemyCenterY);
  }
  // Set before the init event, whose handler passes this number to the slot setters.
  enemy->_enemy_slot = slot;
  Battle_CallEnemyEvent(ENEMY_EVENT_INIT, slot);
  return true;
}

bool Battle_RemoveEnemy(int slot) {
  battle* b = ControllerFor(slot);
  if (!b) return false;
  const size_t i = Index(slot);
  // With -1 the detached enemy's own setter calls are refused, so it cannot write into the slot's
  // next occupant.
  if (battle_enemy* enemy = b->_enemy[i].get()) enemy->_enemy_slot = -1;
  b->_enemy[i].reset();
  b->_enemy_name[i].clear();
  b->_enemy_spareable[i] = false;
  b->_enemy_action_number[i] = 0;
  for (std::string& name : b->_enemy_action_name[i]) name.clear();
  b->_enemy_center_pos_x[i] = 0;
  b->_enemy_center_pos_y[i] = 0;
  b->_enemy_def[i] = 0;
  return true;
}

battle_enemy* Battle_GetEnemy(int slot) {
  battle* b = ControllerFor(slot);
  return b ? b->_enemy[Index(slot)].get() : nullptr;
}

int Battle_GetEnemyNumber() {
  int count = 0;
  for (int s = 0; s < BATTLE_ENEMY_SLOT_COUNT; ++s) {
    if (Battle_GetEnemy(s)) ++count;
  }
  return count;
}

std::string Battle_GetEnemyName(int slot) {
  battle* b = OccupiedSlot(slot);
  return b ? b->_enemy_name[Index(slot)] : std::string();
}

bool Battle_SetEnemyName(int slot, std::string_view name) {
  battle* b = OccupiedSlot(slot);
  if (!b) return false;
  b->_enemy_name[Index(slot)] = name;
  return true;
}

int Battle_GetEnemyActionNumber(int slot) {
  battle* b = OccupiedSlot(slot);
  return b ? b->_enemy_action_number[Index(slot)] : 0;
}

bool Battle_SetEnemyActionNumber(int slot, int count) {
  battle* b = OccupiedSlot(slot);
  // A count out of range is refused, not clamped. 6 is allowed here, while the indices below end
  // at 5.
  if (!b || count < 0 || count > BATTLE_ENEMY_ACTION_COUNT) return false;
  b->_enemy_action_number[Index(slot)] = count;
  return true;
}

std::string Battle_GetEnemyActionName(int slot, int index) {
  battle* b = OccupiedSlot(slot);
  if (!b || index < 0 || index >= BATTLE_ENEMY_ACTION_COUNT) return std::string();
  return b->_enemy_action_name[Index(slot)][static_cast<size_t>(index)];
}

bool Battle_SetEnemyActionName(int slot, int index, std::string_view text) {
  battle* b = OccupiedSlot(slot);
  if (!b || index < 0 || index >= BATTLE_ENEMY_ACTION_COUNT) return false;
  // The entry count is left alone, so a name can be stored beyond the current count.
  b->_enemy_action_name[Index(slot)][static_cast<size_t>(index)] = text;
  return true;
}

double Battle_GetEnemyCenterPosX(int slot) {
  battle* b = OccupiedSlot(slot);
  return b ? b->_enemy_center_pos_x[Index(slot)] : 0;
}

double Battle_GetEnemyCenterPosY(int slot) {
  battle* b = OccupiedSlot(slot);
  return b ? b->_enemy_center_pos_y[Index(slot)] : 0;
}

// The centre is stored apart from the instance's x and y, so moving the enemy does not move it.
bool Battle_SetEnemyCenterPos(int slot, double x, double y) {
  battle* b = OccupiedSlot(slot);
  if (!b) return false;
  b->_enemy_center_pos_x[Index(slot)] = x;
  b->_enemy_center_pos_y[Index(slot)] = y;
  return true;
}

double Battle_GetEnemyDEF(int slot) {
  battle* b = OccupiedSlot(slot);
  return b ? b->_enemy_def[Index(slot)] : 0;
}

bool Battle_SetEnemyDEF(int slot, double def) {
  battle* b = OccupiedSlot(slot);
  if (!b) return false;
  b->_enemy_def[Index(slot)] = def;
  return true;
}

bool Battle_IsEnemySpareable(int slot) {
  battle* b = OccupiedSlot(slot);
  return b ? b->_enemy_spareable[Index(slot)] : false;
}

bool Battle_SetEnemySpareable(int slot, bool spareable) {
  battle* b = OccupiedSlot(slot);
  if (!b) return false;
  b->_enemy_spareable[Index(slot)] = spareable;
  return true;
}

// With slots 0 and 2 occupied, slot 2 gives 1. An invalid slot leaves at the first test, so the
// loop stays in range.
int Battle_ConvertEnemySlotToMenuChoiceEnemy(int slot) {
  if (!Battle_GetEnemy(slot)) return -1;
  int choice = 0;
  for (int s = 0; s < slot; ++s) {
    if (Battle_GetEnemy(s)) ++choice;
  }
  return choice;
}

// The inverse: with slots 0 and 2 occupied, choice 1 gives slot 2 and choice 2 gives -1. Both
// directions count the enemies present at the call, so a stored choice can point elsewhere once an
// enemy has gone.
int Battle_ConvertMenuChoiceEnemyToEnemySlot(int choice) {
  if (choice < 0) return -1;
  int position = 0;
  for (int s = 0; s < BATTLE_ENEMY_SLOT_COUNT; ++s) {
    if (!Battle_GetEnemy(s)) continue;
    if (position == choice) return s;
    ++position;
  }
  return -1;
}

}  // namespace hm
