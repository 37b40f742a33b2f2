#pragma once
// Sprites: a strip of equally sized frames with an origin and a bounding box. The box is the
// default collision mask. Pixel data lives with the graphics backend; this header is the
// metadata every layer may read (collision, animation) without touching the renderer.

#include <cstddef>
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

// Frees the sprite; its number stays reserved and no longer exists.
void Sprite_Delete(int id);

// Changes whenever a sprite is added, replaced or deleted, so a cache of what sprites hold
// (collision shapes) can check this one number instead of the sprite itself, thousands of
// times a frame; hence inline.
namespace sprite_stamp {
inline unsigned value = 0;
}
inline unsigned Sprite_Stamp() { return sprite_stamp::value; }

// The stand-by sprite "spr_default", a visible placeholder that always exists.
constexpr const char* kSpriteDefaultName = "spr_default";
int Sprite_GetDefault();

enum class BboxMode { kAutomatic, kFullImage, kManual };

struct SpriteLoadOptions {
  int frames = 1;
  int xorigin = 0;
  int yorigin = 0;
  // kAutomatic: the smallest box holding every non-transparent pixel of all frames (the full
  // frame when there is none); kManual: the four values below.
  BboxMode bbox_mode = BboxMode::kAutomatic;
  int bbox_left = 0, bbox_top = 0, bbox_right = 0, bbox_bottom = 0;
  // Pixels of the top-left pixel's colour become transparent.
  bool remove_back = false;
  // Linear filtering when scaled or rotated; nearest by default, so pixel art stays crisp.
  bool smooth = false;
  // Decode a PNG file only when a pixel is first needed (drawing, exact collision), reading
  // just its size now; for sprites whose box is given, which need no pixel to load. A file
  // whose header reads but whose pixels do not gives its debug line then, and the stand-by
  // picture's pattern at the sprite's size.
  bool deferred = false;
};

// The largest picture a sprite is made from: at most kSpriteMaxSide pixels wide and high
// (all frames side by side) and at most kSpriteMaxPixels in all, 256 MiB of pixels. A PNG
// file's header is checked before anything is allocated, and every picture again once decoded.
inline constexpr int kSpriteMaxSide = 8192;
inline constexpr long long kSpriteMaxPixels = 64LL << 20;
// Whether a w x h picture lies within those limits (and is not empty).
bool Sprite_SizeFits(long long w, long long h);

// Loads an image whose frames lie side by side. Works before Graphics_Init (pixels are kept
// and uploaded when first drawn). A missing or broken image, or one beyond the size limits,
// gives one debug line naming the file and the stand-by sprite's image (16 x 16) under
// `name`. Returns the sprite's number.
int Sprite_Load(std::string_view name, const std::string& path,
                const SpriteLoadOptions& options = {});
// A sprite from RGBA bytes (4 per pixel, rows top to bottom) of `frames` frames of w x h lying
// side by side, so a row is w * frames pixels. -1 for bad sizes (beyond the limits above
// included) or too little data.
int Sprite_CreateFromPixels(std::string_view name, int w, int h, int frames,
                            const unsigned char* rgba, size_t size, int xorigin = 0,
                            int yorigin = 0, bool smooth = false);

// Whether the pixel (x, y) of a frame (wrapped like drawing) is not fully transparent. False
// outside the frame or without pixels. For exact-shape collision.
bool Sprite_IsPixelOpaque(int id, double frame, int x, int y);
// Releases the sprite's texture memory; it is uploaded again when next drawn.
void Sprite_FlushTexture(int id);

}  // namespace rt
