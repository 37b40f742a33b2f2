#pragma once
// What both programs do with the options they share, once the game is set up: the room to
// start in, the touch controls shown without a touch screen, the practice battle and the
// demo mode. `Options` is GameOptions or SimOptions.

#include <string>

#include "app/command_line.h"
#include "app/game_setup.h"
#include "demo/demo_launch.h"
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

}  // namespace hm
