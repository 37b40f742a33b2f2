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

// A file name that a data file gives (a manifest entry, a pack's list line, a description's
// source) as a path inside `folder`: `folder` joined with `name` when the name is relative,
// holds no ".." part and no NUL byte, and the joined path, with links followed, stays inside
// the folder (or is the folder itself). Anything else gives nullopt, and `fault` says why in
// words for the caller's debug line ("it climbs out of its folder with \"..\"").
std::optional<std::string> DataFolder_Inside(const std::string& folder, std::string_view name,
                                             std::string* fault);

// True when `folder` holds the game's data: "assets/manifest.json" and "locale/list.txt".
bool DataFolder_Holds(const std::string& folder);
// The first of `candidates` that holds the game's data.
std::optional<std::string> DataFolder_Find(const std::vector<std::string>& candidates);
// The folder of the running program ("" when it cannot be told), from the system or, failing
// that, from `argv0`.
std::string DataFolder_ProgramFolder(const char* argv0);

}  // namespace rt
