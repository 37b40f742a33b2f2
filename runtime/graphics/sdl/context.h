#pragma once
// State shared by the SDL backend files: the renderer, the window image, the current target
// and transform, and the drawing state. One renderer serves both the window and the headless
// build; only how it is created differs.

#include <SDL2/SDL.h>

#include <vector>

#include "runtime/graphics/graphics.h"
#include "runtime/graphics/text.h"
#include "runtime/graphics/transform.h"

namespace rt::sdl {

struct TargetEntry {
  SDL_Texture* texture = nullptr;
  Transform transform;
};

struct Context {
  GraphicsConfig config;
  bool initialized = false;
  bool headless = false;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Surface* headless_surface = nullptr;  // what the software renderer was created on
  bool software = false;                    // SDL's software renderer, headless or not
  bool fullscreen = false;
  int headless_width = kFrameWidth;  // requested headless window size
  int headless_height = kFrameHeight;

  // Every phase draws into this window-sized texture; presenting copies it to the window.
  // Keeping the image ourselves lets an undrawn frame keep it and headless read it back.
  SDL_Texture* window_image = nullptr;
  int window_image_w = 0;
  int window_image_h = 0;
  SDL_Surface* shown = nullptr;  // headless: the image as of the last Graphics_EndDraw

  SDL_Texture* target = nullptr;  // where drawing goes
  Transform transform;
  std::vector<TargetEntry> target_stack;
  // What the renderer draws into now (nullptr: its default) and how often that has changed.
  // It follows `target` only when something is drawn, so a run of draws that each select a
  // surface and reset afterwards stays on one render target.
  SDL_Texture* bound = nullptr;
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

// True when drawing is possible.
inline bool Ready() { return Ctx().renderer != nullptr; }

// Makes `texture` (nullptr: the window image) the target with the given transform. The
// renderer is pointed at it by the next draw, not here.
void SetTarget(SDL_Texture* texture, const Transform& transform);
// Every draw and clear calls this first: points the renderer at the current target, unless
// it already is.
void BindTarget();
// Points the renderer at `texture` (nullptr: its default, the window) to read, clear or
// present it; the next draw goes back to the current target.
void BindTexture(SDL_Texture* texture);
// Destroys a texture made with the renderer; the renderer stops drawing into it first, and
// the context forgets it, so a later texture at the same address is not taken for bound.
void DestroyTexture(SDL_Texture* texture);

// The window size in pixels for presentation and post-draw arithmetic.
void WindowPixelSize(int* w, int* h);

// A render-target texture of the backend's usual format, blended, nearest.
SDL_Texture* CreateTargetTexture(int w, int h);

}  // namespace rt::sdl
