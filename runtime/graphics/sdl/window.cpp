// Opening and closing the backend: a window with its renderer (accelerated, or SDL's software
// renderer where there is no GPU), headless images in memory, or the null backend that draws
// nothing. All run the same drawing code.

#include <SDL2/SDL_image.h>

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

void SetIcon(SDL_Window* window, const std::string& path) {
  if (path.empty()) return;
  SDL_Surface* icon = IMG_Load(path.c_str());
  if (!icon) {
    Debug_Log("Graphics: the window icon " + path + " could not be read (" + SDL_GetError() + ").");
    return;
  }
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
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
  SetIcon(c.window, config.icon_path);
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

// Headless drawing needs no renderer of its own: canvases are images in memory.
bool OpenHeadless() {
  StartSubsystem(SDL_INIT_EVENTS);  // only for the device-reset watch
  Ctx().backend = sdl::Backend::kSoftware;
  return true;
}

// The display's area that a window may take (without panels and docks); headless, the
// configured display size.
SDL_Rect UsableBounds() {
  sdl::Context& c = Ctx();
  SDL_Rect r{0, 0, c.config.headless_display_width, c.config.headless_display_height};
  if (c.window && SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(c.window), &r) != 0) {
    r = {0, 0, c.config.headless_display_width, c.config.headless_display_height};
  }
  return r;
}
int UsableWidth() { return std::max(1, UsableBounds().w); }
int UsableHeight() { return std::max(1, UsableBounds().h); }

bool OpenNull() {
  StartSubsystem(SDL_INIT_EVENTS);
  Ctx().backend = sdl::Backend::kNull;
  return true;
}

}  // namespace

bool Graphics_Init(const GraphicsConfig& config) {
  if (Ctx().initialized) Graphics_Quit();
  sdl::Context& c = Ctx();
  c.config = config;
  c.headless_width = std::max(1, config.window_width);
  c.headless_height = std::max(1, config.window_height);
  c.base_width = c.headless_width;
  c.base_height = c.headless_height;
  const bool null_backend = config.backend == GraphicsBackend::Null;
  c.headless = config.headless || null_backend;
  std::string reason;
  if (!c.headless && !OpenWindow(config, &reason)) {
    c.headless = true;
    Debug_Log("Graphics: running headless (" + reason + ").");
  }
  if (null_backend) {
    OpenNull();
  } else if (c.headless) {
    OpenHeadless();
  } else {
    SDL_RendererInfo info{};
    const bool software =
        SDL_GetRendererInfo(c.renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    c.backend = software ? sdl::Backend::kSoftware : sdl::Backend::kAccelerated;
    SDL_SetRenderDrawBlendMode(c.renderer, SDL_BLENDMODE_BLEND);
    Debug_Log(std::string("Graphics: a window on the ") + SDL_GetCurrentVideoDriver() +
              " video driver, drawn by the " + (info.name ? info.name : "unknown") + " renderer.");
  }
  ++sdl::g_render_generation;
  c.initialized = true;
  SDL_AddEventWatch(WatchEvents, nullptr);
  if (c.window) {
    SDL_Window* window = c.window;
    Debug_SetMessageBoxHandler([window](std::string_view title, std::string_view text) {
      SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, std::string(title).c_str(),
                               std::string(text).c_str(), window);
    });
  }
  sdl::GameFrameCanvas();
  return true;
}

void Graphics_Quit() {
  sdl::Context& c = Ctx();
  if (c.window) Debug_SetMessageBoxHandler(nullptr);
  SDL_DelEventWatch(WatchEvents, nullptr);
  sdl::FreeAllSurfaces();
  sdl::Canvas_Destroy(c.window_image);
  sdl::Canvas_Destroy(c.shown);
  sdl::Canvas_FreeSpare();
  c.window_image = c.shown = nullptr;
  if (c.renderer) {
    // The software renderer leaks its hold on a target that is still set when it goes.
    sdl::BindCanvas(nullptr);
    // Destroying the renderer frees every texture made with it.
    SDL_DestroyRenderer(c.renderer);
  }
  if (c.window) SDL_DestroyWindow(c.window);
  ++sdl::g_render_generation;
  if (g_subsystems) SDL_QuitSubSystem(g_subsystems);
  g_subsystems = 0;
  c = sdl::Context();
}

bool Graphics_HasDisplay() {
  if (IsHeadlessDriver(SDL_getenv("SDL_VIDEODRIVER"))) return true;
  const bool started = SDL_WasInit(SDL_INIT_VIDEO) != 0;
  if (!started && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  const bool real = !IsHeadlessDriver(SDL_GetCurrentVideoDriver());
  if (!started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return real;
}

bool Graphics_IsInitialized() { return Ctx().initialized; }
bool Graphics_IsHeadless() { return Ctx().headless; }
bool Graphics_IsDrawing() { return sdl::Ready(); }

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

void Window_GetUnitSize(int* w, int* h) { sdl::WindowUnitSize(w, h); }

void Window_SetSize(int w, int h) {
  sdl::Context& c = Ctx();
  c.base_width = std::max(1, w);
  c.base_height = std::max(1, h);
  w = c.base_width;
  h = c.base_height;
  if (c.window_scale > 0) {
    w *= c.window_scale;
    h *= c.window_scale;
  } else {
    const double fit =
        std::min(static_cast<double>(UsableWidth()) / w, static_cast<double>(UsableHeight()) / h);
    w = std::max(1, static_cast<int>(w * fit));
    h = std::max(1, static_cast<int>(h * fit));
  }
  c.headless_width = w;
  c.headless_height = h;
  // In a browser the page gives the canvas its size (the whole page): a size the game asks
  // for would shrink the canvas's pixels under its unchanged size on the page and stretch
  // the picture. The game letterboxes its frame in whatever size the canvas has.
#ifndef __EMSCRIPTEN__
  if (c.window) SDL_SetWindowSize(c.window, w, h);
#endif
}

void Window_SetScale(int scale) {
  sdl::Context& c = Ctx();
  c.window_scale = scale < 0 ? 1 : scale;
  Window_SetSize(c.base_width, c.base_height);
}

int Window_GetScale() { return Ctx().window_scale; }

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
