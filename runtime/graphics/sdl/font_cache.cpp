/*
 * Builds and caches the glyphs of one font, taken from a TrueType file, the frames of a sprite or
 * a drawn box. A static factory fixes the kind; Get then makes the glyph of a character once, and
 * Image turns a glyph into a drawable picture and source rectangle. Rendered TrueType glyphs are
 * packed into surfaces that stay the master copy, and Image brings a page's texture up to date
 * from them. A glyph given to Image must come from the same cache, since its page or frame number
 * indexes that cache's storage.
 */
#include "runtime/graphics/sdl/font_cache.h"

#include <algorithm>

#include "runtime/graphics/sdl/context.h"

namespace rt::sdl {
namespace {

constexpr int kPageSize = 512;
constexpr uint32_t kSpace = 32;

// The columns of a frame that hold non-transparent pixels; false when it has none.
bool UsedColumns(const SpritePixels& px, int frame, int* left, int* right) {
  *left = px.frame_w;
  *right = -1;
  for (int x = 0; x < px.frame_w; ++x) {
    for (int y = 0; y < px.frame_h; ++y) {
      // One non-transparent pixel settles a column, so the scan moves on to the next column after
      // the first hit.
      if (px.Alpha(frame, x, y) == 0) continue;
      *left = std::min(*left, x);
      *right = std::max(*right, x);
      break;
    }
  }
  return *right >= 0;
}

std::shared_ptr<SpritePixels> BoxPixels(int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
  if (!s) return nullptr;
  SDL_FillRect(s, nullptr, 0);
  // A one-pixel outline inset by one, so neighbouring boxes stay apart.
  const Uint32 white = SDL_MapRGBA(s->format, 255, 255, 255, 255);
  // For an 8 by 16 cell the outline covers columns 1 to 6 and rows 2 to 13, leaving one clear
  // column at each side and two clear rows above and below.
  const SDL_Rect sides[4] = {
      {1, 2, w - 2, 1}, {1, h - 3, w - 2, 1}, {1, 2, 1, h - 4}, {w - 2, 2, 1, h - 4}};
  for (const SDL_Rect& r : sides) SDL_FillRect(s, &r, white);
  return MakeSpritePixels(s, 1, false);
}

}  // namespace

std::shared_ptr<FontCache> FontCache::FromTtf(TTF_Font* ttf, int first, int last, bool smooth) {
  std::shared_ptr<FontCache> f(new FontCache());
  f->kind_ = Kind::kTtf;
  f->ttf_ = ttf;
  f->first_ = first;
  f->last_ = last;
  f->smooth_ = smooth;
  // Kept at 1 or more, so line spacing taken from it cannot collapse to zero.
  f->line_height_ = std::max(1, TTF_FontHeight(ttf));
  return f;
}

std::shared_ptr<FontCache> FontCache::FromSprite(std::shared_ptr<SpritePixels> pixels,
                                                 const std::vector<std::pair<uint32_t, int>>& map,
                                                 bool proportional, int separation) {
  std::shared_ptr<FontCache> f(new FontCache());
  f->kind_ = Kind::kSprite;
  f->line_height_ = pixels->frame_h;
  const int fw = pixels->frame_w;
  // A space (given or not) in a proportional font is half a cell wide: the empty frame has
  // no columns to measure.
  const int empty_w = proportional ? (fw + 1) / 2 : fw;
  for (const auto& [code, frame] : map) {
    // Entries naming a frame the sprite lacks are dropped, so a map may be longer than the sprite.
    if (frame < 0 || frame >= pixels->frames) continue;
    Glyph g;
    g.present = true;
    g.frame = frame;
    int left = 0, right = fw - 1;
    const bool used = UsedColumns(*pixels, frame, &left, &right);
    // Fixed-width fonts discard the measured columns and use the whole cell, so each glyph
    // advances equally.
    if (!proportional) {
      left = 0;
      right = fw - 1;
    }
    g.visible = used;
    g.src = {left, 0, used ? right - left + 1 : 0, pixels->frame_h};
    // With 8-pixel frames, pixels in columns 2 to 5 and separation 1, a proportional glyph
    // advances 4 + 1 = 5 and a fixed one 8 + 1 = 9. An empty proportional frame uses half the
    // cell, also 4 + 1 = 5.
    g.advance =
        static_cast<float>((used || !proportional ? right - left + 1 : empty_w) + separation);
    // emplace ignores a code that is already there, so the first mapping of a duplicate wins.
    f->sprite_glyphs_.emplace(code, g);
  }
  f->space_.present = true;
  f->space_.advance = static_cast<float>(empty_w + separation);
  f->sprite_ = std::move(pixels);
  return f;
}

std::shared_ptr<FontCache> FontCache::Boxes(int w, int h) {
  std::shared_ptr<FontCache> f(new FontCache());
  f->kind_ = Kind::kBoxes;
  f->line_height_ = h;
  f->sprite_ = BoxPixels(w, h);
  return f;
}

FontCache::~FontCache() {
  for (GlyphPage& p : pages_) {
    // A texture from another generation belonged to a renderer that is gone, and SDL frees
    // textures along with their renderer, so only current ones are destroyed here.
    if (p.texture && p.generation == g_render_generation) SDL_DestroyTexture(p.texture);
    if (p.pixels) SDL_FreeSurface(p.pixels);
  }
  // Closing a font after TTF_Quit is not allowed, so the handle is left alone once the library has
  // stopped.
  if (ttf_ && TTF_WasInit()) TTF_CloseFont(ttf_);
}

// Characters the font lacks are cached too, so they are looked up only once. References stay valid
// as the cache grows: low_ is sized once, and unordered_map does not move its elements.
const Glyph& FontCache::Get(uint32_t code) {
  if (code < 256) {
    if (low_.empty()) {
      low_.resize(256);
      low_known_.assign(256, false);
    }
    if (!low_known_[code]) {
      low_[code] = Make(code);
      low_known_[code] = true;
    }
    return low_[code];
  }
  auto found = high_.find(code);
  if (found != high_.end()) return found->second;
  return high_.emplace(code, Make(code)).first->second;
}

Glyph FontCache::Make(uint32_t code) {
  switch (kind_) {
    case Kind::kTtf:
      return RenderTtf(code);
    case Kind::kSprite: {
      auto found = sprite_glyphs_.find(code);
      if (found != sprite_glyphs_.end()) return found->second;
      // A space the map does not hold still moves the pen; other unmapped codes give a glyph that
      // is neither present nor visible.
      return code == kSpace ? space_ : Glyph{};
    }
    case Kind::kBoxes: {
      Glyph g;
      g.present = true;
      // If the box image could not be made, glyphs are invisible but still advance by 8 pixels.
      const int w = sprite_ ? sprite_->frame_w : 8;
      g.visible = code != kSpace && sprite_;
      g.src = {0, 0, w, line_height_};
      g.advance = static_cast<float>(w);
      return g;
    }
  }
  return {};
}

Glyph FontCache::RenderTtf(uint32_t code) {
  Glyph g;
  // Both sides are widened to 64 bits: as an int, a code above 0x7FFFFFFF would turn negative, and
  // against a uint32_t a negative first_ would become huge.
  if (static_cast<int64_t>(code) < first_ || static_cast<int64_t>(code) > last_) return g;
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  if (TTF_GlyphMetrics32(ttf_, code, &minx, &maxx, &miny, &maxy, &advance) != 0) return g;
  g.present = true;
  g.advance = static_cast<float>(advance);
  // The rendered image starts at the glyph's left edge when that lies left of the pen.
  g.xoff = static_cast<float>(std::min(0, minx));
  const SDL_Color white = {255, 255, 255, 255};
  SDL_Surface* image = smooth_ ? TTF_RenderGlyph32_Blended(ttf_, code, white)
                               : TTF_RenderGlyph32_Solid(ttf_, code, white);
  // From here on a failure leaves the glyph present with its advance, so the text after it keeps
  // its place.
  if (!image) return g;  // e.g. a space: nothing to draw
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(image);
  if (!rgba) return g;
  g.visible = Pack(rgba, &g);
  SDL_FreeSurface(rgba);
  return g;
}

// Fills a page in rows from left to right. After a 10 by 14 glyph at the origin the next one
// starts at x = 11, and the following row starts at y = 15 if nothing taller joins the first.
bool FontCache::Pack(SDL_Surface* image, Glyph* g) {
  const int w = image->w, h = image->h;
  GlyphPage* last = pages_.empty() ? nullptr : &pages_.back();
  // Each glyph keeps a transparent pixel to its right and below it.
  if (last && last->x + w + 1 > last->pixels->w) {
    last->x = 0;
    last->y += last->row_h + 1;
    last->row_h = 0;
  }
  if (!last || last->y + h + 1 > last->pixels->h) {
    GlyphPage page;
    // A glyph too big for a standard page gets a page enlarged to hold it and its one-pixel
    // margin.
    page.pixels = SDL_CreateRGBSurfaceWithFormat(
        0, std::max(kPageSize, w + 1), std::max(kPageSize, h + 1), 32, SDL_PIXELFORMAT_ABGR8888);
    if (!page.pixels) return false;
    SDL_FillRect(page.pixels, nullptr, 0);
    pages_.push_back(page);
  }
  // Fetched again because push_back may have moved the pages, leaving the earlier pointer stale.
  GlyphPage& p = pages_.back();
  SDL_Rect dst = {p.x, p.y, w, h};
  // Copies colour and alpha unchanged. Blending onto the transparent page would darken soft edges:
  // white at alpha 128 would be stored as grey 128.
  SDL_SetSurfaceBlendMode(image, SDL_BLENDMODE_NONE);
  SDL_BlitSurface(image, nullptr, p.pixels, &dst);
  g->page = static_cast<int>(pages_.size()) - 1;
  g->src = {p.x, p.y, w, h};
  p.x += w + 1;
  p.row_h = std::max(p.row_h, h);
  p.dirty = true;
  return true;
}

Picture FontCache::Image(const Glyph& g, SDL_Rect* src) {
  if (!Ready() || !g.visible) return {};
  if (kind_ != Kind::kTtf) {
    if (!sprite_) return {};
    SDL_Rect frame;
    const Picture picture = sprite_->Image(g.frame, &frame);
    *src = {frame.x + g.src.x, frame.y + g.src.y, g.src.w, g.src.h};
    return picture;
  }
  if (g.page < 0 || g.page >= static_cast<int>(pages_.size())) return {};
  GlyphPage& p = pages_[static_cast<size_t>(g.page)];
  *src = g.src;
  if (Software()) return {nullptr, p.pixels};
  // After a renderer change the page is uploaded to a new texture from its surface, with no glyph
  // rendered again.
  if (!p.texture || p.generation != g_render_generation) {
    p.texture = SDL_CreateTexture(Ctx().renderer, SDL_PIXELFORMAT_ABGR8888,
                                  SDL_TEXTUREACCESS_STATIC, p.pixels->w, p.pixels->h);
    if (!p.texture) return {};
    p.generation = g_render_generation;
    SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(p.texture, smooth_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    p.dirty = true;
  }
  // Packing only marks the page, so several glyphs added between draws cost one upload of the
  // whole page.
  if (p.dirty) {
    SDL_UpdateTexture(p.texture, nullptr, p.pixels->pixels, p.pixels->pitch);
    p.dirty = false;
  }
  return {p.texture, nullptr};
}

}  // namespace rt::sdl
