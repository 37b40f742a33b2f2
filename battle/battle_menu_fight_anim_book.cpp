/*
 * Plays the notebook's hit as a chain of two alarms: creation starts the spin and sets the impact
 * alarm, which swaps the picture, starts the growth and the fade and sets the removal alarm. The
 * pictures come from virtual getters, so the vanilla type reuses the whole sequence.
 */
#include "battle/battle_menu_fight_anim_book.h"

#include "core/anim.h"
#include "core/named_sprite.h"
#include "runtime/audio/audio.h"
#include "runtime/audio/sound.h"
#include "runtime/objects/instances.h"

namespace hm {
namespace {

const NamedSprite g_book("spr_battle_menu_fight_anim_book_1");
const NamedSprite g_impact("spr_battle_menu_fight_bookimpact");
const NamedSprite g_book_vanilla("spr_battle_menu_fight_anim_book");
const NamedSprite g_impact_vanilla("spr_battle_menu_fight_bookimpact_1");

constexpr double kScale = 2;
constexpr int kSpinFrames = 12;
constexpr int kImpactAlarm = 0;
constexpr int kRemoveAlarm = 1;
constexpr int kSpinTime = 30;
constexpr double kImpactScale = 6;
constexpr int kImpactFrames = 15;
constexpr int kImpactTime = 30;

}  // namespace

int battle_menu_fight_anim_book_1::BookSprite() const { return g_book.id(); }
int battle_menu_fight_anim_book_1::ImpactSprite() const { return g_impact.id(); }
int battle_menu_fight_anim_book::BookSprite() const { return g_book_vanilla.id(); }
int battle_menu_fight_anim_book::ImpactSprite() const { return g_impact_vanilla.id(); }

void battle_menu_fight_anim_book_1::OnCreate() {
  depth = kFightAnimDepth;
  sprite_index = BookSprite();
  image_speed = 0;
  image_xscale = kScale;
  image_yscale = kScale;
  rt::Audio_Play(rt::Sound_Find("snd_bookspin"), 0, false);
  // The change of -4 takes the width through 0 to a negative value, which mirrors the picture and
  // reads as the book turning over.
  Anim_Create(id(), "image_xscale", TWEEN_LINEAR, EASE_IN, kScale, -2 * kScale, kSpinFrames, 0, 0,
              0, ANIM_MODE_PINGPONG);
  alarm[kImpactAlarm] = kSpinTime;
}

void battle_menu_fight_anim_book_1::OnAlarm(int index) {
  if (index == kRemoveAlarm) {
    rt::Instance_Destroy(this);
    return;
  }
  if (index != kImpactAlarm) return;
  sprite_index = ImpactSprite();
  // The ping-pong tween would go on writing the width against the growth tween, and it stops
  // mid-swing, so the width is put back to 2 by hand.
  Anim_Destroy(id(), "image_xscale");
  image_xscale = kScale;
  for (const char* scale : {"image_xscale", "image_yscale"}) {
    Anim_Create(id(), scale, TWEEN_QUINT, EASE_IN, kScale, kImpactScale - kScale, kImpactFrames);
  }
  Anim_Create(id(), "image_alpha", TWEEN_QUINT, EASE_IN, 1, -1, kImpactFrames);
  // The fade is over after 15 of these 30 frames; the instance stays on unseen for the rest.
  alarm[kRemoveAlarm] = kImpactTime;
}

}  // namespace hm
