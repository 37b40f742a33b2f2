#pragma once
// The per-user data folder of an application, where installed programs keep what they write
// for the player (on Linux $XDG_DATA_HOME/NAME/, by default ~/.local/share/NAME/).

#include <string>

namespace rt {

// The folder, created when missing, with a trailing separator; "" (with one debug line) when
// the platform has none or it cannot be created.
std::string Platform_UserDataFolder(const std::string& app);

}  // namespace rt
