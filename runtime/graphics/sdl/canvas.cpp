#include "runtime/graphics/sdl/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "runtime/graphics/sdl/context.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace rt::sdl {
namespace {

bool Empty(const PixelRect& r) { return r.w <= 0 || r.h <= 0; }

// The smallest box holding both; an empty box adds nothing.
PixelRect Union(const PixelRect& a, const PixelRect& b) {
  if (Empty(a)) return b;
  if (Empty(b)) return a;
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

// Fills a box with ordinary stores, which leave the pixels in the cache for the draws that
// follow. (SDL_FillRect streams past the cache, and glibc's memset may too for large blocks,
// so the loop is kept from becoming a memset call.)
[[gnu::optimize("no-tree-loop-distribute-patterns")]] void FillBox(SDL_Surface* s, PixelRect r,
                                                                   uint32_t value) {
  auto* base = static_cast<uint32_t*>(s->pixels);
  const int pitch = s->pitch / 4;
  for (int y = r.y; y < r.y + r.h; ++y) {
    uint32_t* row = base + static_cast<ptrdiff_t>(y) * pitch + r.x;
    int i = 0;
#if defined(__SSE2__)
    const __m128i four = _mm_set1_epi32(static_cast<int>(value));
    for (; i + 16 <= r.w; i += 16) {
      auto* o = reinterpret_cast<__m128i*>(row + i);
      _mm_storeu_si128(o, four);
      _mm_storeu_si128(o + 1, four);
      _mm_storeu_si128(o + 2, four);
      _mm_storeu_si128(o + 3, four);
    }
    for (; i + 4 <= r.w; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), four);
#endif
    for (; i < r.w; ++i) row[i] = value;
  }
}

// The canvases that can hold a copy put off: the window image and the image last shown.
Canvas* const* Dependants(Canvas* source, int* n) {
  static Canvas* found[2];
  *n = 0;
  const Context& c = Ctx();
  for (Canvas* d : {c.window_image, c.shown}) {
    if (d && d->copy_of == source && d != source) found[(*n)++] = d;
  }
  return found;
}

// Makes the copy put off, or the clear.
void Settle(Canvas* canvas) {
  if (canvas->copy_of) {
    Canvas* from = canvas->copy_of;
    canvas->copy_of = nullptr;
    const Pixels src = Canvas_Pixels(from);
    auto* dst = static_cast<uint32_t*>(canvas->pixels->pixels);
    const int pitch = canvas->pixels->pitch / 4;
    for (int y = 0; y < src.h; ++y) {
      std::memcpy(dst + static_cast<ptrdiff_t>(y) * pitch,
                  src.data + static_cast<ptrdiff_t>(y) * src.pitch, static_cast<size_t>(src.w) * 4);
    }
    canvas->filled = from->filled;
    canvas->fill = from->fill;
    canvas->drawn = from->drawn;
    canvas->unfilled = {};
    return;
  }
  if (!Empty(canvas->unfilled)) {
    FillBox(canvas->pixels, canvas->unfilled, canvas->fill);
    canvas->unfilled = {};
  }
}

// Makes every copy put off that reads `source`, before it changes or goes.
void SettleDependants(Canvas* source) {
  int n = 0;
  Canvas* const* found = Dependants(source, &n);
  for (int i = 0; i < n; ++i) Settle(found[i]);
}

// The images (and what is known of them) change places; a copy put off of `b` in `a` is
// thereby made.
void TradeImages(Canvas* a, Canvas* b) {
  a->copy_of = nullptr;
  std::swap(a->pixels, b->pixels);
  std::swap(a->shapes, b->shapes);
  std::swap(a->filled, b->filled);
  std::swap(a->fill, b->fill);
  std::swap(a->drawn, b->drawn);
  std::swap(a->unfilled, b->unfilled);
}

Canvas* NewCanvas(int w, int h, SDL_Texture* texture, SDL_Surface* pixels, SDL_Renderer* shapes) {
  auto* canvas = new Canvas;
  canvas->w = w;
  canvas->h = h;
  canvas->texture = texture;
  canvas->pixels = pixels;
  canvas->shapes = shapes;
  return canvas;
}

Canvas* CreateAccelerated(int w, int h) {
  Context& c = Ctx();
  SDL_Texture* t =
      SDL_CreateTexture(c.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
  auto* canvas = NewCanvas(w, h, t, nullptr, nullptr);
  Canvas_Clear(canvas, {0, 0, 0, 0});  // a new target holds undefined pixels
  return canvas;
}

// The last software canvas freed, kept for the next one of its size: effects that make a
// frame-sized surface for a moment (a blur, each time a beam fires) then cost neither an
// allocation nor the zeroing of fresh pages. Its bookkeeping says what still has to be cleared.
Canvas* g_spare = nullptr;

Canvas* ReuseSpare(int w, int h) {
  Canvas* canvas = g_spare;
  if (!canvas || canvas->w != w || canvas->h != h) return nullptr;
  g_spare = nullptr;
  if (canvas->shapes) SDL_RenderFlush(canvas->shapes);
  canvas->copy_of = nullptr;
  const bool clear = canvas->filled && canvas->fill == 0;
  canvas->unfilled = clear ? Union(canvas->unfilled, canvas->drawn) : PixelRect{0, 0, w, h};
  canvas->filled = true;
  canvas->fill = 0;
  canvas->drawn = {};
  return canvas;
}

void FreeSoftware(Canvas* canvas) {
  if (canvas->shapes) SDL_DestroyRenderer(canvas->shapes);
  if (canvas->pixels) SDL_FreeSurface(canvas->pixels);
  delete canvas;
}

Canvas* CreateSoftware(int w, int h) {
  if (Canvas* reused = ReuseSpare(w, h)) return reused;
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
  auto* canvas = NewCanvas(w, h, nullptr, s, shapes);
  canvas->filled = true;
  canvas->fill = 0;
  return canvas;
}

}  // namespace

Canvas* Canvas_Create(int w, int h) {
  if (w < 1 || h < 1) return nullptr;
  switch (Ctx().backend) {
    case Backend::kAccelerated:
      return CreateAccelerated(w, h);
    case Backend::kSoftware:
      return CreateSoftware(w, h);
    case Backend::kNull:
      return NewCanvas(w, h, nullptr, nullptr, nullptr);
    case Backend::kNone:
      break;
  }
  return nullptr;
}

void Canvas_Destroy(Canvas* canvas) {
  if (!canvas) return;
  Context& c = Ctx();
  if (canvas->pixels) SettleDependants(canvas);
  if (c.bound == canvas) BindCanvas(nullptr);
  if (canvas->pixels && !canvas->texture && c.backend == Backend::kSoftware) {
    if (g_spare) FreeSoftware(g_spare);
    g_spare = canvas;
    return;
  }
  // A texture of an older renderer died with it.
  if (canvas->texture && c.renderer) SDL_DestroyTexture(canvas->texture);
  if (canvas->shapes) SDL_DestroyRenderer(canvas->shapes);
  if (canvas->pixels) SDL_FreeSurface(canvas->pixels);
  delete canvas;
}

void Canvas_Clear(Canvas* canvas, SDL_Color color) {
  if (!canvas) return;
  if (canvas->pixels) {
    // What SDL's software renderer does for a clear, without going through it, and only once
    // the pixels are next used: what SDL still has queued lands first, a copy put off is not
    // needed any more, and a canvas that shows a copy of this one takes its image instead.
    const uint32_t value = SDL_MapRGBA(canvas->pixels->format, color.r, color.g, color.b, color.a);
    if (canvas->shapes) SDL_RenderFlush(canvas->shapes);
    canvas->copy_of = nullptr;
    int n = 0;
    Canvas* const* found = Dependants(canvas, &n);
    for (int i = 1; i < n; ++i) Settle(found[i]);  // before the image moves
    if (n > 0) TradeImages(found[0], canvas);
    const PixelRect all = {0, 0, canvas->w, canvas->h};
    const bool same = canvas->filled && canvas->fill == value;
    canvas->unfilled = same ? Union(canvas->unfilled, canvas->drawn) : all;
    canvas->filled = true;
    canvas->fill = value;
    canvas->drawn = {};
    return;
  }
  if (!canvas->texture) return;
  BindCanvas(canvas);
  SDL_Renderer* r = Ctx().renderer;
  SDL_SetRenderDrawColor(r, color.r, color.g, color.b, color.a);
  SDL_RenderClear(r);
}

void Canvas_FreeSpare() {
  if (g_spare) FreeSoftware(g_spare);
  g_spare = nullptr;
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
  Settle(canvas);
  if (canvas->shapes) SDL_RenderFlush(canvas->shapes);
  SDL_Surface* s = canvas->pixels;
  return {static_cast<uint32_t*>(s->pixels), s->w, s->h, s->pitch / 4};
}

void Canvas_WillDraw(Canvas* canvas, double x0, double y0, double x1, double y1) {
  if (!canvas || !canvas->pixels) return;
  if (!(std::isfinite(x0) && std::isfinite(y0) && std::isfinite(x1) && std::isfinite(y1))) {
    Canvas_WillDrawAll(canvas);
    return;
  }
  Settle(canvas);
  SettleDependants(canvas);
  // Two pixels of margin for the rasterisers' rounding and SDL's whole-pixel placing.
  const double l = std::max(std::floor(std::min(x0, x1)) - 2, 0.0);
  const double t = std::max(std::floor(std::min(y0, y1)) - 2, 0.0);
  const double r = std::min(std::ceil(std::max(x0, x1)) + 2, static_cast<double>(canvas->w));
  const double b = std::min(std::ceil(std::max(y0, y1)) + 2, static_cast<double>(canvas->h));
  if (r <= l || b <= t) return;
  const PixelRect box = {static_cast<int>(l), static_cast<int>(t), static_cast<int>(r - l),
                         static_cast<int>(b - t)};
  canvas->drawn = Union(canvas->drawn, box);
}

void Canvas_WillDrawAll(Canvas* canvas) {
  if (!canvas || !canvas->pixels) return;
  Settle(canvas);
  SettleDependants(canvas);
  canvas->drawn = {0, 0, canvas->w, canvas->h};
}

bool Canvas_CopyLater(Canvas* to, Canvas* from) {
  if (!to || !from || to == from || !to->pixels || !from->pixels || to->w != from->w ||
      to->h != from->h || from->copy_of) {
    return false;
  }
  // What SDL has queued for either lands in its order: before the copy.
  if (to->shapes) SDL_RenderFlush(to->shapes);
  if (from->shapes) SDL_RenderFlush(from->shapes);
  to->copy_of = from;
  // The clear put off is dropped, so nothing is known of the pixels left underneath: they go
  // with the image if the two trade.
  to->unfilled = {};
  to->filled = false;
  to->drawn = {0, 0, to->w, to->h};
  return true;
}

ConstPixels Picture_Pixels(const Picture& picture) {
  const SDL_Surface* s = picture.pixels;
  if (!s) return {};
  // The last value tells the blitter that red and blue are swapped compared with ARGB8888.
  return {static_cast<const uint32_t*>(s->pixels), s->w, s->h, s->pitch / 4,
          s->format->format == SDL_PIXELFORMAT_ABGR8888};
}

}  // namespace rt::sdl
