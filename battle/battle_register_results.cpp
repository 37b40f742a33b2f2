/*
 * Declares the object types for the death effect and the game-over screen, then makes sure the
 * game-over room contains its screen object. Both halves can be repeated without doubling
 * anything.
 */
#include <algorithm>

#include "battle/battle_death_particle.h"
#include "battle/battle_module.h"
#include "battle/gameover.h"
#include "battle/gameover_header.h"
#include "battle/gameover_shard.h"
#include "core/room_ids.h"
#include "runtime/objects/object_type.h"
#include "runtime/rooms/room.h"

namespace hm {

namespace {

// The game-over room holds exactly one game-over screen from its start.
void AddGameoverScreen() {
  const rt::RoomDef* room = rt::Room_Get(ROOM_GAMEOVER);
  if (!room) return;
  // The search goes by object type, so a screen placed by an earlier registration, or already in
  // the room's definition, prevents a second one.
  const bool present =
      std::any_of(room->instances.begin(), room->instances.end(),
                  [](const rt::RoomInstance& i) { return i.type == OBJ_GAMEOVER; });
  if (!present) rt::Room_AddInstance(ROOM_GAMEOVER, {OBJ_GAMEOVER, 0, 0, 0});
}

}  // namespace

void BattleResults_Register() {
  rt::ObjectType_DeclareOnce<battle_death_particle_collision>();
  rt::ObjectType_DeclareOnce<battle_death_particle>();
  rt::ObjectType_DeclareOnce<gameover>();
  rt::ObjectType_DeclareOnce<gameover_shard>();
  rt::ObjectType_DeclareOnce<gameover_header>();
  AddGameoverScreen();
}

}  // namespace hm
