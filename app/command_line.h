#pragma once
// What both programs' command lines share: the version text, the one-line error with its
// hint, and the exit codes.

#include <cstdio>
#include <string>

namespace hm {

inline constexpr int kExitUsage = 2;  // a bad command line or a room or folder that is not there

// "PROGRAM 1.0.0" and the game's and the engine's versions, one per line.
std::string CommandLine_Version(const std::string& program);
// Prints "PROGRAM: MESSAGE" and the hint to run --help to standard error; returns kExitUsage.
int CommandLine_Fail(const std::string& program, const std::string& message);
// --help and --version need nothing else: prints the usage or the versions to standard output
// and returns 0; -1 when neither was asked for.
template <typename Options>
int CommandLine_Answer(const std::string& program, const Options& options, const char* usage) {
  if (!options.help && !options.version) return -1;
  std::fputs(options.help ? usage : CommandLine_Version(program).c_str(), stdout);
  return 0;
}
// The error for a --room naming no room a player can stand in, with the list of those rooms.
std::string CommandLine_RoomError(const std::string& name);

}  // namespace hm
