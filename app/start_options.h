#pragma once
// What both programs do with the options they share: the input script to play, and once the
// game is set up the room to start in, the touch controls shown without a touch screen, the
// practice battle and the demo mode. `Options` is GameOptions or SimOptions.

#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include "app/command_line.h"
#include "app/game_setup.h"
#include "demo/demo_launch.h"
#include "runtime/platform/input_script.h"
#include "touch/touch_visibility.h"

namespace hm {

// 0, or the exit code of a room no player can stand in (its line already printed).
template <typename Options>
int Game_ApplyStartOptions(const std::string& program, const Options& options) {
  if (!options.room.empty() && !Game_SetStartRoom(options.room)) {
    return CommandLine_Fail(program, CommandLine_RoomError(options.room));
  }
  Touch_SetForced(options.touch);
  if (options.practice) Game_SetPracticeBattle();
  DemoLaunch_Set(options.record_demo ? DemoLaunch::kRecord
                 : options.play_demo ? DemoLaunch::kPlay
                                     : DemoLaunch::kNone);
  return 0;
}

// The input script `path` names (--input) into `script`, which stays empty when `path` is "";
// false, with the reason printed, when it cannot be read or has a bad line.
inline bool Game_LoadInput(const std::string& program, const std::string& path,
                           rt::InputScript* script) {
  if (path.empty()) return true;
  std::string error;
  std::optional<rt::InputScript> loaded = rt::InputScript_Load(path, &error);
  if (!loaded) {
    std::fprintf(stderr, "%s: %s\n", program.c_str(), error.c_str());
    return false;
  }
  *script = std::move(*loaded);
  return true;
}

}  // namespace hm
