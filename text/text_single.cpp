/*
 * Draws one letter in layers: shadow copy first, then outline copies, then the text, and last the
 * sprite if one exists. The pre-draw event picks the shake offset, and `gui` decides which of the
 * two draw events passes on to the shared drawing code, which adds that offset to the position.
 * Drawing itself changes no field of the letter.
 */
#include "text/text_single.h"

#include <algorithm>
#include <cmath>

#include "runtime/data/random.h"
#include "runtime/graphics/draw.h"
#include "runtime/graphics/font.h"
#include "runtime/graphics/sprite.h"
#include "runtime/graphics/text.h"

namespace hm {
namespace {

// Outline copies per axis, whatever the scale: a huge scale must not stall a frame.
constexpr int kMaxOutlineSteps = 64;

// Whole steps only: a scale of 2.7 gives 2, 0.5 gives 0 and 1000 gives 64. The negated test also
// turns NaN into 0 before it can reach the integer cast.
int OutlineSteps(double scale) {
  if (!(scale >= 1)) return 0;
  return static_cast<int>(std::min<double>(std::floor(scale), kMaxOutlineSteps));
}

}  // namespace

void text_single::DeclareFields(rt::FieldList<text_single>& fields) {
  RT_FIELDS(fields, sprite, sprite_image, font, scale_x, scale_y, angle, shadow, outline, shadow_x,
            shadow_y, alpha, alpha_text, alpha_shadow, alpha_outline, effect, gui, _offset_x,
            _offset_y, _effect_shook);
}

// The shake lives in the pre-draw so that it moves on drawn frames only.
void text_single::OnPreDraw() {
  // An effect that is neither of these two, such as 1, leaves the offset as it was.
  if (effect == kLetterEffectNone) {
    _offset_x = 0;
    _offset_y = 0;
  } else if (effect == kLetterEffectShake) {
    // The flag flips on each pre-draw, so a new offset is picked on every second one and held in
    // between.
    const bool shake = _effect_shook;
    _effect_shook = !_effect_shook;
    if (shake) {
      _offset_x = rt::Random_RangeReal(-1, 1);
      _offset_y = rt::Random_RangeReal(-1, 1);
    }
  }
}

void text_single::OnDraw() {
  if (!gui) DrawLetter();
}

void text_single::OnDrawGui() {
  if (gui) DrawLetter();
}

void text_single::DrawLetter() const {
  const double px = x + _offset_x;
  const double py = y + _offset_y;
  if (rt::Font_Exists(font) && !text.empty()) {
    // Font and alignment are drawing state shared with other objects, so they are put back after
    // the text.
    const int old_font = rt::Draw_GetFont();
    const rt::HAlign old_h = rt::Draw_GetHAlign();
    const rt::VAlign old_v = rt::Draw_GetVAlign();
    rt::Draw_SetFont(font);
    rt::Draw_SetHAlign(rt::HAlign::kLeft);
    rt::Draw_SetVAlign(rt::VAlign::kTop);
    // Our corners run top-left, top-right, bottom-left, bottom-right; the drawing call goes
    // round the block clockwise.
    auto draw = [&](double dx, double dy, const std::array<int, 4>& c, double a) {
      rt::Draw_TextExtTransformedColor(dx, dy, text, -1, -1, scale_x, scale_y, angle, c[0], c[1],
                                       c[3], c[2], a);
    };
    if (shadow) {
      // The shadow distance grows with the letter: `shadow_x` 1 at scale 2 is 2 pixels.
      draw(px + shadow_x * scale_x, py + shadow_y * scale_y, color_shadow, alpha_shadow * alpha);
    }
    if (outline) {
      const double a = alpha_outline * alpha;
      for (int k = 1; k <= OutlineSteps(scale_x); ++k) {
        draw(px + k, py, color_outline, a);
        draw(px - k, py, color_outline, a);
      }
      for (int k = 1; k <= OutlineSteps(scale_y); ++k) {
        draw(px, py + k, color_outline, a);
        draw(px, py - k, color_outline, a);
      }
    }
    draw(px, py, color_text, alpha_text * alpha);
    rt::Draw_SetFont(old_font);
    rt::Draw_SetHAlign(old_h);
    rt::Draw_SetVAlign(old_v);
  }
  // A sprite gets neither shadow nor outline, and only the top-left text colour tints it.
  if (rt::Sprite_Exists(sprite)) {
    rt::Draw_SpriteExt(sprite, sprite_image, px, py, scale_x, scale_y, angle, color_text[0],
                       alpha_text * alpha);
  }
}

}  // namespace hm
