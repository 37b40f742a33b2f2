#pragma once
// The game core's entry points for the program: registration of its object types, rooms and
// globals, and the room the game launches in.

namespace hm {

// Declares every core object type, registers every room and the global mode switches. Safe to
// call again: what is already registered is left alone.
void Core_Register();
// The room to launch: it holds the world controller.
int Core_FirstRoom();

}  // namespace hm
