#include "runtime/graphics/sdl/context.h"

namespace rt::sdl {

unsigned g_render_generation = 1;

Context& Ctx() {
  // Never destroyed: sprite and font destructors may still look at it during exit.
  static Context* context = new Context();
  return *context;
}

void SetTarget(SDL_Texture* texture, const Transform& transform) {
  Context& c = Ctx();
  c.target = texture ? texture : c.window_image;
  c.transform = transform;
}

void BindTarget() { BindTexture(Ctx().target); }

void BindTexture(SDL_Texture* texture) {
  Context& c = Ctx();
  if (!c.renderer || c.bound == texture) return;
  SDL_SetRenderTarget(c.renderer, texture);
  c.bound = texture;
  ++c.target_changes;
}

void DestroyTexture(SDL_Texture* texture) {
  Context& c = Ctx();
  if (!texture || !c.renderer) return;
  if (c.bound == texture) BindTexture(nullptr);
  SDL_DestroyTexture(texture);
}

void WindowPixelSize(int* w, int* h) {
  Context& c = Ctx();
  if (c.headless || !c.renderer) {
    *w = c.fullscreen ? c.config.headless_display_width : c.headless_width;
    *h = c.fullscreen ? c.config.headless_display_height : c.headless_height;
    return;
  }
  if (SDL_GetRendererOutputSize(c.renderer, w, h) != 0 || *w < 1 || *h < 1) {
    *w = kFrameWidth;
    *h = kFrameHeight;
  }
}

SDL_Texture* CreateTargetTexture(int w, int h) {
  Context& c = Ctx();
  if (!c.renderer) return nullptr;
  SDL_Texture* t =
      SDL_CreateTexture(c.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
  // A new target holds undefined pixels; surfaces start transparent.
  BindTexture(t);
  SDL_SetRenderDrawColor(c.renderer, 0, 0, 0, 0);
  SDL_RenderClear(c.renderer);
  return t;
}

}  // namespace rt::sdl
