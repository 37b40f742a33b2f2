#pragma once
// Shared state of the rooms and the frame loop (internal to runtime/rooms).

#include <map>
#include <memory>
#include <vector>

#include "runtime/objects/instance.h"
#include "runtime/rooms/room.h"

namespace rt {

enum class RoomRequest { None, Goto, Restart, GameRestart };

struct RoomState {
  std::map<int, RoomDef> defs;
  std::map<int, bool> persistent;  // current persistence, starts from the definitions
  // Instances of persistent rooms that were left, by room.
  std::map<int, std::vector<std::unique_ptr<Instance>>> stashed;
  int current = kNoRoom;
  int first = kNoRoom;
  RoomRequest request = RoomRequest::None;
  int request_room = kNoRoom;
  bool end_requested = false;

  static RoomState& Get();
};

// Leaves the current room and enters `id` (room end, stash or clean-up, then the entry).
void Room_Switch(int id, bool rebuild);
// Frees the instances kept for a persistent room, with their clean-up handlers.
void Room_DiscardStash(int id);
// Enters `id` from its definition or its stash; runs room start unless `game_start` is set,
// in which case game start runs first.
void Room_Enter(int id, bool game_start);

}  // namespace rt
