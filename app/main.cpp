// hollowmere: the game in a window. `hollowmere --help` lists the options (app/game_options.h).

#include <cstdio>
#include <string>

#include "app/command_line.h"
#include "app/game_options.h"
#include "app/game_setup.h"
#include "app/start_options.h"
#include "demo/demo_launch.h"
#include "runtime/data/data_folder.h"
#include "runtime/graphics/graphics.h"
#include "runtime/platform/runner.h"

int main(int argc, char** argv) {
  const std::string program = "hollowmere";
  std::string error;
  const std::optional<hm::GameOptions> options = hm::GameOptions_Parse(argc, argv, &error);
  if (!options) return hm::CommandLine_Fail(program, error);
  if (const int answered = hm::CommandLine_Answer(program, *options, hm::kGameUsage); answered >= 0)
    return answered;
  // Without a display the window would run unseen; the simulator is the headless way.
  if (!rt::Graphics_HasDisplay()) {
    std::fprintf(stderr,
                 "hollowmere: no display was found to open the game's window; "
                 "hollowmere-sim runs the game headless.\n");
    return 1;
  }
  if (!hm::Game_FindData(argv[0], options->data_folder, &error)) {
    std::fprintf(stderr, "%s: %s\n", program.c_str(), error.c_str());
    return hm::kExitUsage;
  }
  hm::Game_ChooseSaveFolder(options->save_dir, /*per_user_when_installed=*/true);
  rt::WindowRun run;
  if (!hm::Game_LoadInput(program, options->input_path, &run.input)) return hm::kExitUsage;
  hm::Game_Setup();
  if (const int refused = hm::Game_ApplyStartOptions(program, *options)) return refused;
  run.graphics.icon_path = rt::DataFolder_Path("assets/icons/hollowmere_48.png");
  // A recording is saved to the demo file when the window closes.
  run.at_exit = [] { hm::DemoLaunch_Finish(); };
  return rt::Runner_RunWindow(hm::Game_FirstRoom(), run);
}
