#pragma once
// State shared by the SDL backend files: the backend in use, the window and its renderer, the
// window image, the current target and transform, and the drawing state. The same drawing
// code serves the window and the headless build; how it reaches pixels depends on the
// backend (canvas.h).

#include <SDL2/SDL.h>

#include <vector>

#include "runtime/graphics/graphics.h"
#include "runtime/graphics/sdl/canvas.h"
#include "runtime/graphics/text.h"
#include "runtime/graphics/transform.h"

namespace rt::sdl {

enum class Backend {
  kNone,         // not initialised
  kAccelerated,  // a GPU renderer draws into target textures
  kSoftware,     // canvases in memory (headless, or a window without a GPU)
  kNull,         // nothing is drawn; surfaces, sprites and fonts keep their sizes
};

struct TargetEntry {
  Canvas* canvas = nullptr;
  Transform transform;
};

struct Context {
  GraphicsConfig config;
  bool initialized = false;
  bool headless = false;
  Backend backend = Backend::kNone;
  SDL_Window* window = nullptr;
  // The window's renderer: it draws everything when accelerated, and only presents the shown
  // image on a software window. Headless there is none.
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* present_texture = nullptr;  // software window: the shown image, uploaded
  bool fullscreen = false;
  int headless_width = kFrameWidth;  // requested headless window size
  int headless_height = kFrameHeight;
  // The size the game last asked for, before the window scale (Window_SetScale) applies.
  int base_width = kFrameWidth;
  int base_height = kFrameHeight;
  int window_scale = 1;  // 0: fit to the display
  bool integer_scaling = false;

  // Every phase draws into this window-sized image; presenting copies it to the window.
  // Keeping the image ourselves lets an undrawn frame keep it and headless read it back.
  Canvas* window_image = nullptr;
  // Software and null: the image as of the last Graphics_EndDraw, which then changes places
  // with the window image, so the next frame draws into the other one.
  Canvas* shown = nullptr;

  Canvas* target = nullptr;  // where drawing goes
  Transform transform;
  std::vector<TargetEntry> target_stack;
  // What the renderer draws into now (nullptr: its default) and how often that has changed.
  // It follows `target` only when something is drawn, so a run of draws that each select a
  // surface and reset afterwards stays on one render target.
  Canvas* bound = nullptr;
  unsigned target_changes = 0;

  double view_x = 0, view_y = 0, view_w = kFrameWidth, view_h = kFrameHeight, view_angle = 0;
  bool auto_present = true;
  bool gui_custom = false;
  double gui_sx = 1, gui_sy = 1, gui_ox = 0, gui_oy = 0;

  int color = 0xFFFFFF;
  double alpha = 1;
  int font = -1;
  HAlign halign = HAlign::kLeft;
  VAlign valign = VAlign::kTop;
  int shader = -1;
};

Context& Ctx();

// Bumped whenever a renderer is created or destroyed; textures made for another generation
// are stale and get uploaded again. A plain global so destructors running at exit can read it.
extern unsigned g_render_generation;

// True when graphics is initialised, with any backend (surfaces exist, sizes are kept).
inline bool Live() { return Ctx().backend != Backend::kNone; }
// True when pixels are drawn.
inline bool Ready() {
  const Backend b = Ctx().backend;
  return b == Backend::kAccelerated || b == Backend::kSoftware;
}
inline bool Software() { return Ctx().backend == Backend::kSoftware; }

// Makes `canvas` (nullptr: the window image) the target with the given transform. The
// renderer is pointed at it by the next draw, not here.
void SetTarget(Canvas* canvas, const Transform& transform);
// Every draw and clear calls this first: points the renderer at the current target, unless
// it already is, and gives that target.
Canvas* BindTarget();
// Points the renderer at `canvas` (nullptr: its default, the window) to read, clear or
// present it; the next draw goes back to the current target.
void BindCanvas(Canvas* canvas);

// The window size in pixels for presentation and post-draw arithmetic.
void WindowPixelSize(int* w, int* h);
// The window size in the units its events count in: fewer than its pixels on a HiDPI
// display. Headless, the same as the pixel size.
void WindowUnitSize(int* w, int* h);

}  // namespace rt::sdl
