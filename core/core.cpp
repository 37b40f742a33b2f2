#include "core/core.h"

#include "core/globals.h"
#include "core/object_ids.h"
#include "core/room_ids.h"
#include "core/rooms.h"
#include "core/world.h"
#include "runtime/objects/object_type.h"

namespace hm {

void Core_Register() {
  if (!rt::ObjectType_Exists(OBJ_WORLD)) rt::ObjectType_Declare<world>(OBJ_WORLD, "world");
  Rooms_Register();
  Globals_Register();
}

int Core_FirstRoom() { return ROOM_INIT; }

}  // namespace hm
