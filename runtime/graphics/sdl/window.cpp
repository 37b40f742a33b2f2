// Opening and closing the renderer: on a window, or headless on an in-memory image through
// SDL's software renderer. Both run the same drawing code.

#include <algorithm>
#include <string>

#include "runtime/base/debug.h"
#include "runtime/graphics/sdl/context.h"
#include "runtime/graphics/sdl/surfaces.h"
#include "runtime/graphics/surface.h"

namespace rt {
namespace {

using sdl::Ctx;

Uint32 g_subsystems = 0;  // what Graphics_Init started and Graphics_Quit stops

bool IsHeadlessDriver(const char* name) {
  if (!name) return false;
  const std::string n(name);
  return n == "dummy" || n == "offscreen";
}

int SDLCALL WatchEvents(void*, SDL_Event* e) {
  // Render targets (and on a device reset every texture) lose their pixels; surfaces then
  // report that they no longer exist so their owners recreate them.
  if (e->type == SDL_RENDER_TARGETS_RESET || e->type == SDL_RENDER_DEVICE_RESET) {
    if (e->type == SDL_RENDER_DEVICE_RESET) ++sdl::g_render_generation;
    Surface_LoseAll();
  }
  return 0;
}

bool StartSubsystem(Uint32 flags) {
  if (SDL_InitSubSystem(flags) != 0) return false;
  g_subsystems |= flags;
  return true;
}

// Tries the window; on failure says why in `reason` and leaves nothing open.
bool OpenWindow(const GraphicsConfig& config, std::string* reason) {
  sdl::Context& c = Ctx();
  if (IsHeadlessDriver(SDL_GetHint(SDL_HINT_VIDEODRIVER))) {
    *reason = std::string("video driver ") + SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return false;
  }
  if (!StartSubsystem(SDL_INIT_VIDEO)) {
    *reason = std::string("no video: ") + SDL_GetError();
    return false;
  }
  if (IsHeadlessDriver(SDL_GetCurrentVideoDriver())) {
    *reason = std::string("video driver ") + SDL_GetCurrentVideoDriver();
    return false;
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (c.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  c.window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              config.window_width, config.window_height, flags);
  if (!c.window) {
    *reason = std::string("no window: ") + SDL_GetError();
    return false;
  }
  Uint32 rflags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
  if (config.vsync) rflags |= SDL_RENDERER_PRESENTVSYNC;
  c.renderer = SDL_CreateRenderer(c.window, -1, rflags);
  if (!c.renderer) c.renderer = SDL_CreateRenderer(c.window, -1, SDL_RENDERER_SOFTWARE);
  if (!c.renderer) {
    *reason = std::string("no renderer: ") + SDL_GetError();
    SDL_DestroyWindow(c.window);
    c.window = nullptr;
    return false;
  }
  return true;
}

bool OpenHeadless() {
  sdl::Context& c = Ctx();
  StartSubsystem(SDL_INIT_EVENTS);  // only for the device-reset watch; drawing needs nothing
  // The renderer draws into textures; the surface it is made for is never shown.
  c.headless_surface = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
  if (!c.headless_surface) return false;
  c.renderer = SDL_CreateSoftwareRenderer(c.headless_surface);
  return c.renderer != nullptr;
}

}  // namespace

bool Graphics_Init(const GraphicsConfig& config) {
  if (Ctx().initialized) Graphics_Quit();
  sdl::Context& c = Ctx();
  c.config = config;
  c.headless_width = std::max(1, config.window_width);
  c.headless_height = std::max(1, config.window_height);
  c.headless = config.headless;
  std::string reason;
  if (!c.headless && !OpenWindow(config, &reason)) {
    c.headless = true;
    Debug_Log("Graphics: running headless (" + reason + ").");
  }
  if (c.headless && !OpenHeadless()) {
    Debug_Log(std::string("Graphics: no renderer could be created (") + SDL_GetError() + ").");
    Graphics_Quit();
    return false;
  }
  ++sdl::g_render_generation;
  c.initialized = true;
  SDL_RendererInfo info;
  c.software = SDL_GetRendererInfo(c.renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
  SDL_SetRenderDrawBlendMode(c.renderer, SDL_BLENDMODE_BLEND);
  SDL_AddEventWatch(WatchEvents, nullptr);
  if (c.window) {
    SDL_Window* window = c.window;
    Debug_SetMessageBoxHandler([window](std::string_view title, std::string_view text) {
      SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, std::string(title).c_str(),
                               std::string(text).c_str(), window);
    });
  }
  sdl::GameFrameTexture();
  return true;
}

void Graphics_Quit() {
  sdl::Context& c = Ctx();
  if (c.window) Debug_SetMessageBoxHandler(nullptr);
  SDL_DelEventWatch(WatchEvents, nullptr);
  sdl::FreeAllSurfaces();
  if (c.renderer) {
    // The software renderer leaks its hold on a target that is still set when it goes.
    sdl::BindTexture(nullptr);
    // Destroying the renderer frees every texture made with it.
    SDL_DestroyRenderer(c.renderer);
  }
  if (c.window) SDL_DestroyWindow(c.window);
  if (c.headless_surface) SDL_FreeSurface(c.headless_surface);
  if (c.shown) SDL_FreeSurface(c.shown);
  ++sdl::g_render_generation;
  if (g_subsystems) SDL_QuitSubSystem(g_subsystems);
  g_subsystems = 0;
  c = sdl::Context();
}

bool Graphics_IsInitialized() { return Ctx().initialized; }
bool Graphics_IsHeadless() { return Ctx().headless; }

int Window_GetWidth() {
  int w, h;
  sdl::WindowPixelSize(&w, &h);
  return w;
}

int Window_GetHeight() {
  int w, h;
  sdl::WindowPixelSize(&w, &h);
  return h;
}

void Window_SetSize(int w, int h) {
  sdl::Context& c = Ctx();
  w = std::max(1, w);
  h = std::max(1, h);
  c.headless_width = w;
  c.headless_height = h;
  if (c.window) SDL_SetWindowSize(c.window, w, h);
}

void Window_Center() {
  sdl::Context& c = Ctx();
  if (c.window) SDL_SetWindowPosition(c.window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void Window_SetFullscreen(bool on) {
  sdl::Context& c = Ctx();
  if (c.window && SDL_SetWindowFullscreen(c.window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Debug_Log(std::string("Graphics: full screen could not be changed (") + SDL_GetError() + ").");
    return;
  }
  c.fullscreen = on;
}

bool Window_IsFullscreen() { return Ctx().fullscreen; }

int Display_GetWidth() {
  sdl::Context& c = Ctx();
  SDL_DisplayMode mode;
  if (c.window && SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(c.window), &mode) == 0) {
    return mode.w;
  }
  return c.config.headless_display_width;
}

int Display_GetHeight() {
  sdl::Context& c = Ctx();
  SDL_DisplayMode mode;
  if (c.window && SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(c.window), &mode) == 0) {
    return mode.h;
  }
  return c.config.headless_display_height;
}

}  // namespace rt
