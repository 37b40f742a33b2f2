#pragma once
// Fonts as the text code sees them: per character a glyph (where its image is and how far it
// moves the pen). TrueType glyphs are rendered on first use into shared atlas pages; sprite
// font glyphs are frames of the sprite.

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "runtime/graphics/sdl/canvas.h"
#include "runtime/graphics/sdl/sprite_pixels.h"

namespace rt::sdl {

struct Glyph {
  bool present = false;         // the font has the character
  bool visible = false;         // it has pixels to draw
  int page = -1;                // atlas page (TrueType)
  int frame = 0;                // sprite frame (sprite fonts)
  SDL_Rect src = {0, 0, 0, 0};  // image in the page, or the used columns of the frame
  float xoff = 0;               // image's left edge from the pen
  float advance = 0;
};

struct GlyphPage {
  SDL_Surface* pixels = nullptr;  // ABGR8888, white glyphs on transparent
  SDL_Texture* texture = nullptr;
  unsigned generation = 0;
  bool dirty = true;
  int x = 0, y = 0, row_h = 0;  // shelf packing cursor
};

class FontCache {
 public:
  enum class Kind { kTtf, kSprite, kBoxes };

  // Takes the open TrueType font.
  static std::shared_ptr<FontCache> FromTtf(TTF_Font* ttf, int first, int last, bool smooth);
  // frame_of_code maps characters to frames of `pixels`.
  static std::shared_ptr<FontCache> FromSprite(std::shared_ptr<SpritePixels> pixels,
                                               const std::vector<std::pair<uint32_t, int>>& map,
                                               bool proportional, int separation);
  // Every character is an outlined box of the given cell size.
  static std::shared_ptr<FontCache> Boxes(int w, int h);

  ~FontCache();

  const Glyph& Get(uint32_t code);
  // What holds the glyph's image (the page's texture, uploaded as needed, or on the software
  // renderer the page itself) and where it is; empty when there is nothing to draw.
  Picture Image(const Glyph& g, SDL_Rect* src);
  int line_height() const { return line_height_; }

 private:
  FontCache() = default;
  Glyph Make(uint32_t code);
  Glyph RenderTtf(uint32_t code);
  bool Pack(SDL_Surface* image, Glyph* g);

  Kind kind_ = Kind::kBoxes;
  TTF_Font* ttf_ = nullptr;
  int first_ = 0, last_ = 0;
  bool smooth_ = false;
  int line_height_ = 16;
  std::shared_ptr<SpritePixels> sprite_;
  std::unordered_map<uint32_t, Glyph> sprite_glyphs_;
  Glyph space_;             // sprite fonts: the pen advance of a space the map does not hold
  std::vector<Glyph> low_;  // codes below 256, looked up most
  std::vector<bool> low_known_;
  std::unordered_map<uint32_t, Glyph> high_;
  std::vector<GlyphPage> pages_;
};

// The font drawing uses for `font`: the font itself, or the fallback when it does not exist.
FontCache& FontForDrawing(int font);

}  // namespace rt::sdl
