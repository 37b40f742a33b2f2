/*
 * Plays the shoes' kick once, looking up the sound at creation and starting it from the step
 * event; the vanilla type overrides just the picture.
 */
#include "battle/battle_menu_fight_anim_shoes.h"

#include "core/named_sprite.h"
#include "runtime/audio/audio.h"
#include "runtime/audio/sound.h"
#include "runtime/objects/instances.h"

namespace hm {
namespace {

const NamedSprite g_kick("spr_battle_menu_fight_anim_shoes_1");
const NamedSprite g_kick_vanilla("spr_battle_menu_fight_anim_shoes");

}  // namespace

int battle_menu_fight_anim_shoes_1::Picture() const { return g_kick.id(); }
int battle_menu_fight_anim_shoes::Picture() const { return g_kick_vanilla.id(); }

void battle_menu_fight_anim_shoes_1::OnCreate() {
  depth = kFightAnimDepth;
  sprite_index = Picture();
  image_speed = 1;
  sound_ = rt::Sound_Find("snd_shoes");
}

void battle_menu_fight_anim_shoes_1::OnStep() {
  // Creation plays nothing, so the first sound starts here; the check keeps a new copy from being
  // stacked on it every step.
  if (!rt::Audio_IsPlaying(sound_)) rt::Audio_Play(sound_, 0, false);
}

void battle_menu_fight_anim_shoes_1::OnAnimationEnd() { rt::Instance_Destroy(this); }

}  // namespace hm
