// hollowmere: the game in a window.
//
//   hollowmere [--touch]     --touch shows the touch controls without a touch screen
//              [--record-demo | --play-demo]   record the buttons into, or play, the demo file
//              [--room NAME]   go to that room after start-up instead of room_logo
//              [--practice]    the logo's battle is against the practice post
//              [--data DIR]    read the game's data from DIR (app/game_setup.h: where else)
//              [--input FILE]  play a script of devices into the window (tests; see
//                              runtime/platform/input_script.h)

#include <cstdio>
#include <string>
#include <string_view>

#include "app/game_setup.h"
#include "demo/demo_launch.h"
#include "runtime/data/data_folder.h"
#include "runtime/graphics/graphics.h"
#include "runtime/platform/runner.h"
#include "touch/touch_visibility.h"

int main(int argc, char** argv) {
  std::string data_folder, input_path, error;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg != "--data" && arg != "--input") continue;
    if (i + 1 == argc) {
      std::fprintf(stderr, "%s needs a value\n", argv[i]);
      return 2;
    }
    (arg == "--data" ? data_folder : input_path) = argv[++i];
  }
  // Without a display the window would run unseen; the simulator is the headless way.
  if (!rt::Graphics_HasDisplay()) {
    std::fprintf(stderr,
                 "hollowmere: no display was found to open the game's window; "
                 "hollowmere-sim runs the game headless.\n");
    return 1;
  }
  if (!hm::Game_FindData(argv[0], data_folder, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  rt::WindowRun run;
  if (!input_path.empty()) {
    std::optional<rt::InputScript> script = rt::InputScript_Load(input_path, &error);
    if (!script) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 2;
    }
    run.input = *script;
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
  run.graphics.icon_path = rt::DataFolder_Path("assets/icons/hollowmere_48.png");
  // A recording is saved to the demo file when the window closes.
  run.at_exit = [] { hm::DemoLaunch_Finish(); };
  return rt::Runner_RunWindow(hm::Game_FirstRoom(), run);
}
