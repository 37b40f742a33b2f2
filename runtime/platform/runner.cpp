#include "runtime/platform/runner.h"

#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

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

// One window frame: the script's devices, SDL's events, the frame, the sound clock. False once
// the window was closed.
bool WindowFrame(const WindowRun& run, const SdlInputHooks& hooks, int64_t frame) {
  SdlScript_Play(run.input, frame);
  if (!Input_PumpSdlEvents(hooks)) return false;
  Game_Frame();
  Audio_Update(FrameSeconds());
  return true;
}

void WindowFinish(const WindowRun& run) {
  if (run.at_exit) run.at_exit();
  SdlScript_Stop();
  Runner_Shutdown();
}

SdlInputHooks WindowHooks() {
  SdlInputHooks hooks;
  hooks.to_gui = [](double wx, double wy, double* gx, double* gy) {
    Graphics_WindowToGui(wx, wy, gx, gy);
  };
  hooks.window_size = [](int* w, int* h) { Window_GetUnitSize(w, h); };
  return hooks;
}

#ifdef __EMSCRIPTEN__
// The browser owns the loop: it calls back on each of its animation frames, and the page must
// not block. Logic frames keep the fixed rate on wall time whatever the display's rate: each
// callback runs the frames that came due since the last (none on a 120 Hz display every other
// time, two on a 30 Hz one), and after a stall (a hidden tab) counts afresh instead of racing.
struct BrowserLoop {
  WindowRun run;
  SdlInputHooks hooks;
  int64_t frame = 1;
  double next_ms = 0;
};

void BrowserTick(void* arg) {
  auto* loop = static_cast<BrowserLoop*>(arg);
  const double now = emscripten_get_now();
  const double frame_ms = 1000.0 / Game_GetSpeed();
  if (now - loop->next_ms > 250) loop->next_ms = now;
  for (int due = 0; due < 4 && now >= loop->next_ms; ++due) {
    if (!Game_IsRunning() || !WindowFrame(loop->run, loop->hooks, loop->frame++)) {
      emscripten_cancel_main_loop();
      WindowFinish(loop->run);
      delete loop;
      return;
    }
    loop->next_ms += frame_ms;
  }
}
#endif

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
#ifdef __EMSCRIPTEN__
  auto* loop = new BrowserLoop{run, WindowHooks()};
  loop->next_ms = emscripten_get_now();
  // Does not return: main's stack is left behind and the browser calls BrowserTick.
  emscripten_set_main_loop_arg(&BrowserTick, loop, 0, 1);
  return 0;
#else
  const SdlInputHooks hooks = WindowHooks();
  const uint64_t ticks_per_second = SDL_GetPerformanceFrequency();
  uint64_t next = SDL_GetPerformanceCounter();
  for (int64_t frame = 1; Game_IsRunning(); ++frame) {
    if (!WindowFrame(run, hooks, frame)) break;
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
  WindowFinish(run);
  return 0;
#endif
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
      // A failed screenshot only changes the result; the run goes on. Frames count from 1, so an
      // entry for frame 0 never matches.
      if (at == frame && !Graphics_SaveScreenshot(path)) ok = false;
    }
    if (run.after_frame) run.after_frame(frame);
  }
  return ok;
}

// Takes things down in the reverse order of StartServices, with the game first so that its game
// end and clean-up handlers run while the services are still up.
void Runner_Shutdown() {
  Game_Shutdown();
  Renderer_Set(nullptr);
  Audio_Shutdown();
  Graphics_Quit();
}

}  // namespace rt
