#include "runtime/graphics/sdl/sprite_pixels.h"

#include <algorithm>
#include <cmath>

#include "runtime/graphics/sdl/context.h"

namespace rt {

SpritePixels::~SpritePixels() {
  FlushTexture();
  if (strip) SDL_FreeSurface(strip);
}

void SpritePixels::FlushTexture() {
  // A texture of an older renderer died with it.
  if (texture && generation == sdl::g_render_generation) SDL_DestroyTexture(texture);
  texture = nullptr;
}

SDL_Texture* SpritePixels::Texture(int frame, SDL_Rect* rect) {
  if (!sdl::Ready() || !strip) return nullptr;
  if (!texture || generation != sdl::g_render_generation) {
    texture = nullptr;
    SDL_RendererInfo info;
    int max_w = 16384;
    if (SDL_GetRendererInfo(sdl::Ctx().renderer, &info) == 0 && info.max_texture_width > 0) {
      max_w = info.max_texture_width;
    }
    cols = std::clamp(max_w / (frame_w + 1), 1, frames);
    const int rows = (frames + cols - 1) / cols;
    SDL_Surface* grid = SDL_CreateRGBSurfaceWithFormat(
        0, cols * (frame_w + 1), rows * (frame_h + 1), 32, SDL_PIXELFORMAT_RGBA32);
    if (!grid) return nullptr;
    SDL_FillRect(grid, nullptr, 0);
    SDL_SetSurfaceBlendMode(strip, SDL_BLENDMODE_NONE);
    for (int f = 0; f < frames; ++f) {
      SDL_Rect src = {f * frame_w, 0, frame_w, frame_h};
      SDL_Rect dst = {(f % cols) * (frame_w + 1), (f / cols) * (frame_h + 1), frame_w, frame_h};
      SDL_BlitSurface(strip, &src, grid, &dst);
    }
    texture = SDL_CreateTextureFromSurface(sdl::Ctx().renderer, grid);
    SDL_FreeSurface(grid);
    if (!texture) return nullptr;
    generation = sdl::g_render_generation;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  }
  frame = std::clamp(frame, 0, frames - 1);
  *rect = {(frame % cols) * (frame_w + 1), (frame / cols) * (frame_h + 1), frame_w, frame_h};
  return texture;
}

Uint32 SpritePixels::Pixel(int frame, int x, int y) const {
  if (!strip || frame < 0 || frame >= frames || x < 0 || y < 0 || x >= frame_w || y >= frame_h) {
    return 0;
  }
  const auto* row = static_cast<const Uint8*>(strip->pixels) + y * strip->pitch;
  Uint32 p;
  SDL_memcpy(&p, row + (frame * frame_w + x) * 4, 4);
  return p;
}

Uint8 SpritePixels::Alpha(int frame, int x, int y) const {
  const Uint32 p = Pixel(frame, x, y);
  // RGBA32 is byte order R, G, B, A in memory whatever the machine's endianness.
  return reinterpret_cast<const Uint8*>(&p)[3];
}

namespace sdl {

std::shared_ptr<SpritePixels> MakeSpritePixels(SDL_Surface* strip, int frames, bool smooth) {
  if (!strip) return nullptr;
  if (strip->format->format != SDL_PIXELFORMAT_RGBA32) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(strip, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(strip);
    strip = converted;
    if (!strip) return nullptr;
  }
  if (strip->w < 1 || strip->h < 1) {
    SDL_FreeSurface(strip);
    return nullptr;
  }
  auto px = std::make_shared<SpritePixels>();
  px->frames = std::clamp(frames, 1, strip->w);
  px->frame_w = strip->w / px->frames;
  px->frame_h = strip->h;
  px->strip = strip;
  px->smooth = smooth;
  return px;
}

std::shared_ptr<SpritePixels> MakeStandbyPixels() {
  constexpr int kSize = 16;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  for (int y = 0; y < kSize; ++y) {
    auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < kSize; ++x) {
      const bool edge = x == 0 || y == 0 || x == kSize - 1 || y == kSize - 1;
      const bool magenta = ((x / 4) + (y / 4)) % 2 == 0;
      Uint8* p = row + x * 4;
      p[0] = edge || magenta ? 255 : 0;
      p[1] = edge ? 255 : 0;
      p[2] = edge || magenta ? 255 : 0;
      p[3] = 255;
    }
  }
  return MakeSpritePixels(s, 1, false);
}

int WrapFrame(double frame, int count) {
  if (count <= 0 || !std::isfinite(frame)) return 0;
  const double f = std::floor(frame);
  const double m = std::fmod(f, static_cast<double>(count));
  const int i = static_cast<int>(m < 0 ? m + count : m);
  return std::clamp(i, 0, count - 1);
}

}  // namespace sdl
}  // namespace rt
