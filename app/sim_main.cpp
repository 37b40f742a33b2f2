// hollowmere-sim: runs the game headless for a number of frames, with scripted input and
// screenshots, and optionally dumps the final state as JSON.
//
//   hollowmere-sim --frames N [--seed S] [--input FILE] [--screenshot FRAME:PATH ...] [--dump]

#include <cstdio>
#include <iostream>
#include <string>

#include "app/game_setup.h"
#include "app/sim_options.h"
#include "runtime/base/debug.h"
#include "runtime/data/text_file.h"
#include "runtime/platform/runner.h"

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
  const bool ok = rt::Runner_RunHeadless(hm::Game_FirstRoom(), run);
  if (options->dump) std::cout << hm::Game_DumpJson().dump(2) << std::endl;
  rt::Runner_Shutdown();
  return ok ? 0 : 1;
}
