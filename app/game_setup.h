#pragma once
// Registers the game with the runtime: every object type and room of every layer, and the
// data the game loads at start. Shared by the game and the simulator.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace hm {

// Points the loaders at the game's data (call before Game_Setup): `data_folder` when it is
// not ""; else the first that holds the data of the program's folder, the data folder of the
// install prefix (beside the program, then where it was installed), the source tree the
// program was built from, and the working folder. False, with `error`, when `data_folder`
// holds no game data; when no other folder does, the working folder is used, with one debug
// line.
bool Game_FindData(const char* argv0, const std::string& data_folder, std::string* error);
// Where saves, the settings and the touch layout go (runtime/data/save_folder.h): `save_dir`
// when not ""; else, for the game (`per_user_when_installed`) when Game_FindData found the
// data in an installed data folder, the per-user data folder; else the working folder. Call
// after Game_FindData.
void Game_ChooseSaveFolder(const std::string& save_dir, bool per_user_when_installed);

void Game_Setup();
int Game_FirstRoom();
// Makes the room of that name the one the world enters after start-up instead of room_logo
// (`--room`); false for a name no room a player can stand in has (core/rooms.h). Call after
// Game_Setup.
bool Game_SetStartRoom(std::string_view name);
// The logo screen's battle is against the practice post instead of Murrik, in both variants:
// for scripted runs of the battle engine and for learning the controls.
void Game_SetPracticeBattle();
// The state hollowmere-sim --dump prints: frames, room, instance counts, flag tables, what
// data loaded (whether every asset did, the packs listed and strings loaded), the
// vanilla and border modes, the volumes the audio service plays at, during a battle the
// controller's state, open menu and turn number, and once a boss fight has begun the story steps
// its turns saw (boss_story_log.h).
nlohmann::json Game_DumpJson();

}  // namespace hm
