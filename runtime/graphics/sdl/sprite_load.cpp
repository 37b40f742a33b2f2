// Sprites from image files and from pixels in memory.

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstring>

#include "runtime/base/debug.h"
#include "runtime/graphics/sdl/sprite_pixels.h"

namespace rt {
namespace {

void MakeTransparent(SDL_Surface* s, Uint32 key) {
  // The bytes R, G, B of an RGBA32 pixel, whatever the machine's byte order.
  Uint32 mask = 0;
  std::memset(&mask, 0xFF, 3);
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      if ((row[x] & mask) == (key & mask)) row[x] = 0;
    }
  }
}

// The smallest box holding every non-transparent pixel of all frames; the full frame when
// there is none.
void ComputeBbox(const SpritePixels& px, Sprite* s) {
  int l = px.frame_w, t = px.frame_h, r = -1, b = -1;
  for (int f = 0; f < px.frames; ++f) {
    for (int y = 0; y < px.frame_h; ++y) {
      for (int x = 0; x < px.frame_w; ++x) {
        if (px.Alpha(f, x, y) == 0) continue;
        l = std::min(l, x);
        t = std::min(t, y);
        r = std::max(r, x);
        b = std::max(b, y);
      }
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

Sprite FromPixels(std::string_view name, std::shared_ptr<SpritePixels> px, int xorigin,
                  int yorigin) {
  Sprite s = Sprite_MakeBox(name, px->frame_w, px->frame_h, px->frames);
  s.xorigin = xorigin;
  s.yorigin = yorigin;
  ComputeBbox(*px, &s);
  s.pixels = std::move(px);
  return s;
}

int AddStandby(std::string_view name) {
  const Sprite* standby = Sprite_Get(Sprite_GetDefault());
  Sprite copy = standby ? *standby : Sprite_MakeBox(name, 16, 16);
  return Sprite_Add(name, std::move(copy));
}

}  // namespace

int Sprite_Load(std::string_view name, const std::string& path, const SpriteLoadOptions& options) {
  SDL_Surface* image = IMG_Load(path.c_str());
  std::shared_ptr<SpritePixels> px;
  if (image) px = sdl::MakeSpritePixels(image, options.frames, options.smooth);
  if (!px) {
    Debug_Log("Sprite " + std::string(name) + " could not be loaded from " + path + " (" +
              SDL_GetError() + "); using " + kSpriteDefaultName + ".");
    return AddStandby(name);
  }
  if (options.remove_back) {
    Uint32 key;
    std::memcpy(&key, px->strip->pixels, 4);
    MakeTransparent(px->strip, key);
  }
  Sprite s = FromPixels(name, std::move(px), options.xorigin, options.yorigin);
  if (options.bbox_mode == BboxMode::kFullImage) {
    s.bbox_left = s.bbox_top = 0;
    s.bbox_right = s.width - 1;
    s.bbox_bottom = s.height - 1;
  } else if (options.bbox_mode == BboxMode::kManual) {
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
  if (size / 4 / row_px < static_cast<size_t>(h)) return -1;
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(row_px), h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return -1;
  for (int y = 0; y < h; ++y) {
    std::memcpy(static_cast<Uint8*>(s->pixels) + y * s->pitch, rgba + y * row_px * 4, row_px * 4);
  }
  auto px = sdl::MakeSpritePixels(s, frames, smooth);
  if (!px) return -1;
  return Sprite_Add(name, FromPixels(name, std::move(px), xorigin, yorigin));
}

}  // namespace rt
