#pragma once
// Runs the game: in a window at the fixed frame rate, or headless for as many frames as asked
// (the simulator and tests), with scripted input and screenshots.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/graphics/graphics.h"
#include "runtime/platform/input_script.h"

namespace rt {

struct WindowRun {
  GraphicsConfig graphics;
  // Scripted devices, played frame by frame from the first frame (sdl_script.h): for tests
  // of the real window.
  InputScript input;
  // Called once the loop ends, while every instance and module still lives.
  std::function<void()> at_exit;
};

// Runs until the window is closed or the game ends, then calls `at_exit` and shuts down.
// Returns the process exit code.
int Runner_RunWindow(int first_room, const WindowRun& run = {});

struct HeadlessRun {
  int64_t frames = 0;
  std::optional<uint32_t> seed;  // a fixed default seed when unset, so runs repeat
  InputScript input;
  // (frame, path): the window image after that frame has run.
  std::vector<std::pair<int64_t, std::string>> screenshots;
  // Called after every frame with the number of frames run so far.
  std::function<void(int64_t)> after_frame;
  // False runs on the null graphics backend: every handler runs as in a drawn run, but no
  // pixel is drawn and screenshots are refused.
  bool draw = true;
};

// Opens the headless services, launches the game and runs it. Leaves the game running (not
// shut down) so the caller can inspect it; call Runner_Shutdown afterwards. Returns false
// when the first room does not exist or a screenshot could not be written.
bool Runner_RunHeadless(int first_room, const HeadlessRun& run);
void Runner_Shutdown();

// The seed headless runs use when none is given.
constexpr uint32_t kDefaultSeed = 1;

}  // namespace rt
