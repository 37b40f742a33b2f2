#pragma once
// The overworld's registration: declares its object types (the character base first), puts
// room_area_0's layout into the room, and fills the text layer's character port, so that the
// dialog box's lock, the typer's character commands and an encounter's entry animation act on
// the real player and characters. It also opens the player layer's field screens from the
// menu button and the save points and lends them the player's locks. Safe to call again.

namespace hm {

void Overworld_Register();

}  // namespace hm
