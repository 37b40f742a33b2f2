// The browser's entry point. The page (hollowmere.html) turns its address into command-line
// arguments; with --frames they are the simulator's, and the run is hollowmere-sim's, headless
// and to the end before the page goes on; otherwise they are the game's, and hollowmere's own
// start-up opens the canvas and hands the frame loop to the browser (runtime/platform/runner.h).
// Both mains are compiled here from app/ under other names, so the browser runs the same code.

#include <emscripten.h>

#include <string_view>

int HmWindowMain(int argc, char** argv);
int HmSimMain(int argc, char** argv);

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) != "--frames") continue;
    const int code = HmSimMain(argc, argv);
    // The page reads the simulator's exit code (its tests wait for it).
    EM_ASM({ Module.simExitCode = $0; }, code);
    return code;
  }
  return HmWindowMain(argc, argv);
}
