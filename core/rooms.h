#pragma once
// Registers every room of the game (numbers in core/room_ids.h). Rooms whose content belongs
// to a later layer are registered empty for now.

namespace hm {

// Registers each room that is not registered yet.
void Rooms_Register();

}  // namespace hm
