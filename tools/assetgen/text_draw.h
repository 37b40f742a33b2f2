#pragma once
// Lettering with the game's own bitmap fonts, for pictures that carry words (labels, buttons,
// captions) and for the names on the contact sheet.

#include <string>

#include "assetgen/asset_set.h"

namespace gen {

// Width in font pixels of `text` with `spacing` pixels between characters.
int TextWidth(const FontAsset& font, const std::string& text, int spacing = 1);
// Draws `text` with its top-left at (x, y), every glyph pixel tinted `color` and enlarged
// `scale` times. Characters the font lacks are skipped.
void DrawText(Image& image, const FontAsset& font, const std::string& text, int x, int y,
              Color color, int scale = 1, int spacing = 1);

// Enlarged lettering that closes its gaps between characters to one image pixel: a word too
// long for its place at the full gap of `scale` pixels. Width in image pixels, and drawing.
int TightTextWidth(const FontAsset& font, const std::string& text, int scale);
void DrawTightText(Image& image, const FontAsset& font, const std::string& text, int x, int y,
                   Color color, int scale);

}  // namespace gen
