/*
 * Sets up the battle controller's side of the layer: its object types, its place in the battle
 * room and the port through which lower layers read the temporary bonuses. Types are declared only
 * on the first run, the room is checked before anything is added, and the port is set on every
 * run.
 */
#include <algorithm>

#include "battle/battle.h"
#include "battle/battle_button.h"
#include "battle/battle_fader.h"
#include "battle/battle_module.h"
#include "battle/battle_result_flee.h"
#include "battle/battle_ui.h"
#include "core/battle_port.h"
#include "core/room_ids.h"
#include "runtime/objects/object_type.h"
#include "runtime/rooms/room.h"

namespace hm {

namespace {

double ReadBonus(const rt::Instance& controller, BattleBonus stat) {
  // An instance that is not a `battle` yields a bonus of 0 instead of being read as one.
  const auto* b = rt::Instance_Cast<battle>(&controller);
  if (!b) return 0;
  switch (stat) {
    case BattleBonus::kAtk:
      return b->_player_temp_atk;
    case BattleBonus::kDef:
      return b->_player_temp_def;
    case BattleBonus::kSpd:
      return b->_player_temp_spd;
    case BattleBonus::kInv:
      return b->_player_temp_inv;
  }
  return 0;
}

void DeclareTypes() {
  rt::ObjectType_Declare<battle>();
  rt::ObjectType_Declare<battle_button>();
  rt::ObjectType_Declare<battle_button_fight>();
  rt::ObjectType_Declare<battle_button_act>();
  rt::ObjectType_Declare<battle_button_item>();
  rt::ObjectType_Declare<battle_button_mercy>();
  rt::ObjectType_Declare<battle_ui>();
  rt::ObjectType_Declare<battle_fader>();
  rt::ObjectType_Declare<battle_result_flee>();
}

// The battle room holds exactly one controller from its start.
void AddController() {
  const rt::RoomDef* room = rt::Room_Get(ROOM_BATTLE);
  if (!room) return;
  const bool present = std::any_of(room->instances.begin(), room->instances.end(),
                                   [](const rt::RoomInstance& i) { return i.type == OBJ_BATTLE; });
  if (!present) rt::Room_AddInstance(ROOM_BATTLE, {OBJ_BATTLE, 0, 0, 0});
}

}  // namespace

void BattleController_Register() {
  // The controller's type stands for the whole group, since all of them are declared together; a
  // type declared elsewhere on its own would break that test.
  if (!rt::ObjectType_Exists(battle::kType)) DeclareTypes();
  AddController();
  Battle_SetPort({battle::kType, &ReadBonus});
}

}  // namespace hm
