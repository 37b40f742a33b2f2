#include "runtime/graphics/sdl/context.h"

namespace rt::sdl {

unsigned g_render_generation = 1;

Context& Ctx() {
  // Never destroyed: sprite and font destructors may still look at it during exit.
  static Context* context = new Context();
  return *context;
}

void SetTarget(Canvas* canvas, const Transform& transform) {
  Context& c = Ctx();
  c.target = canvas ? canvas : c.window_image;
  c.transform = transform;
}

Canvas* BindTarget() {
  BindCanvas(Ctx().target);
  return Ctx().target;
}

void BindCanvas(Canvas* canvas) {
  Context& c = Ctx();
  if (!Ready() || c.bound == canvas) return;
  // A software canvas has a renderer of its own, so only the accelerated renderer moves.
  if (c.backend == Backend::kAccelerated) {
    SDL_SetRenderTarget(c.renderer, canvas ? canvas->texture : nullptr);
  }
  c.bound = canvas;
  ++c.target_changes;
}

void WindowPixelSize(int* w, int* h) {
  Context& c = Ctx();
  if (c.headless || !c.renderer) {
    *w = c.fullscreen ? c.config.headless_display_width : c.headless_width;
    *h = c.fullscreen ? c.config.headless_display_height : c.headless_height;
    return;
  }
  // The window's own drawable size: the renderer's output size would be that of whatever
  // target is bound, such as the game frame while the frame is presented.
  *w = *h = 0;
  if (c.window) SDL_GetWindowSizeInPixels(c.window, w, h);
  if (*w < 1 || *h < 1) {
    *w = kFrameWidth;
    *h = kFrameHeight;
  }
}

void WindowUnitSize(int* w, int* h) {
  Context& c = Ctx();
  *w = *h = 0;
  if (c.window) SDL_GetWindowSize(c.window, w, h);
  if (*w < 1 || *h < 1) WindowPixelSize(w, h);
}

}  // namespace rt::sdl
