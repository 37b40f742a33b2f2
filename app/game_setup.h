#pragma once
// Registers the game with the runtime: every object type and room of every layer, and the
// data the game loads at start. Shared by the game and the simulator.

#include <nlohmann/json.hpp>
#include <string_view>

namespace hm {

void Game_Setup();
int Game_FirstRoom();
// Makes the room of that name the one the world enters after start-up instead of room_logo
// (`--room`); false for a name no room has. Call after Game_Setup.
bool Game_SetStartRoom(std::string_view name);
// The state hollowmere-sim --dump prints: frames, room, instance counts, flag tables, the
// vanilla and border modes and, during a battle, the controller's state, open menu and turn
// number.
nlohmann::json Game_DumpJson();

}  // namespace hm
