/*
 * Draws a view-sized rectangle whose opacity is an instance field, which Battle_FadeFader hands to
 * a tween by name.
 */
#include "battle/battle_fader.h"

#include "core/anim.h"
#include "runtime/graphics/draw.h"
#include "runtime/graphics/graphics.h"
#include "runtime/objects/instances.h"
#include "runtime/rooms/view.h"

namespace hm {

void battle_fader::DeclareFields(rt::FieldList<battle_fader>& fields) {
  RT_FIELDS(fields, color, alpha);
}

void battle_fader::OnCreate() { depth = kBattleFaderDepth; }

void battle_fader::OnDraw() {
  if (alpha <= 0) return;
  const rt::View& view = rt::View_Get();
  // With the view disabled, the rectangle starts at (0, 0).
  const double left = view.enabled ? view.x : 0;
  const double top = view.enabled ? view.y : 0;
  const int old_color = rt::Draw_GetColor();
  const double old_alpha = rt::Draw_GetAlpha();
  rt::Draw_SetColor(color);
  rt::Draw_SetAlpha(alpha);
  rt::Draw_Rectangle(left, top, left + rt::kFrameWidth - 1, top + rt::kFrameHeight - 1);
  // Colour and alpha are shared drawing state, so the old values go back for whatever draws next.
  rt::Draw_SetColor(old_color);
  rt::Draw_SetAlpha(old_alpha);
}

bool Battle_FadeFader(double alpha, double time) {
  const auto* f = rt::Instance_Cast<battle_fader>(rt::Instance_First(OBJ_BATTLE_FADER));
  if (!f) return false;
  // A fade replaces the one still running, which would otherwise take over again once this
  // one is done.
  Anim_Destroy(f->id(), "alpha");
  // The tween takes a start and a change: fading from 0.75 to 0.25 passes 0.75 and -0.5.
  Anim_Create(f->id(), "alpha", TWEEN_LINEAR, EASE_IN, f->alpha, alpha - f->alpha, time);
  return true;
}

}  // namespace hm
