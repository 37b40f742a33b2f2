#pragma once
// Registers every room of the game (numbers in core/room_ids.h). Rooms whose content belongs
// to a later layer are registered empty for now.
//
// The rooms also stand in an order, the order they are registered in here. Room numbers never
// change, so the order is kept apart from them: a room added later may stand anywhere in it
// (room_menu, number 8, stands just before room_area_0). "The next room" is the room after
// the current one in this order.

namespace hm {

// Registers each room that is not registered yet.
void Rooms_Register();
// The room after `room` in the room order; -1 for the last room and for a room not in it.
int Rooms_GetNext(int room);

}  // namespace hm
