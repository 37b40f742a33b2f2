// hollowmere-sim: runs the game headless for a number of frames, with scripted input and
// screenshots, and optionally dumps the final state as JSON. `hollowmere-sim --help` lists the
// options (app/sim_options.h).

#include <cstdio>
#include <iostream>
#include <string>

#include "app/command_line.h"
#include "app/game_setup.h"
#include "app/sim_options.h"
#include "app/start_options.h"
#include "demo/demo_indicator.h"
#include "demo/demo_launch.h"
#include "player/player.h"
#include "runtime/base/debug.h"
#include "runtime/platform/runner.h"

namespace {

// --god, after every frame (so a frame's hits still count and show in it): HP as full as a heal
// would make it, with HP and karma together at the maximum, so the status line reads as in
// play. Karma that would leave no HP is cleared. No frame's hits reach 0 from there.
void HoldHpFull() {
  const double hp_max = hm::Player_GetHpMax();
  if (hp_max - hm::Player_GetKr() < 1) hm::Player_SetKr(0);
  hm::Player_SetHp(hp_max - hm::Player_GetKr());
}

}  // namespace

int main(int argc, char** argv) {
  const std::string program = "hollowmere-sim";
  std::string error;
  std::optional<hm::SimOptions> options = hm::SimOptions_Parse(argc, argv, &error);
  if (!options) return hm::CommandLine_Fail(program, error);
  if (options->help) {
    std::fputs(hm::kSimUsage, stdout);
    return 0;
  }
  if (options->version) {
    std::fputs(hm::CommandLine_Version(program).c_str(), stdout);
    return 0;
  }
  rt::HeadlessRun run;
  run.frames = options->frames;
  run.seed = options->seed;
  run.screenshots = options->screenshots;
  run.draw = !options->no_draw;
  if (!options->input_path.empty()) {
    std::optional<rt::InputScript> script = rt::InputScript_Load(options->input_path, &error);
    if (!script) {
      std::fprintf(stderr, "%s: %s\n", program.c_str(), error.c_str());
      return hm::kExitUsage;
    }
    run.input = *script;
  }
  if (!hm::Game_FindData(argv[0], options->data_folder, &error)) {
    std::fprintf(stderr, "%s: %s\n", program.c_str(), error.c_str());
    return hm::kExitUsage;
  }
  // Scripted runs keep their files in the working folder, wherever the data came from.
  hm::Game_ChooseSaveFolder(options->save_dir, /*per_user_when_installed=*/false);
  hm::Game_Setup();
  if (const int refused = hm::Game_ApplyStartOptions(program, *options)) return refused;
  hm::Demo_SetIndicatorShown(!options->hide_demo_indicator);
  if (options->god) run.after_frame = [](int64_t) { HoldHpFull(); };
  const bool ok = rt::Runner_RunHeadless(hm::Game_FirstRoom(), run);
  // The run's end is the game's exit: a recording is saved, a playback stopped, before the dump.
  hm::DemoLaunch_Finish();
  if (options->dump) std::cout << hm::Game_DumpJson().dump(2) << std::endl;
  rt::Runner_Shutdown();
  return ok ? 0 : 1;
}
