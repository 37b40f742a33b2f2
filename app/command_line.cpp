/*
 * Builds the text the programs print for --version and for a bad command line. The room error is
 * only put together here; it reaches standard error when the caller hands it to CommandLine_Fail.
 */
#include "app/command_line.h"

#include <cstdio>

#include "core/rooms.h"
#include "core/world.h"

namespace hm {

std::string CommandLine_Version(const std::string& program) {
  // The versions are written with a leading "v" in the start-up lines.
  const std::string game = std::string(kGameVersion).substr(1);
  // A kGameVersion of "v1.0.0" shows as "1.0.0" on the first line and as "v1.0.0" on the second.
  return program + " " + game + "\n" + kGameTitle + " " + kGameVersion + ", engine " +
         kEngineVersion + "\n";
}

int CommandLine_Fail(const std::string& program, const std::string& message) {
  std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", program.c_str(),
               message.c_str(), program.c_str());
  return kExitUsage;
}

std::string CommandLine_RoomError(const std::string& name) {
  return "--room " + name + ": no room a player can stand in has that name; the rooms are " +
         Rooms_PlayableNames();
}

}  // namespace hm
