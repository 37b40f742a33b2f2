#pragma once
// Registers the game with the runtime: every object type and room of every layer, and the
// data the game loads at start. Shared by the game and the simulator.

#include <nlohmann/json.hpp>

namespace hm {

void Game_Setup();
int Game_FirstRoom();
// The state hollowmere-sim --dump prints: frames, room, instance counts, flag tables and,
// during a battle, the controller's state, open menu and turn number.
nlohmann::json Game_DumpJson();

}  // namespace hm
