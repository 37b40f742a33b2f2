// The font table: TrueType files, sprite fonts and the fallback.

#include "runtime/graphics/font.h"

#include <SDL2/SDL_ttf.h>

#include <cstdint>
#include <filesystem>

#include "runtime/base/debug.h"
#include "runtime/base/registry.h"
#include "runtime/graphics/sdl/font_cache.h"
#include "runtime/graphics/utf8.h"

namespace rt {
namespace {

constexpr const char* kFallbackPath = "/usr/share/fonts/opentype/unifont/unifont.otf";
constexpr int kFallbackSize = 16;
constexpr const char* kFallbackName = "font_fallback";

struct FontEntry {
  // Shared: a font that failed to load points at the fallback's cache.
  std::shared_ptr<sdl::FontCache> cache;
};

// Allocated once and never deleted, so no font destructor runs during static teardown, when SDL
// may already have shut down.
Registry<FontEntry>& Fonts() {
  static Registry<FontEntry>* fonts = new Registry<FontEntry>();
  return *fonts;
}

// Starts SDL_ttf on first need. A failure is logged and not remembered, so the next font to be
// opened tries again.
bool EnsureTtf() {
  if (TTF_WasInit()) return true;
  if (TTF_Init() == 0) return true;
  Debug_Log(std::string("Fonts: the font library could not start (") + TTF_GetError() + ").");
  return false;
}

// Returns null when the library cannot start, the size is below 1 or the file does not open;
// callers choose the substitute. On success the open TTF_Font passes to the cache, which closes
// it.
std::shared_ptr<sdl::FontCache> OpenTtf(const std::string& path, int size, bool bold, bool italic,
                                        int first, int last, bool smooth) {
  if (!EnsureTtf() || size < 1) return nullptr;
  TTF_Font* ttf = TTF_OpenFont(path.c_str(), size);
  if (!ttf) return nullptr;
  TTF_SetFontStyle(ttf, (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0));
  return sdl::FontCache::FromTtf(ttf, first, last, smooth);
}

// Built on the first call and kept for good. If the fallback file is absent or does not open, 8 by
// 16 boxes take its place, so text still has a visible form.
std::shared_ptr<sdl::FontCache>& FallbackCache() {
  static std::shared_ptr<sdl::FontCache>* cache = [] {
    std::shared_ptr<sdl::FontCache> f;
    std::error_code ec;
    // The error_code overload reports a failed lookup as false instead of throwing.
    if (std::filesystem::exists(kFallbackPath, ec)) {
      f = OpenTtf(kFallbackPath, kFallbackSize, false, false, 0, 0x10FFFF, false);
    }
    if (!f) f = sdl::FontCache::Boxes(8, 16);
    return new std::shared_ptr<sdl::FontCache>(std::move(f));
  }();
  return *cache;
}

int AddFont(std::string_view name, std::shared_ptr<sdl::FontCache> cache) {
  auto entry = std::make_unique<FontEntry>();
  entry->cache = std::move(cache);
  return Fonts().Add(name, std::move(entry));
}

int AddSpriteFont(std::string_view name, int sprite,
                  const std::vector<std::pair<uint32_t, int>>& map, bool proportional,
                  int separation) {
  // The font takes its own share of the sprite's pixels, so they live as long as the font does.
  const Sprite* s = Sprite_Get(sprite);
  if (!s || !s->pixels) {
    Debug_Log("Font " + std::string(name) + ": sprite " + std::to_string(sprite) +
              " does not exist.");
    return -1;
  }
  return AddFont(name, sdl::FontCache::FromSprite(s->pixels, map, proportional, separation));
}

}  // namespace

namespace sdl {

// Never yields null: an unknown id or an empty entry resolves to the fallback. The reference is
// only good while the font stays registered.
FontCache& FontForDrawing(int font) {
  const FontEntry* e = Fonts().Get(font);
  return e && e->cache ? *e->cache : *FallbackCache();
}

}  // namespace sdl

int Font_LoadTtf(std::string_view name, const std::string& path, int size, bool bold, bool italic,
                 int first, int last, bool smooth) {
  auto cache = OpenTtf(path, size, bold, italic, first, last, smooth);
  if (!cache) {
    Debug_Log("Font " + std::string(name) + " could not be loaded from " + path + " (" +
              TTF_GetError() + "); using the fallback font.");
    // The returned id is not needed here; the call makes sure the fallback is registered under its
    // own name before the failed font is added. That font still gets its own id and name.
    Font_GetFallback();
    cache = FallbackCache();
  }
  return AddFont(name, std::move(cache));
}

int Font_AddSprite(std::string_view name, int sprite, int first_code, bool proportional,
                   int separation) {
  const Sprite* s = Sprite_Get(sprite);
  std::vector<std::pair<uint32_t, int>> map;
  // A missing sprite gives an empty map, and AddSpriteFont then logs the error and returns -1.
  for (int i = 0; s && i < s->frame_count; ++i) {
    // Counted wide: codes from a file may start anywhere up to the largest int.
    const int64_t code = int64_t{first_code} + i;
    // Frames whose code is out of range are skipped without shifting the rest: with first_code -2
    // and five frames, frames 2, 3 and 4 become codes 0, 1 and 2.
    if (code >= 0 && code <= UINT32_MAX) map.emplace_back(static_cast<uint32_t>(code), i);
  }
  return AddSpriteFont(name, sprite, map, proportional, separation);
}

int Font_AddSpriteMap(std::string_view name, int sprite, const std::string& utf8_map,
                      bool proportional, int separation) {
  std::vector<uint32_t> codes;
  Utf8_Decode(utf8_map, &codes);
  std::vector<std::pair<uint32_t, int>> map;
  // The position in the string is the frame number: "AB" maps A to frame 0 and B to frame 1. For a
  // repeated character FromSprite keeps the earliest usable frame.
  for (size_t i = 0; i < codes.size(); ++i) map.emplace_back(codes[i], static_cast<int>(i));
  return AddSpriteFont(name, sprite, map, proportional, separation);
}

int Font_Find(std::string_view name) { return Fonts().Find(name); }

bool Font_Exists(int font) { return Fonts().Valid(font); }

void Font_Delete(int font) {
  // The fallback entry cannot be deleted. Removing a font that merely shares its cache drops one
  // reference and leaves the cache alive.
  if (font == Fonts().Find(kFallbackName)) return;
  Fonts().Remove(font);
}

int Font_GetFallback() {
  const int id = Fonts().Find(kFallbackName);
  return id >= 0 ? id : AddFont(kFallbackName, FallbackCache());
}

int Font_GetLineHeight(int font) { return sdl::FontForDrawing(font).line_height(); }

}  // namespace rt
