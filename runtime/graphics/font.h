#pragma once
// Fonts by name: TrueType/OpenType files rendered through a glyph cache, and fonts whose
// glyphs are the frames of a sprite. Numbers are valid for one run, like sprite numbers.
// A font file that cannot be opened gives the built-in fallback font (and one debug line), so
// text always measures and draws.

#include <string>
#include <string_view>

namespace rt {

// Loads `path` at `size` points with the codes first..last (inclusive; characters outside the
// range draw nothing and take no room). `smooth` renders anti-aliased glyphs with linear
// filtering; by default glyphs are rendered solid and drawn nearest so pixel fonts stay crisp.
// Returns the font's number; replaces a font of the same name.
int Font_LoadTtf(std::string_view name, const std::string& path, int size, bool bold = false,
                 bool italic = false, int first = 32, int last = 128, bool smooth = false);
// A font whose frame i of `sprite` shows the character with code first_code + i.
// `proportional` measures each glyph by the non-transparent columns of its frame instead of
// the full frame width; `separation` pixels are added after every glyph. -1 for an unknown
// sprite.
int Font_AddSprite(std::string_view name, int sprite, int first_code, bool proportional,
                   int separation);
// The same with frame i showing the i-th character of `utf8_map`.
int Font_AddSpriteMap(std::string_view name, int sprite, const std::string& utf8_map,
                      bool proportional, int separation);

// -1 when missing.
int Font_Find(std::string_view name);
bool Font_Exists(int font);
// Frees the font; its number stays reserved and no longer exists.
void Font_Delete(int font);
// The built-in fallback font (unifont at 16 when installed, else code-drawn boxes).
int Font_GetFallback();
// Height of a line in pixels.
int Font_GetLineHeight(int font);

}  // namespace rt
