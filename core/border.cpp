/*
 * Places the game frame in the window, with an optional border picture around it.
 * Border_SetEnabled and Border_SetSprite change the fields of the first border instance and return
 * false when there is none; OnPostDraw reads those fields to draw the old picture, the new one
 * over it and the frame last. During a fade a tween raises _alpha from 0 to 1, and OnStep lets go
 * of the old picture once it is there.
 */
#include "core/border.h"

#include "core/anim.h"
#include "core/object_ids.h"
#include "runtime/graphics/color.h"
#include "runtime/graphics/draw.h"
#include "runtime/graphics/graphics.h"
#include "runtime/graphics/sprite.h"
#include "runtime/objects/instances.h"

namespace hm {
namespace {

border* Border() { return static_cast<border*>(rt::Instance_First(OBJ_BORDER)); }

void ReleaseTexture(int sprite) {
  if (rt::Sprite_Exists(sprite)) rt::Sprite_FlushTexture(sprite);
}

// The picture stretched over the canvas, or black where there is none.
void DrawCanvasLayer(int sprite, const BorderLayout& l, double screen_w, double screen_h,
                     double alpha) {
  if (rt::Sprite_Exists(sprite)) {
    rt::Draw_SpriteStretched(sprite, 0, l.origin_x, l.origin_y, kBorderCanvasWidth * l.scale,
                             kBorderCanvasHeight * l.scale, rt::kColorWhite, alpha);
    return;
  }
  // Overwrites the shared draw colour and alpha; OnPostDraw saves them before the layers and puts
  // them back after.
  rt::Draw_SetColor(rt::kColorBlack);
  rt::Draw_SetAlpha(alpha);
  rt::Draw_Rectangle(l.origin_x, l.origin_y, l.origin_x + screen_w - 1, l.origin_y + screen_h - 1);
}

}  // namespace

// Fits the whole canvas, or the bare frame when disabled, into the screen. The frame's offset
// within the canvas grows with the same scale: an offset of 100 at scale 2 is 200 pixels from the
// origin.
BorderLayout Border_GetLayout(bool enabled, double screen_w, double screen_h) {
  const double w = enabled ? kBorderCanvasWidth : rt::kFrameWidth;
  const double h = enabled ? kBorderCanvasHeight : rt::kFrameHeight;
  const rt::PresentRect fit = rt::Graphics_FitInto(w, h, screen_w, screen_h);
  BorderLayout l;
  l.scale = fit.scale;
  l.origin_x = fit.x;
  l.origin_y = fit.y;
  l.frame_x = l.origin_x + (enabled ? kBorderFrameX * l.scale : 0);
  l.frame_y = l.origin_y + (enabled ? kBorderFrameY * l.scale : 0);
  return l;
}

void border::DeclareFields(rt::FieldList<border>& fields) {
  RT_FIELDS(fields, _enabled, _sprite, _sprite_previous, _alpha);
}

void border::OnCreate() { persistent = true; }

// Once the new picture covers the old one, the old one's texture is no longer needed.
void border::OnStep() {
  if (!_enabled || _alpha < 1 || _sprite_previous == -1) return;
  // Setting the same picture twice makes both fields equal, and its texture is then still in use.
  if (_sprite_previous != _sprite) ReleaseTexture(_sprite_previous);
  _sprite_previous = -1;
}

void border::OnPostDraw() {
  // The window image is what gets shown; in full screen it covers the display, so its size is
  // the display's in real pixels.
  const double sw = rt::Window_GetWidth();
  const double sh = rt::Window_GetHeight();
  const BorderLayout l = Border_GetLayout(_enabled, sw, sh);
  // Set with the border off too, so that GUI drawing lines up with the frame.
  rt::Graphics_SetGuiTransform(l.scale, l.scale, l.frame_x, l.frame_y);
  if (_enabled) {
    const int old_color = rt::Draw_GetColor();
    const double old_alpha = rt::Draw_GetAlpha();
    DrawCanvasLayer(_sprite_previous, l, sw, sh, 1);
    DrawCanvasLayer(_sprite, l, sw, sh, _alpha);
    rt::Draw_SetColor(old_color);
    rt::Draw_SetAlpha(old_alpha);
  }
  rt::Draw_GameFrame(l.frame_x, l.frame_y, l.scale, l.scale);
}

bool Border_SetEnabled(bool enabled) {
  border* b = Border();
  if (!b) return false;
  if (enabled) {
    rt::Window_SetSize(kBorderCanvasWidth, kBorderCanvasHeight);
    b->_enabled = true;
  } else {
    rt::Window_SetSize(rt::kFrameWidth, rt::kFrameHeight);
    b->_enabled = false;
    // Released before the fields are reset, while they still name the sprites.
    ReleaseTexture(b->_sprite);
    ReleaseTexture(b->_sprite_previous);
    b->_sprite = -1;
    b->_sprite_previous = -1;
  }
  if (!rt::Window_IsFullscreen()) rt::Window_Center();
  return true;
}

bool Border_SetSprite(int sprite, bool fade, double time) {
  border* b = Border();
  if (!b) return false;
  // The older picture is about to be forgotten, so its texture goes now unless it stays in use.
  // With A previous and B current, setting C releases A, while setting A again releases nothing.
  if (sprite != b->_sprite_previous && sprite != b->_sprite) ReleaseTexture(b->_sprite_previous);
  b->_sprite_previous = b->_sprite;
  b->_sprite = sprite;
  if (fade) {
    b->_alpha = 0;
    // Ends a fade still running, or two tweens would write _alpha in the same frame.
    Anim_Destroy(b->id(), "_alpha");
    Anim_Create(b->id(), "_alpha", TWEEN_LINEAR, EASE_IN, 0, 1, time);
  }
  return true;
}

int Border_GetSprite() {
  const border* b = Border();
  return b ? b->_sprite : -1;
}

bool Border_IsEnabled() {
  const border* b = Border();
  return b && b->_enabled;
}

}  // namespace hm
