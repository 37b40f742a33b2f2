#include "battle/battle_dialog_enemy.h"
#include "battle/battle_enemy.h"
#include "battle/battle_enemy_practice.h"
#include "battle/battle_module.h"
#include "battle/battle_turn.h"
#include "battle/battle_turn_simple.h"
#include "battle/encounter.h"
#include "battle/encounter_anim.h"
#include "battle/exclamation.h"
#include "core/room_ids.h"
#include "runtime/objects/object_type.h"
#include "runtime/rooms/room.h"

namespace hm {

namespace {

// The field rooms that start an encounter as soon as they are entered. Encounters 1 and 2 are
// defined nowhere in this game, so those two rooms only write the missing-encounter line.
void AddEncounterRooms() {
  rt::Room_AddCreationCode(ROOM_AREA_0, [] { Encounter_Start(0, /*animate=*/true); });
  rt::Room_AddCreationCode(ROOM_SIMPLE_BATTLE, [] { Encounter_Start(1); });
  rt::Room_AddCreationCode(ROOM_KALVO, [] { Encounter_Start(2); });
}

}  // namespace

void BattleEnemies_Register() {
  // The rooms' code and the boss port are handed over once, with the first declaration, so a
  // second registration neither doubles the code nor replaces a boss layer's port.
  const bool first = !rt::ObjectType_Exists(OBJ_BATTLE_ENEMY);
  rt::ObjectType_DeclareOnce<battle_enemy>();
  rt::ObjectType_DeclareOnce<battle_enemy_practice>();
  rt::ObjectType_DeclareOnce<battle_turn>();
  rt::ObjectType_DeclareOnce<battle_turn_simple>();
  rt::ObjectType_DeclareOnce<battle_dialog_enemy>();
  rt::ObjectType_DeclareOnce<encounter_anim>();
  rt::ObjectType_DeclareOnce<exclamation>();
  if (!first) return;
  AddEncounterRooms();
  BattleEnemyPractice_FillBossPort();
}

}  // namespace hm
