/*
 * Draws a full-frame rectangle in the fader's colour and leaves the change of its opacity to a
 * tween on the field "alpha", which Fader_Fade sets up.
 */
#include "core/fader.h"

#include "core/anim.h"
#include "core/object_ids.h"
#include "runtime/graphics/draw.h"
#include "runtime/graphics/graphics.h"
#include "runtime/objects/instances.h"

namespace hm {

void fader::DeclareFields(rt::FieldList<fader>& fields) { RT_FIELDS(fields, color, alpha); }

void fader::OnCreate() {
  persistent = true;
  depth = kFaderDepth;
}

void fader::OnDrawGui() {
  const int old_color = rt::Draw_GetColor();
  const double old_alpha = rt::Draw_GetAlpha();
  rt::Draw_SetColor(color);
  rt::Draw_SetAlpha(alpha);
  // The far corner is inclusive, hence the - 1.
  rt::Draw_Rectangle(0, 0, rt::kFrameWidth - 1, rt::kFrameHeight - 1);
  rt::Draw_SetColor(old_color);
  rt::Draw_SetAlpha(old_alpha);
}

bool Fader_Fade(double start, double target, double time, double delay) {
  const fader* f = static_cast<const fader*>(rt::Instance_First(OBJ_FADER));
  if (!f) return false;
  if (start == -1) start = f->alpha;
  // The old tween goes first, otherwise two would write alpha at once.
  Anim_Destroy(f->id(), "alpha");
  // The tween takes a change, not an end value: from 0.25 to 1 it is given 0.75.
  Anim_Create(f->id(), "alpha", TWEEN_LINEAR, EASE_IN, start, target - start, time, delay);
  return true;
}

}  // namespace hm
