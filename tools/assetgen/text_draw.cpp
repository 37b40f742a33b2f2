/*
 * Measures and draws text by looking up each UTF-8 character in a font. ForEachChar cuts the text
 * and FindGlyph gives the index shared by the font's characters, glyphs and advances. Measuring
 * and drawing skip the same missing characters, so the widths agree with what DrawGlyphs puts
 * down.
 */
#include "assetgen/text_draw.h"

#include <algorithm>

namespace gen {
namespace {

// The first match wins; -1 means the font lacks the character.
int FindGlyph(const FontAsset& font, const std::string& ch) {
  for (size_t k = 0; k < font.chars.size(); ++k)
    if (font.chars[k] == ch) return static_cast<int>(k);
  return -1;
}

template <typename Fn>
void ForEachChar(const std::string& s, Fn fn) {
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte tells the length: 0xC3 opens a two-byte character. If the text ends too early,
    // substr returns what is left and the loop ends.
    const size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    fn(s.substr(i, n));
    i += n;
  }
}

// How many of the characters of `text` the font has.
int CharCount(const FontAsset& font, const std::string& text) {
  int n = 0;
  ForEachChar(text, [&](const std::string& ch) { n += FindGlyph(font, ch) >= 0 ? 1 : 0; });
  return n;
}

}  // namespace

int TextWidth(const FontAsset& font, const std::string& text, int spacing) {
  int w = 0;
  bool first = true;
  ForEachChar(text, [&](const std::string& ch) {
    const int g = FindGlyph(font, ch);
    if (g < 0) return;
    // Spacing goes before each found character but the first, so three advances of 5 with spacing
    // 1 give 17.
    if (!first) w += spacing;
    w += font.advances[static_cast<size_t>(g)];
    first = false;
  });
  return w;
}

namespace {

// Draws each glyph at the pen, which moves by the glyph's advance times `scale` plus `gap`
// image pixels.
void DrawGlyphs(Image& image, const FontAsset& font, const std::string& text, int x, int y,
                Color color, int scale, int gap) {
  int pen = x;
  ForEachChar(text, [&](const std::string& ch) {
    const int g = FindGlyph(font, ch);
    if (g < 0) return;
    // Only the glyph's alpha is used; its own colours are ignored and each visible pixel becomes a
    // block of `scale` by `scale`.
    const Image& glyph = font.glyphs[static_cast<size_t>(g)];
    for (int j = 0; j < glyph.Height(); ++j)
      for (int i = 0; i < glyph.Width(); ++i)
        if (glyph.At(i, j).a > 0)
          image.FillRect(pen + i * scale, y + j * scale, scale, scale, color);
    pen += font.advances[static_cast<size_t>(g)] * scale + gap;
  });
}

}  // namespace

void DrawText(Image& image, const FontAsset& font, const std::string& text, int x, int y,
              Color color, int scale, int spacing) {
  DrawGlyphs(image, font, text, x, y, color, scale, spacing * scale);
}

int TightTextWidth(const FontAsset& font, const std::string& text, int scale) {
  // Three advances of 5 at scale 3 give 45 + 2 = 47 pixels. The max keeps text without any known
  // character at 0 instead of -1.
  return TextWidth(font, text, 0) * scale + std::max(CharCount(font, text) - 1, 0);
}

void DrawTightText(Image& image, const FontAsset& font, const std::string& text, int x, int y,
                   Color color, int scale) {
  DrawGlyphs(image, font, text, x, y, color, scale, 1);
}

}  // namespace gen
