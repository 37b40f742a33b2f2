#pragma once
// Registers every room of the game (numbers in core/room_ids.h). Rooms whose content belongs
// to a later layer are registered empty for now.
//
// The rooms also stand in an order, the order they are registered in here. Room numbers never
// change, so the order is kept apart from them: a room added later may stand anywhere in it
// (room_menu, number 8, stands just before room_area_0). "The next room" is the room after
// the current one in this order.

#include <string>

namespace hm {

// Registers each room that is not registered yet.
void Rooms_Register();
// The room after `room` in the room order; -1 for the last room and for a room not in it.
int Rooms_GetNext(int room);
// Whether a player can stand in the room when the game starts there: the logo screen, the
// title menu, the settings and the field. The others are entered by the game on its way
// (the first room, a battle, the game-over screen) or hold nothing.
bool Rooms_IsPlayable(int room);
// The names of those rooms, in the room order, with ", " between them.
std::string Rooms_PlayableNames();

}  // namespace hm
