// Finding the game's data folder (app/game_setup.h says where the programs look).

#include <filesystem>
#include <string>
#include <vector>

#include "app/game_setup.h"
#include "runtime/base/debug.h"
#include "runtime/data/data_folder.h"
#include "runtime/data/save_folder.h"
#include "runtime/platform/user_folder.h"

namespace hm {
namespace {

// Whether the data came from an installed data folder rather than a build or source tree.
bool g_installed_data = false;

}  // namespace

bool Game_FindData(const char* argv0, const std::string& data_folder, std::string* error) {
  // A folder given by name is used or refused: the search below never stands in for it, and
  // g_installed_data is left as it was.
  if (!data_folder.empty()) {
    if (!rt::DataFolder_Holds(data_folder)) {
      *error = "--data " + data_folder +
               ": that folder holds no game data (assets/manifest.json and locale/list.txt)";
      return false;
    }
    rt::DataFolder_Set(data_folder);
    return true;
  }
  std::vector<std::string> places;
  const std::string program = rt::DataFolder_ProgramFolder(argv0);
  if (!program.empty()) {
    places.push_back(program);
    places.push_back(
        (std::filesystem::path(program) / HM_DATA_FROM_BIN).lexically_normal().string());
  }
  // One past the last installed place. With a known program folder two places are in the list, so
  // this is 3 and covers indexes 1 and 2; without one it is 1 and covers index 0 alone.
  const size_t installed_end = places.size() + 1;  // beside the program, and as configured
  places.push_back(HM_INSTALL_DATA_DIR);
  places.push_back(HM_SOURCE_DIR);
  places.push_back("");  // the working folder
  if (const auto found = rt::DataFolder_Find(places)) {
    rt::DataFolder_Set(*found);
    // Index 0 is skipped when it is the program's own folder, since data lying right beside the
    // program does not count as installed.
    for (size_t i = program.empty() ? 0 : 1; i < installed_end; ++i) {
      g_installed_data = g_installed_data || places[i] == *found;
    }
    return true;
  }
  std::string searched;
  for (const std::string& place : places) searched += place.empty() ? "" : " " + place + ",";
  rt::Debug_Log("Game data (assets/manifest.json and locale/list.txt) is in none of" + searched +
                " nor the working folder; reading from the working folder.");
  // Still a success, so only a bad `data_folder` makes this function fail.
  rt::DataFolder_Set("");
  return true;
}

// Relies on the flag Game_FindData sets: before that call, or after one with an explicit data
// folder, it is false and the working folder is chosen.
void Game_ChooseSaveFolder(const std::string& save_dir, bool per_user_when_installed) {
  if (!save_dir.empty()) {
    rt::SaveFolder_Set(save_dir);
  } else if (per_user_when_installed && g_installed_data) {
    rt::SaveFolder_Set(rt::Platform_UserDataFolder("hollowmere"));
  } else {
    rt::SaveFolder_Set("");
  }
}

}  // namespace hm
