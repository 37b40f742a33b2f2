#include "runtime/platform/user_folder.h"

#include <SDL2/SDL.h>

#include "runtime/base/debug.h"

namespace rt {

std::string Platform_UserDataFolder(const std::string& app) {
  // An empty organisation puts the folder straight under the user's data folder.
  char* path = SDL_GetPrefPath("", app.c_str());
  if (!path) {
    Debug_Log(std::string("No per-user data folder (") + SDL_GetError() +
              "); saves go to the working folder.");
    return "";
  }
  std::string folder = path;
  SDL_free(path);
  return folder;
}

}  // namespace rt
