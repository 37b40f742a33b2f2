/*
 * Shows the knife's slash: creation starts the picture and its sound together, and the
 * animation-end event destroys the instance, so its life is as long as the picture and needs no
 * alarm.
 */
#include "battle/battle_menu_fight_anim_knife.h"

#include "core/named_sprite.h"
#include "runtime/audio/audio.h"
#include "runtime/audio/sound.h"
#include "runtime/objects/instances.h"

namespace hm {
namespace {

const NamedSprite g_slash("spr_battle_menu_fight_anim_knife");

}  // namespace

void battle_menu_fight_anim_knife::OnCreate() {
  depth = kFightAnimDepth;
  sprite_index = g_slash.id();
  image_speed = 1;
  rt::Audio_Play(rt::Sound_Find("snd_slice"), 0, false);
}

void battle_menu_fight_anim_knife::OnAnimationEnd() { rt::Instance_Destroy(this); }

}  // namespace hm
