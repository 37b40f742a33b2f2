#pragma once
// The pixels behind a sprite: the frames side by side in memory, ABGR8888 as images load
// (kept, so collision can read them, the software renderer can draw straight from them and
// textures can be made again), and, with an accelerated renderer, the texture made from them
// on first draw. A sprite loaded deferred knows its sizes from its file's header and decodes
// the file the first time anything needs a pixel.

#include <SDL2/SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "runtime/graphics/sdl/canvas.h"
#include "runtime/graphics/sprite.h"

namespace rt {

struct SpritePixels {
  int frame_w = 1;
  int frame_h = 1;
  int frames = 1;
  bool smooth = false;

  // Frames sit in a grid of `cols` columns in the texture, one transparent pixel apart, so a
  // turned or filtered frame never samples its neighbour and wide strips fit texture size
  // limits.
  SDL_Texture* texture = nullptr;
  unsigned generation = 0;
  int cols = 1;

  SpritePixels() = default;
  SpritePixels(const SpritePixels&) = delete;
  SpritePixels& operator=(const SpritePixels&) = delete;
  ~SpritePixels();

  // ABGR8888 (bytes R, G, B, A), at least frame_w * frames wide; null when unusable. Decodes
  // a deferred file first: one that fails then (or no longer holds the picture its header
  // gave) gives one debug line and the stand-by pattern at the sprite's size.
  SDL_Surface* Strip() const;
  // What to draw the frame from and the frame's rectangle in it: the texture (uploaded when
  // needed) with an accelerated renderer, the strip itself on the software one. Empty when
  // nothing is drawn.
  sdl::Picture Image(int frame, SDL_Rect* rect);
  void FlushTexture();
  // ABGR8888 of a frame pixel; 0 outside.
  Uint32 Pixel(int frame, int x, int y) const;
  Uint8 Alpha(int frame, int x, int y) const {
    return static_cast<Uint8>(Pixel(frame, x, y) >> 24);
  }

  // Set by the makers below and read through Strip(). A deferred file not decoded yet has
  // its path, and the sprite's name for the debug line.
  mutable SDL_Surface* strip = nullptr;
  mutable std::string deferred_name, deferred_path;

 private:
  SDL_Texture* Texture();
};

namespace sdl {

// Sprites are made from PNG files only: their header states the size, so a picture beyond
// the limits (sprite.h) is refused before anything is allocated.
struct PictureSize {
  int w = 0, h = 0;
};
// The size the file's header states, within the limits; nullopt, with `fault` in words for a
// debug line, when the file cannot be opened, is no PNG file or states a size beyond them.
std::optional<PictureSize> PngSize(const std::string& path, std::string* fault);
// The file's picture in ABGR8888, checked against the limits from its header before decoding
// and again after; null, with `fault` in words, for anything else.
SDL_Surface* LoadPng(const std::string& path, std::string* fault);

// Takes ownership of `strip` (converted to ABGR8888 when needed); null when it is unusable.
std::shared_ptr<SpritePixels> MakeSpritePixels(SDL_Surface* strip, int frames, bool smooth);
// Pixels of the image at `path`, w x h as its header says, decoded on first use.
std::shared_ptr<SpritePixels> MakeDeferredSpritePixels(std::string_view name,
                                                       const std::string& path, int w, int h,
                                                       int frames, bool smooth);
// The stand-by image: a magenta and black checkerboard with a white frame.
std::shared_ptr<SpritePixels> MakeStandbyPixels();
// Frame index after flooring and wrapping; 0 for no frames.
int WrapFrame(double frame, int count);

}  // namespace sdl
}  // namespace rt
