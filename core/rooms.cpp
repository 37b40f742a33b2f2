#include "core/rooms.h"

#include <functional>
#include <utility>

#include "core/object_ids.h"
#include "core/room_ids.h"
#include "runtime/objects/instances.h"
#include "runtime/rooms/room.h"

namespace hm {
namespace {

// The world is made by code rather than listed as a room instance: entering the first room a
// second time must never make a second controller.
void CreateWorld() {
  if (!rt::Instance_Exists(OBJ_WORLD)) rt::Instance_Create(0, 0, OBJ_WORLD);
}

void Register(int id, const char* name, std::function<void()> creation_code = nullptr) {
  if (rt::Room_Exists(id)) return;
  rt::RoomDef def;
  def.id = id;
  def.name = name;
  def.creation_code = std::move(creation_code);
  rt::Room_Register(std::move(def));
}

}  // namespace

void Rooms_Register() {
  Register(ROOM_SETTINGS, "room_settings");
  Register(ROOM_INIT, "room_init", CreateWorld);
  // The front end puts the logo screen into it.
  Register(ROOM_LOGO, "room_logo");
  Register(ROOM_BATTLE, "room_battle");
  Register(ROOM_GAMEOVER, "room_gameover");
  Register(ROOM_AREA_0, "room_area_0");
  Register(ROOM_SIMPLE_BATTLE, "room_simple_battle");
  Register(ROOM_KALVO, "room_kalvo");
}

}  // namespace hm
