#include "runtime/platform/runner.h"

#include <SDL.h>

#include "runtime/audio/audio.h"
#include "runtime/base/debug.h"
#include "runtime/data/data_folder.h"
#include "runtime/data/random.h"
#include "runtime/data/text_file.h"
#include "runtime/input/sdl_input.h"
#include "runtime/objects/renderer.h"
#include "runtime/platform/graphics_renderer.h"
#include "runtime/platform/sdl_script.h"
#include "runtime/rooms/game.h"

namespace rt {
namespace {

GraphicsRenderer g_renderer;

void StartServices(const GraphicsConfig& graphics, AudioBackend audio) {
  Graphics_Init(graphics);
  Audio_Init(audio);
  Renderer_Set(&g_renderer);
}

// SDL knows most pads by its built-in mappings; a "gamecontrollerdb.txt" in the data folder
// (the community's mapping file) teaches it more.
void StartGamepads() {
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    Debug_Log(std::string("Gamepads are not available: ") + SDL_GetError());
    return;
  }
  const std::string mappings = DataFolder_Path("gamecontrollerdb.txt");
  if (!File_Exists(mappings)) return;
  const int added = SDL_GameControllerAddMappingsFromFile(mappings.c_str());
  if (added < 0) {
    Debug_Log("The gamepad mappings in " + mappings + " could not be read (" + SDL_GetError() +
              ").");
  } else {
    Debug_Log("Gamepad mappings read from " + mappings + ": " + std::to_string(added) + ".");
  }
}

double FrameSeconds() { return 1.0 / Game_GetSpeed(); }

}  // namespace

int Runner_RunWindow(int first_room, const WindowRun& run) {
  StartServices(run.graphics, AudioBackend::Auto);
  StartGamepads();
  Random_Randomize();
  if (!Game_Launch(first_room)) {
    Debug_Log("The first room does not exist.");
    Runner_Shutdown();
    return 1;
  }
  SdlInputHooks hooks;
  hooks.to_gui = [](double wx, double wy, double* gx, double* gy) {
    Graphics_WindowToGui(wx, wy, gx, gy);
  };
  hooks.window_size = [](int* w, int* h) { Window_GetUnitSize(w, h); };
  const uint64_t ticks_per_second = SDL_GetPerformanceFrequency();
  uint64_t next = SDL_GetPerformanceCounter();
  for (int64_t frame = 1; Game_IsRunning(); ++frame) {
    SdlScript_Play(run.input, frame);
    if (!Input_PumpSdlEvents(hooks)) break;
    Game_Frame();
    Audio_Update(FrameSeconds());
    // Fixed-rate frames: wait for the next slot; after a long stall, start counting afresh
    // instead of racing to catch up.
    next += ticks_per_second / static_cast<uint64_t>(Game_GetSpeed());
    const uint64_t now = SDL_GetPerformanceCounter();
    if (now < next) {
      SDL_Delay(static_cast<uint32_t>((next - now) * 1000 / ticks_per_second));
    } else if (now - next > ticks_per_second / 4) {
      next = now;
    }
  }
  if (run.at_exit) run.at_exit();
  SdlScript_Stop();
  Runner_Shutdown();
  return 0;
}

bool Runner_RunHeadless(int first_room, const HeadlessRun& run) {
  GraphicsConfig graphics;
  graphics.headless = true;
  if (!run.draw) graphics.backend = GraphicsBackend::Null;
  StartServices(graphics, AudioBackend::Null);
  Random_SetSeed(run.seed.value_or(kDefaultSeed));
  if (!Game_Launch(first_room)) {
    Debug_Log("The first room does not exist.");
    return false;
  }
  bool ok = true;
  for (int64_t frame = 1; frame <= run.frames && Game_IsRunning(); ++frame) {
    run.input.Inject(frame);
    Game_Frame();
    Audio_Update(FrameSeconds());
    for (const auto& [at, path] : run.screenshots) {
      if (at == frame && !Graphics_SaveScreenshot(path)) ok = false;
    }
    if (run.after_frame) run.after_frame(frame);
  }
  return ok;
}

void Runner_Shutdown() {
  Game_Shutdown();
  Renderer_Set(nullptr);
  Audio_Shutdown();
  Graphics_Quit();
}

}  // namespace rt
