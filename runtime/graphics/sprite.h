#pragma once
// Sprites: a strip of equally sized frames with an origin and a bounding box. The box is the
// default collision mask. Pixel data lives with the graphics backend; this header is the
// metadata every layer may read (collision, animation) without touching the renderer.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

struct SpritePixels;  // the backend's frame images

struct Sprite {
  std::string name;
  int width = 1;
  int height = 1;
  int frame_count = 1;
  int xorigin = 0;
  int yorigin = 0;
  // Collision box in sprite pixels, inclusive, relative to the top-left of a frame.
  int bbox_left = 0;
  int bbox_top = 0;
  int bbox_right = 0;
  int bbox_bottom = 0;
  std::shared_ptr<SpritePixels> pixels;  // null for metadata-only sprites
};

// Adds or replaces a sprite by name; returns its number.
int Sprite_Add(std::string_view name, Sprite sprite);
// -1 when missing.
int Sprite_Find(std::string_view name);
// The sprite, or nullptr for -1 and unknown numbers.
const Sprite* Sprite_Get(int id);
bool Sprite_Exists(int id);
const std::string& Sprite_GetName(int id);
int Sprite_Count();

// A sprite of `w` x `h` with one frame, origin at the top-left and a full bounding box.
Sprite Sprite_MakeBox(std::string_view name, int w, int h, int frames = 1);

}  // namespace rt
