// Sprites from PNG files and from pixels in memory.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "runtime/base/debug.h"
#include "runtime/graphics/sdl/sprite_pixels.h"

namespace rt {
namespace {

constexpr Uint32 kAlphaMask = 0xFF000000u;  // of ABGR8888, the strip's format

// Offsets in size_t: a row times the pitch of a large strip passes the range of int.
const Uint32* RowOf(const SDL_Surface* s, int y) {
  return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                         static_cast<size_t>(y) * static_cast<size_t>(s->pitch));
}

void MakeTransparent(SDL_Surface* s, Uint32 key) {
  const Uint32 rgb = ~kAlphaMask;
  for (int y = 0; y < s->h; ++y) {
    auto* row = const_cast<Uint32*>(RowOf(s, y));
    for (int x = 0; x < s->w; ++x) {
      if ((row[x] & rgb) == (key & rgb)) row[x] = 0;
    }
  }
}

// Whether any of the n pixels is not fully transparent; a plain loop the compiler vectorises.
bool AnyOpaque(const Uint32* p, int n) {
  Uint32 any = 0;
  for (int i = 0; i < n; ++i) any |= p[i];
  return (any & kAlphaMask) != 0;
}

// The smallest box holding every non-transparent pixel of all frames; the full frame when
// there is none. Row by row: a row that holds nothing is passed over in one sweep, and in a
// row that does, the search from each end stops at its first pixel.
void ComputeBbox(const SpritePixels& px, Sprite* s) {
  int l = px.frame_w, t = px.frame_h, r = -1, b = -1;
  for (int y = 0; y < px.frame_h; ++y) {
    const Uint32* row = RowOf(px.Strip(), y);
    for (int f = 0; f < px.frames; ++f) {
      const Uint32* frame = row + static_cast<size_t>(f) * static_cast<size_t>(px.frame_w);
      if (!AnyOpaque(frame, px.frame_w)) continue;
      t = std::min(t, y);
      b = y;
      int x0 = 0, x1 = px.frame_w - 1;
      while (!(frame[x0] & kAlphaMask)) ++x0;
      while (!(frame[x1] & kAlphaMask)) --x1;
      l = std::min(l, x0);
      r = std::max(r, x1);
    }
  }
  if (r < 0) {
    l = t = 0;
    r = px.frame_w - 1;
    b = px.frame_h - 1;
  }
  s->bbox_left = l;
  s->bbox_top = t;
  s->bbox_right = r;
  s->bbox_bottom = b;
}

Sprite FromPixels(std::string_view name, std::shared_ptr<SpritePixels> px, int xorigin, int yorigin,
                  BboxMode mode) {
  Sprite s = Sprite_MakeBox(name, px->frame_w, px->frame_h, px->frames);
  s.xorigin = xorigin;
  s.yorigin = yorigin;
  if (mode == BboxMode::kAutomatic) ComputeBbox(*px, &s);
  s.pixels = std::move(px);
  return s;
}

int AddStandby(std::string_view name) {
  const Sprite* standby = Sprite_Get(Sprite_GetDefault());
  Sprite copy = standby ? *standby : Sprite_MakeBox(name, 16, 16);
  return Sprite_Add(name, std::move(copy));
}

int Refuse(std::string_view name, const std::string& path, const std::string& reason) {
  Debug_Log("Sprite " + std::string(name) + " could not be loaded from " + path + " (" + reason +
            "); using " + kSpriteDefaultName + ".");
  return AddStandby(name);
}

}  // namespace

bool Sprite_SizeFits(long long w, long long h) {
  return w >= 1 && h >= 1 && w <= kSpriteMaxSide && h <= kSpriteMaxSide &&
         w * h <= kSpriteMaxPixels;
}

int Sprite_Load(std::string_view name, const std::string& path, const SpriteLoadOptions& options) {
  std::string fault;
  // The size is known before any pixel is allocated, so a picture beyond the limits costs
  // nothing.
  const std::optional<sdl::PictureSize> size = sdl::PngSize(path, &fault);
  if (!size) return Refuse(name, path, fault);
  std::shared_ptr<SpritePixels> px;
  // Only a sprite that needs no pixel now waits: a given box and no background to remove.
  if (options.deferred && options.bbox_mode != BboxMode::kAutomatic && !options.remove_back) {
    px =
        sdl::MakeDeferredSpritePixels(name, path, size->w, size->h, options.frames, options.smooth);
  } else if (SDL_Surface* image = sdl::LoadPng(path, &fault)) {
    px = sdl::MakeSpritePixels(image, options.frames, options.smooth);
  }
  if (!px) return Refuse(name, path, fault.empty() ? "its pixels are unusable" : fault);
  if (options.remove_back) {
    Uint32 key;
    std::memcpy(&key, px->Strip()->pixels, 4);
    MakeTransparent(px->Strip(), key);
  }
  Sprite s = FromPixels(name, std::move(px), options.xorigin, options.yorigin, options.bbox_mode);
  if (options.bbox_mode == BboxMode::kManual) {
    s.bbox_left = options.bbox_left;
    s.bbox_top = options.bbox_top;
    s.bbox_right = options.bbox_right;
    s.bbox_bottom = options.bbox_bottom;
  }
  return Sprite_Add(name, std::move(s));
}

int Sprite_CreateFromPixels(std::string_view name, int w, int h, int frames,
                            const unsigned char* rgba, size_t size, int xorigin, int yorigin,
                            bool smooth) {
  if (w < 1 || h < 1 || frames < 1 || !rgba) return -1;
  const size_t row_px = static_cast<size_t>(w) * static_cast<size_t>(frames);
  if (!Sprite_SizeFits(static_cast<long long>(row_px), h)) return -1;
  if (size / 4 / row_px < static_cast<size_t>(h)) return -1;
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(row_px), h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return -1;
  for (size_t y = 0; y < static_cast<size_t>(h); ++y) {
    std::memcpy(static_cast<Uint8*>(s->pixels) + y * static_cast<size_t>(s->pitch),
                rgba + y * row_px * 4, row_px * 4);
  }
  auto px = sdl::MakeSpritePixels(s, frames, smooth);
  if (!px) return -1;
  return Sprite_Add(name, FromPixels(name, std::move(px), xorigin, yorigin, BboxMode::kAutomatic));
}

}  // namespace rt
