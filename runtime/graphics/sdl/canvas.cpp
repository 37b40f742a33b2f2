/*
 * Creates, clears, reads and frees the images that drawing goes into. The backend decides at
 * creation which pointers a canvas holds, and the other functions go by those pointers: an image
 * in memory is accessed directly, a texture must first be bound to the shared renderer, and a
 * canvas with neither has only its size. Binding here moves the renderer but not the current
 * drawing target, which the next draw binds again.
 */
#include "runtime/graphics/sdl/canvas.h"

#include "runtime/graphics/sdl/context.h"

namespace rt::sdl {
namespace {

Canvas* CreateAccelerated(int w, int h) {
  Context& c = Ctx();
  SDL_Texture* t =
      SDL_CreateTexture(c.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
  auto* canvas = new Canvas{w, h, t, nullptr, nullptr};
  Canvas_Clear(canvas, {0, 0, 0, 0});  // a new target holds undefined pixels
  return canvas;
}

// The renderer for shapes draws straight into the surface's memory, so both show the same pixels
// and the surface has to outlive the renderer.
Canvas* CreateSoftware(int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  SDL_Renderer* shapes = SDL_CreateSoftwareRenderer(s);
  if (!shapes) {
    SDL_FreeSurface(s);
    return nullptr;
  }
  SDL_SetRenderDrawBlendMode(shapes, SDL_BLENDMODE_BLEND);
  // The surface is a source too (a surface drawn into another); SDL blends it by its alpha.
  SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
  SDL_FillRect(s, nullptr, 0);
  return new Canvas{w, h, nullptr, s, shapes};
}

}  // namespace

Canvas* Canvas_Create(int w, int h) {
  if (w < 1 || h < 1) return nullptr;
  // Null canvases succeed with a size and no pixels, so callers take the same path as in a drawn
  // run; before initialisation the result is null.
  switch (Ctx().backend) {
    case Backend::kAccelerated:
      return CreateAccelerated(w, h);
    case Backend::kSoftware:
      return CreateSoftware(w, h);
    case Backend::kNull:
      return new Canvas{w, h, nullptr, nullptr, nullptr};
    case Backend::kNone:
      break;
  }
  return nullptr;
}

void Canvas_Destroy(Canvas* canvas) {
  if (!canvas) return;
  Context& c = Ctx();
  // The context compares canvases by address, so a stale pointer would make a new canvas at that
  // address look already bound.
  if (c.bound == canvas) BindCanvas(nullptr);
  // A texture of an older renderer died with it.
  if (canvas->texture && c.renderer) SDL_DestroyTexture(canvas->texture);
  // The renderer goes before the surface it draws into.
  if (canvas->shapes) SDL_DestroyRenderer(canvas->shapes);
  if (canvas->pixels) SDL_FreeSurface(canvas->pixels);
  delete canvas;
}

void Canvas_Clear(Canvas* canvas, SDL_Color color) {
  if (!canvas) return;
  if (canvas->pixels) {
    // What SDL's software renderer does for a clear, without going through it.
    SDL_FillRect(canvas->pixels, nullptr,
                 SDL_MapRGBA(canvas->pixels->format, color.r, color.g, color.b, color.a));
    return;
  }
  if (!canvas->texture) return;
  BindCanvas(canvas);
  SDL_Renderer* r = Ctx().renderer;
  SDL_SetRenderDrawColor(r, color.r, color.g, color.b, color.a);
  SDL_RenderClear(r);
}

Rgba Canvas_ReadPixel(Canvas* canvas, int x, int y) {
  if (!canvas || x < 0 || y < 0 || x >= canvas->w || y >= canvas->h) return {};
  if (canvas->pixels) {
    const Pixels p = Canvas_Pixels(canvas);
    // The pitch counts pixels here, not bytes. The value is laid out as ARGB: 0x80FF4020 gives red
    // 255, green 64, blue 32 and alpha 128.
    const Uint32 v = p.data[static_cast<size_t>(y) * p.pitch + x];
    return {static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v),
            static_cast<uint8_t>(v >> 24)};
  }
  if (!canvas->texture) return {};
  BindCanvas(canvas);
  const SDL_Rect one = {x, y, 1, 1};
  // Zeroed beforehand because the result of the read is not checked.
  Uint8 p[4] = {0, 0, 0, 0};
  SDL_RenderReadPixels(Ctx().renderer, &one, SDL_PIXELFORMAT_RGBA32, p, 4);
  return {p[0], p[1], p[2], p[3]};
}

bool Canvas_ReadAll(Canvas* canvas, Uint32* out) {
  if (!canvas) return false;
  if (canvas->pixels) {
    const Pixels p = Canvas_Pixels(canvas);
    // Copied row by row because the surface's rows may be padded, while `out` is packed at exactly
    // w values per row.
    for (int y = 0; y < p.h; ++y) {
      SDL_memcpy(out + static_cast<size_t>(y) * p.w, p.data + static_cast<size_t>(y) * p.pitch,
                 static_cast<size_t>(p.w) * 4);
    }
    return true;
  }
  if (!canvas->texture) return false;
  BindCanvas(canvas);
  const SDL_Rect all = {0, 0, canvas->w, canvas->h};
  return SDL_RenderReadPixels(Ctx().renderer, &all, SDL_PIXELFORMAT_ARGB8888, out, canvas->w * 4) ==
         0;
}

Pixels Canvas_Pixels(Canvas* canvas) {
  if (!canvas || !canvas->pixels) return {};
  // SDL may still hold queued shapes for this surface; without the flush they would be missing
  // from a read, or land on top of later blits.
  if (canvas->shapes) SDL_RenderFlush(canvas->shapes);
  SDL_Surface* s = canvas->pixels;
  return {static_cast<uint32_t*>(s->pixels), s->w, s->h, s->pitch / 4};
}

ConstPixels Picture_Pixels(const Picture& picture) {
  const SDL_Surface* s = picture.pixels;
  if (!s) return {};
  // The last value tells the blitter that red and blue are swapped compared with ARGB8888.
  return {static_cast<const uint32_t*>(s->pixels), s->w, s->h, s->pitch / 4,
          s->format->format == SDL_PIXELFORMAT_ABGR8888};
}

}  // namespace rt::sdl
