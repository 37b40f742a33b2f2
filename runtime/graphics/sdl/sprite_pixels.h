#pragma once
// The pixels behind a sprite: the frames side by side in memory (kept, so collision can read
// them and textures can be made again), and the texture made from them on first draw.

#include <SDL2/SDL.h>

#include <memory>

#include "runtime/graphics/sprite.h"

namespace rt {

struct SpritePixels {
  int frame_w = 1;
  int frame_h = 1;
  int frames = 1;
  SDL_Surface* strip = nullptr;  // RGBA32, at least frame_w * frames wide
  bool smooth = false;

  // Frames sit in a grid of `cols` columns in the texture, one transparent pixel apart, so a
  // rotated frame never samples its neighbour and wide strips fit texture size limits.
  SDL_Texture* texture = nullptr;
  unsigned generation = 0;
  int cols = 1;

  SpritePixels() = default;
  SpritePixels(const SpritePixels&) = delete;
  SpritePixels& operator=(const SpritePixels&) = delete;
  ~SpritePixels();

  // The texture (uploading it when needed) and the frame's rectangle in it; null when there
  // is no renderer.
  SDL_Texture* Texture(int frame, SDL_Rect* rect);
  void FlushTexture();
  // RGBA of a frame pixel; 0 outside.
  Uint32 Pixel(int frame, int x, int y) const;
  Uint8 Alpha(int frame, int x, int y) const;
};

namespace sdl {

// Takes ownership of `strip` (converted to RGBA32 when needed); null when it is unusable.
std::shared_ptr<SpritePixels> MakeSpritePixels(SDL_Surface* strip, int frames, bool smooth);
// The stand-by image: a magenta and black checkerboard with a white frame.
std::shared_ptr<SpritePixels> MakeStandbyPixels();
// Frame index after flooring and wrapping; 0 for no frames.
int WrapFrame(double frame, int count);

}  // namespace sdl
}  // namespace rt
