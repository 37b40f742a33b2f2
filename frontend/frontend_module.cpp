#include "frontend/frontend_module.h"

#include <algorithm>

#include "boss/battle_enemy_simple.h"
#include "core/room_ids.h"
#include "frontend/boss_type_port.h"
#include "frontend/logo.h"
#include "frontend/menu.h"
#include "frontend/object_ids.h"
#include "frontend/settings_menu.h"
#include "runtime/objects/object_type.h"
#include "runtime/rooms/room.h"

namespace hm {
namespace {

bool RoomHolds(int room, int type) {
  const rt::RoomDef* def = rt::Room_Get(room);
  return def && std::any_of(def->instances.begin(), def->instances.end(),
                            [type](const rt::RoomInstance& ri) { return ri.type == type; });
}

}  // namespace

void Frontend_Register() {
  Logo_SetBossTypes(battle_enemy_simple::kType, battle_enemy_simple_1::kType);
  rt::ObjectType_DeclareOnce<logo>();
  // The room's only instance; the logo draws in screen space, so its position does not matter.
  if (!RoomHolds(ROOM_LOGO, OBJ_LOGO)) rt::Room_AddInstance(ROOM_LOGO, {OBJ_LOGO, 0, 0, 0});
  // The title menu likewise: one instance, its labels in screen space.
  rt::ObjectType_DeclareOnce<menu>();
  if (!RoomHolds(ROOM_MENU, OBJ_MENU)) rt::Room_AddInstance(ROOM_MENU, {OBJ_MENU, 0, 0, 0});
  // The settings room both title screens lead to.
  rt::ObjectType_DeclareOnce<menu_settings>();
  if (!RoomHolds(ROOM_SETTINGS, OBJ_MENU_SETTINGS)) {
    rt::Room_AddInstance(ROOM_SETTINGS, {OBJ_MENU_SETTINGS, 0, 0, 0});
  }
}

}  // namespace hm
