/*
 * Runs a warning box from its draw event: battle_warn fills in the corners and time after
 * creation, and OnDraw takes colour and buzz from Warn_Flash, draws the outline and then counts
 * on.
 */
#include "boss/battle_obj_warn.h"

#include "runtime/audio/audio.h"
#include "runtime/audio/sound.h"
#include "runtime/graphics/draw.h"
#include "runtime/objects/instances.h"

namespace hm {
namespace {

constexpr int kBuzzPriority = 50;

}  // namespace

void battle_obj_warn::DeclareFields(rt::FieldList<battle_obj_warn>& fields) {
  RT_FIELDS(fields, x1, y1, x2, y2, w_time, wtimer, colour);
}

// Counts 0 to 3 give yellow, yellow with a buzz, red, red with a buzz; a negative `sound` drops
// only the buzz.
int Warn_Flash(int wtimer, int sound) {
  if (wtimer % 2 != 0 && sound >= 0) rt::Audio_Play(sound, kBuzzPriority, false);
  return (wtimer & 2) != 0 ? rt::kColorRed : rt::kColorYellow;
}

void battle_obj_warn::OnCreate() {
  depth = kWarnDepth;
  sound_warn_ = rt::Sound_Find("snd_warn");
}

void battle_obj_warn::OnDraw() {
  // Seen once more in the frame it goes.
  if (wtimer >= w_time) rt::Instance_Destroy(this);
  // Reached in the last frame too: a `w_time` of 30 draws counts 0 to 30, so 31 outlines.
  colour = Warn_Flash(wtimer, sound_warn_);
  rt::Draw_SetColor(colour);
  rt::Draw_SetAlpha(1);
  rt::Draw_Rectangle(x1, y1, x2, y2, true);
  wtimer += 1;
}

battle_obj_warn* battle_warn(double x1, double y1, double x2, double y2, double w_time) {
  auto* warn = rt::Instance_Create<battle_obj_warn>(0, 0);
  if (!warn) return nullptr;
  warn->x1 = x1;
  warn->y1 = y1;
  warn->x2 = x2;
  warn->y2 = y2;
  warn->w_time = w_time;
  return warn;
}

}  // namespace hm
