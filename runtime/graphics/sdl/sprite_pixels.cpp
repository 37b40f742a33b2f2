#include "runtime/graphics/sdl/sprite_pixels.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

#include "runtime/base/debug.h"
#include "runtime/graphics/sdl/context.h"

namespace rt {
namespace {

// `surface` as ABGR8888 (freed when converted); null when it cannot be.
SDL_Surface* AsAbgr(SDL_Surface* surface) {
  // Null passes straight through, so a failed image load can be handed in directly. The input is
  // freed even when the conversion fails, so the caller keeps only the result.
  if (!surface || surface->format->format == SDL_PIXELFORMAT_ABGR8888) return surface;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(surface);
  return converted;
}

// Where row y of a surface starts; in size_t, since y times the pitch of a large picture
// passes the range of int.
Uint8* RowStart(const SDL_Surface* s, int y) {
  return static_cast<Uint8*>(s->pixels) + static_cast<size_t>(y) * static_cast<size_t>(s->pitch);
}

// The stand-by picture's 16 x 16 pattern, repeated over w x h.
SDL_Surface* StandbyStrip(int w, int h) {
  constexpr int kSize = 16;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
  if (!s) return nullptr;
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(RowStart(s, y));
    for (int i = 0; i < w; ++i) {
      const int x = i % kSize;
      const bool edge = x == 0 || y % kSize == 0 || x == kSize - 1 || y % kSize == kSize - 1;
      const bool magenta = ((x / 4) + (y % kSize / 4)) % 2 == 0;
      row[i] = edge ? 0xFFFFFFFFu : (magenta ? 0xFFFF00FFu : 0xFF000000u);
    }
  }
  return s;
}

std::string SizeText(long long w, long long h) {
  return std::to_string(w) + " x " + std::to_string(h) + " pixels";
}

// The size a PNG header at the file's start states, within the limits; nullopt with the fault
// for a file that is no PNG or states a size beyond them.
std::optional<sdl::PictureSize> HeaderSize(SDL_RWops* file, std::string* fault) {
  unsigned char head[24];
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (SDL_RWread(file, head, 1, sizeof head) != sizeof head ||
      std::memcmp(head, kSignature, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0) {
    *fault = "it is no PNG file";
    return std::nullopt;
  }
  auto be32 = [&](int at) {
    return static_cast<uint32_t>(head[at]) << 24 | static_cast<uint32_t>(head[at + 1]) << 16 |
           static_cast<uint32_t>(head[at + 2]) << 8 | head[at + 3];
  };
  const long long w = be32(16), h = be32(20);
  if (!Sprite_SizeFits(w, h)) {
    *fault = "its header states " + SizeText(w, h) + ", beyond " + std::to_string(kSpriteMaxSide) +
             " a side or " + std::to_string(kSpriteMaxPixels) + " in all";
    return std::nullopt;
  }
  return sdl::PictureSize{static_cast<int>(w), static_cast<int>(h)};
}

}  // namespace

SpritePixels::~SpritePixels() {
  FlushTexture();
  if (strip) SDL_FreeSurface(strip);
}

SDL_Surface* SpritePixels::Strip() const {
  if (deferred_path.empty()) return strip;
  std::string fault;
  // The file may have changed since its header was read; its picture must still hold the
  // sprite's frames.
  SDL_Surface* image = sdl::LoadPng(deferred_path, &fault);
  if (!image || image->w < frame_w * frames || image->h < frame_h) {
    // The sizes are known already, so the stand-by pattern fills them.
    Debug_Log("Sprite " + deferred_name + " could not be loaded from " + deferred_path + " (" +
              (image ? "its size differs from its header" : fault) + "); using " +
              kSpriteDefaultName + ".");
    if (image) SDL_FreeSurface(image);
    image = StandbyStrip(frame_w * frames, frame_h);
  }
  strip = image;
  deferred_path.clear();
  deferred_name.clear();
  return strip;
}

void SpritePixels::FlushTexture() {
  // A texture of an older renderer died with it.
  if (texture && generation == sdl::g_render_generation) SDL_DestroyTexture(texture);
  texture = nullptr;
}

SDL_Texture* SpritePixels::Texture() {
  if (texture && generation == sdl::g_render_generation) return texture;
  texture = nullptr;
  SDL_Surface* pixels = Strip();
  if (!pixels) return nullptr;
  SDL_RendererInfo info;
  int max_w = 16384;
  if (SDL_GetRendererInfo(sdl::Ctx().renderer, &info) == 0 && info.max_texture_width > 0) {
    max_w = info.max_texture_width;
  }
  // With frames 64 wide and a limit of 2048, 2048 / 65 gives 31 columns, and 40 frames take (40 +
  // 30) / 31 = 2 rows. At least one column is kept, or the row count would divide by zero.
  cols = std::clamp(max_w / (frame_w + 1), 1, frames);
  const int rows = (frames + cols - 1) / cols;
  SDL_Surface* grid = SDL_CreateRGBSurfaceWithFormat(0, cols * (frame_w + 1), rows * (frame_h + 1),
                                                     32, SDL_PIXELFORMAT_ABGR8888);
  if (!grid) return nullptr;
  SDL_FillRect(grid, nullptr, 0);
  // Copies colour and alpha as they are; blending onto the empty grid would darken
  // half-transparent pixels.
  SDL_SetSurfaceBlendMode(pixels, SDL_BLENDMODE_NONE);
  for (int f = 0; f < frames; ++f) {
    SDL_Rect src = {f * frame_w, 0, frame_w, frame_h};
    // With 31 columns, frame 33 lands in column 2 of row 1.
    SDL_Rect dst = {(f % cols) * (frame_w + 1), (f / cols) * (frame_h + 1), frame_w, frame_h};
    SDL_BlitSurface(pixels, &src, grid, &dst);
  }
  texture = SDL_CreateTextureFromSurface(sdl::Ctx().renderer, grid);
  SDL_FreeSurface(grid);
  if (!texture) return nullptr;
  generation = sdl::g_render_generation;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  return texture;
}

sdl::Picture SpritePixels::Image(int frame, SDL_Rect* rect) {
  if (!sdl::Ready()) return {};
  SDL_Surface* pixels = Strip();
  if (!pixels) return {};
  // A frame out of range draws the nearest end frame; wrapping is left to WrapFrame.
  frame = std::clamp(frame, 0, frames - 1);
  if (sdl::Software()) {
    *rect = {frame * frame_w, 0, frame_w, frame_h};
    return {nullptr, pixels};
  }
  // Texture() has to run before the rectangle is worked out, since it sets `cols`.
  sdl::Picture picture{Texture(), nullptr};
  *rect = {(frame % cols) * (frame_w + 1), (frame / cols) * (frame_h + 1), frame_w, frame_h};
  return picture;
}

Uint32 SpritePixels::Pixel(int frame, int x, int y) const {
  if (frame < 0 || frame >= frames || x < 0 || y < 0 || x >= frame_w || y >= frame_h) return 0;
  const SDL_Surface* pixels = Strip();
  if (!pixels) return 0;
  const Uint8* row = RowStart(pixels, y);
  const size_t column = static_cast<size_t>(frame) * static_cast<size_t>(frame_w) + x;
  Uint32 p;
  SDL_memcpy(&p, row + column * 4, 4);
  return p;
}

namespace sdl {

std::optional<PictureSize> PngSize(const std::string& path, std::string* fault) {
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  if (!file) {
    *fault = "it cannot be opened";
    return std::nullopt;
  }
  const std::optional<PictureSize> size = HeaderSize(file, fault);
  SDL_RWclose(file);
  return size;
}

SDL_Surface* LoadPng(const std::string& path, std::string* fault) {
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  if (!file) {
    *fault = "it cannot be opened";
    return nullptr;
  }
  // The header and the pixels from one open file, so the size checked is the size decoded;
  // and as PNG, so that no other decoder is given a chance to allocate.
  SDL_Surface* image = nullptr;
  if (HeaderSize(file, fault) && SDL_RWseek(file, 0, RW_SEEK_SET) == 0) {
    image = AsAbgr(IMG_LoadPNG_RW(file));
    if (!image) *fault = SDL_GetError();
  }
  SDL_RWclose(file);
  if (image && !Sprite_SizeFits(image->w, image->h)) {
    *fault = "it decodes to " + SizeText(image->w, image->h) + ", beyond the limits";
    SDL_FreeSurface(image);
    image = nullptr;
  }
  return image;
}

std::shared_ptr<SpritePixels> MakeSpritePixels(SDL_Surface* strip, int frames, bool smooth) {
  strip = AsAbgr(strip);
  if (!strip) return nullptr;
  if (strip->w < 1 || strip->h < 1) {
    SDL_FreeSurface(strip);
    return nullptr;
  }
  auto px = std::make_shared<SpritePixels>();
  // No more frames than pixels across, so each is at least 1 wide. A width of 100 in 3 frames
  // gives 33 each, and the last column goes unused.
  px->frames = std::clamp(frames, 1, strip->w);
  px->frame_w = strip->w / px->frames;
  px->frame_h = strip->h;
  px->strip = strip;
  px->smooth = smooth;
  return px;
}

std::shared_ptr<SpritePixels> MakeDeferredSpritePixels(std::string_view name,
                                                       const std::string& path, int w, int h,
                                                       int frames, bool smooth) {
  if (w < 1 || h < 1) return nullptr;
  auto px = std::make_shared<SpritePixels>();
  // The same split as in MakeSpritePixels, so a sprite gets the same frame sizes whether its file
  // is decoded now or later.
  px->frames = std::clamp(frames, 1, w);
  px->frame_w = w / px->frames;
  px->frame_h = h;
  px->smooth = smooth;
  px->deferred_name = std::string(name);
  // Absolute: the working folder may change before the first draw (tests move into scratch
  // folders).
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
  px->deferred_path = ec ? path : absolute.string();
  return px;
}

std::shared_ptr<SpritePixels> MakeStandbyPixels() {
  return MakeSpritePixels(StandbyStrip(16, 16), 1, false);
}

int WrapFrame(double frame, int count) {
  // Infinities and NaN are turned away here because converting them to int is undefined.
  if (count <= 0 || !std::isfinite(frame)) return 0;
  const double f = std::floor(frame);
  const double m = std::fmod(f, static_cast<double>(count));
  // fmod keeps the sign of its input, so negatives are shifted up: frame -0.5 of 4 floors to -1
  // and becomes 3, while 7.9 floors to 7 and also becomes 3.
  const int i = static_cast<int>(m < 0 ? m + count : m);
  return std::clamp(i, 0, count - 1);
}

}  // namespace sdl
}  // namespace rt
