#pragma once
// The folder the game's data is read from: the pictures, sounds and fonts under "assets/" and
// the language packs under "locale/". Until a program sets it, data paths are relative to the
// working folder. Files the player's game writes (saves, the touch layout) never go through
// it: they stay in the working folder.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// "" stands for the working folder.
void DataFolder_Set(const std::string& folder);
const std::string& DataFolder_Get();
// `relative` ("assets/manifest.json") inside the data folder.
std::string DataFolder_Path(std::string_view relative);

// True when `folder` holds the game's data: "assets/manifest.json" and "locale/list.txt".
bool DataFolder_Holds(const std::string& folder);
// The first of `candidates` that holds the game's data.
std::optional<std::string> DataFolder_Find(const std::vector<std::string>& candidates);
// The folder of the running program ("" when it cannot be told), from the system or, failing
// that, from `argv0`.
std::string DataFolder_ProgramFolder(const char* argv0);

}  // namespace rt
