#pragma once
// The folder the game writes the player's files into (its saves and the touch layout): the
// working folder, unless the program names another (a per-user folder, `--save-dir`).

#include <string>

namespace rt {

// "" for the working folder.
void SaveFolder_Set(const std::string& folder);
const std::string& SaveFolder_Get();
// `name` inside the save folder; `name` itself (relative to the working folder) when the
// save folder is the working folder.
std::string SaveFolder_File(const std::string& name);

}  // namespace rt
