/*
 * Demonstrates tweens on one figure: OnCreate starts one each for x, y and alpha, OnStep counts
 * frames and drives the y tween's speed from the count, and OnDrawGui prints the same count as
 * frames and seconds.
 */
#include "overworld/example.h"

#include <cstdio>
#include <string>

#include "core/anim.h"
#include "core/named_sprite.h"
#include "runtime/graphics/color.h"
#include "runtime/graphics/font.h"
#include "runtime/graphics/text.h"

namespace hm {
namespace {

NamedSprite g_figure("spr_default");

constexpr double kDistance = 200;
constexpr double kGlideFrames = 60, kDropFrames = 25, kFadeFrames = 60;
constexpr double kFramesPerSecond = 60;
constexpr double kTextX = 420, kTextY = 69, kTextScale = 3;

std::string Seconds(int frames) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", frames / kFramesPerSecond);
  return text;
}

}  // namespace

void example::OnCreate() {
  sprite_index = g_figure.id();
  _font = rt::Font_Find("font_crypt_of_tomorrow");
  Anim_Create(id(), "x", TWEEN_LINEAR, EASE_INOUT, x, kDistance, kGlideFrames, 0, 0, 0,
              ANIM_MODE_PINGPONG);
  Anim_Create(id(), "y", TWEEN_LINEAR, EASE_INOUT, y, kDistance, kDropFrames, 0, 0, 0,
              ANIM_MODE_LOOP);
  Anim_Create(id(), "image_alpha", TWEEN_LINEAR, EASE_INOUT, 0, 1, kFadeFrames);
}

void example::OnStep() {
  // The cap bounds the counter and with it the speed set below.
  if (_frame < kExampleMaxFrames) ++_frame;
  // The y tween speeds up as the count grows: frame 30 gives 0.5, frame 60 gives 1.
  Anim_SetSpeed(id(), "y", _frame / kFramesPerSecond);
}

void example::OnDrawGui() {
  const int old_font = rt::Draw_GetFont();
  rt::Draw_SetFont(_font);
  const std::string text = "FRAME: " + std::to_string(_frame) + "\nTIME: " + Seconds(_frame);
  rt::Draw_TextExtTransformedColor(kTextX, kTextY, text, -1, -1, kTextScale, kTextScale, 0,
                                   rt::kColorWhite, rt::kColorWhite, rt::kColorWhite,
                                   rt::kColorWhite, 1);
  // The draw font is shared state, so the previous one is put back for whatever draws next.
  rt::Draw_SetFont(old_font);
}

}  // namespace hm
