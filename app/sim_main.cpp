// hollowmere-sim: runs the game headless for a number of frames, with scripted input and
// screenshots, and optionally dumps the final state as JSON.
//
//   hollowmere-sim --frames N [--seed S] [--input FILE] [--screenshot FRAME:PATH ...] [--dump]
//                  [--touch] [--room NAME] [--record-demo | --play-demo] [--hide-demo-indicator]

#include <cstdio>
#include <iostream>
#include <string>

#include "app/game_setup.h"
#include "app/sim_options.h"
#include "demo/demo_indicator.h"
#include "demo/demo_launch.h"
#include "runtime/base/debug.h"
#include "runtime/data/text_file.h"
#include "runtime/platform/runner.h"
#include "touch/touch_visibility.h"

int main(int argc, char** argv) {
  std::string error;
  std::optional<hm::SimOptions> options = hm::SimOptions_Parse(argc, argv, &error);
  if (!options) {
    std::fprintf(stderr, "%s\n%s", error.c_str(), hm::kSimUsage);
    return 2;
  }
  rt::HeadlessRun run;
  run.frames = options->frames;
  run.seed = options->seed;
  run.screenshots = options->screenshots;
  if (!options->input_path.empty()) {
    std::optional<std::string> text = rt::File_ReadText(options->input_path);
    std::optional<rt::InputScript> script =
        text ? rt::InputScript_Parse(*text, &error) : std::nullopt;
    if (!text) error = "cannot read the input file " + options->input_path;
    if (!script) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 2;
    }
    run.input = *script;
  }
  hm::Game_Setup();
  if (!options->room.empty() && !hm::Game_SetStartRoom(options->room)) {
    std::fprintf(stderr, "no room is named %s\n", options->room.c_str());
    return 2;
  }
  hm::Touch_SetForced(options->touch);
  hm::DemoLaunch_Set(options->record_demo ? hm::DemoLaunch::kRecord
                     : options->play_demo ? hm::DemoLaunch::kPlay
                                          : hm::DemoLaunch::kNone);
  hm::Demo_SetIndicatorShown(!options->hide_demo_indicator);
  const bool ok = rt::Runner_RunHeadless(hm::Game_FirstRoom(), run);
  // The run's end is the game's exit: a recording is saved, a playback stopped, before the dump.
  hm::DemoLaunch_Finish();
  if (options->dump) std::cout << hm::Game_DumpJson().dump(2) << std::endl;
  rt::Runner_Shutdown();
  return ok ? 0 : 1;
}
