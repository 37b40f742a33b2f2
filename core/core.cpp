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
  if (!rt::ObjectType_Exists(OBJ_WORLD)) rt::ObjectType_Declare<world>();
  if (!rt::ObjectType_Exists(OBJ_CAMERA)) rt::ObjectType_Declare<camera>();
  if (!rt::ObjectType_Exists(OBJ_FADER)) rt::ObjectType_Declare<fader>();
  if (!rt::ObjectType_Exists(OBJ_BORDER)) rt::ObjectType_Declare<border>();
  if (!rt::ObjectType_Exists(OBJ_BLUR_SHADER)) rt::ObjectType_Declare<blur_shader>();
  if (!rt::ObjectType_Exists(OBJ_SHAKER)) rt::ObjectType_Declare<shaker>();
  if (!rt::ObjectType_Exists(OBJ_BG)) rt::ObjectType_Declare<bg>();
  Rooms_Register();
  Globals_Register();
}

int Core_FirstRoom() { return ROOM_INIT; }

}  // namespace hm
