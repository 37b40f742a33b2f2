/*
 * Gathers the core layer's registrations in one call and names the launch room. A new core object
 * type needs its own line in Core_Register.
 */
#include "core/core.h"

#include "core/bg.h"
#include "core/blur_shader.h"
#include "core/border.h"
#include "core/camera.h"
#include "core/fader.h"
#include "core/globals.h"
#include "core/object_ids.h"
#include "core/room_ids.h"
#include "core/rooms.h"
#include "core/shaker.h"
#include "core/world.h"
#include "runtime/objects/object_type.h"

namespace hm {

void Core_Register() {
  rt::ObjectType_DeclareOnce<world>();
  rt::ObjectType_DeclareOnce<camera>();
  rt::ObjectType_DeclareOnce<fader>();
  rt::ObjectType_DeclareOnce<border>();
  rt::ObjectType_DeclareOnce<blur_shader>();
  rt::ObjectType_DeclareOnce<shaker>();
  rt::ObjectType_DeclareOnce<bg>();
  // Rooms come after the object types, so every core type is already declared when they are
  // registered.
  Rooms_Register();
  Globals_Register();
}

int Core_FirstRoom() { return ROOM_INIT; }

}  // namespace hm
