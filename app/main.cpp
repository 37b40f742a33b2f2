// hollowmere: the game in a window.
//
//   hollowmere [--touch]     --touch shows the touch controls without a touch screen
//              [--record-demo | --play-demo]   record the buttons into, or play, the demo file
//              [--room NAME]   go to that room after start-up instead of room_logo
//              [--practice]    the logo's battle is against the practice post
//              [--data DIR]    read the game's data from DIR (app/game_setup.h: where else)

#include <cstdio>
#include <string>
#include <string_view>

#include "app/game_setup.h"
#include "demo/demo_launch.h"
#include "runtime/platform/runner.h"
#include "touch/touch_visibility.h"

int main(int argc, char** argv) {
  std::string data_folder, error;
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) != "--data") continue;
    if (i + 1 == argc) {
      std::fprintf(stderr, "--data needs a folder\n");
      return 2;
    }
    data_folder = argv[++i];
  }
  if (!hm::Game_FindData(argv[0], data_folder, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  hm::Game_Setup();
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--touch") hm::Touch_SetForced(true);
    if (std::string_view(argv[i]) == "--practice") hm::Game_SetPracticeBattle();
    if (std::string_view(argv[i]) == "--record-demo") hm::DemoLaunch_Set(hm::DemoLaunch::kRecord);
    if (std::string_view(argv[i]) == "--play-demo") hm::DemoLaunch_Set(hm::DemoLaunch::kPlay);
    if (std::string_view(argv[i]) == "--room" && i + 1 < argc &&
        !hm::Game_SetStartRoom(argv[++i])) {
      std::fprintf(stderr, "no room is named %s\n", argv[i]);
      return 2;
    }
  }
  // A recording is saved to the demo file when the window closes.
  return rt::Runner_RunWindow(hm::Game_FirstRoom(), {}, [] { hm::DemoLaunch_Finish(); });
}
