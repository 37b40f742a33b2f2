#include "core/rooms.h"

#include <algorithm>
#include <functional>
#include <iterator>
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

struct RoomEntry {
  int id;
  const char* name;
  bool playable = false;  // a player can stand in it from the start (Rooms_IsPlayable)
};

// The room order. The front end puts the logo screen into room_logo and the title menu into
// room_menu; a new game started there goes on to the room after it.
constexpr RoomEntry kRoomOrder[] = {
    {ROOM_SETTINGS, "room_settings", true},
    {ROOM_INIT, "room_init"},  // the first room, with the world
    {ROOM_LOGO, "room_logo", true},
    {ROOM_BATTLE, "room_battle"},  // needs the encounter the logo or the field sets up
    {ROOM_GAMEOVER, "room_gameover"},
    {ROOM_MENU, "room_menu", true},  // a new game goes on to the next one
    {ROOM_AREA_0, "room_area_0", true},
    {ROOM_SIMPLE_BATTLE, "room_simple_battle"},
    {ROOM_KALVO, "room_kalvo"},
};

}  // namespace

void Rooms_Register() {
  for (const RoomEntry& room : kRoomOrder) {
    Register(room.id, room.name, room.id == ROOM_INIT ? CreateWorld : nullptr);
  }
}

bool Rooms_IsPlayable(int room) {
  return std::any_of(std::begin(kRoomOrder), std::end(kRoomOrder),
                     [room](const RoomEntry& entry) { return entry.id == room && entry.playable; });
}

std::string Rooms_PlayableNames() {
  std::string names;
  for (const RoomEntry& room : kRoomOrder) {
    if (room.playable) names += (names.empty() ? "" : ", ") + std::string(room.name);
  }
  return names;
}

int Rooms_GetNext(int room) {
  const auto* end = std::end(kRoomOrder);
  const auto* found = std::find_if(std::begin(kRoomOrder), end,
                                   [room](const RoomEntry& entry) { return entry.id == room; });
  if (found == end || found + 1 == end) return -1;
  return (found + 1)->id;
}

}  // namespace hm
