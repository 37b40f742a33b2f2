/*
 * Shows the glove's big punch, small punch and press prompt over the target. Each creation event
 * takes its picture from a virtual Picture(), the one thing the vanilla twins override, so speed,
 * size, sound and removal are shared by both variants.
 */
#include "battle/battle_menu_fight_anim_glove.h"

#include "core/named_sprite.h"
#include "runtime/audio/audio.h"
#include "runtime/audio/sound.h"
#include "runtime/objects/instances.h"

namespace hm {
namespace {

const NamedSprite g_punch("spr_battle_menu_fight_anim_glove_1");
const NamedSprite g_punch_vanilla("spr_battle_menu_fight_anim_glove");
const NamedSprite g_mini("spr_battle_menu_fight_anim_glove_mini_1");
const NamedSprite g_mini_vanilla("spr_battle_menu_fight_anim_glove_mini");
const NamedSprite g_prompt("spr_battle_menu_fight_anim_glove_z_1");
const NamedSprite g_prompt_vanilla("spr_battle_menu_fight_anim_glove_z");

constexpr double kMiniScale = 0.5;
// The prompt's two pictures alternate every 8 frames (drawing runs every second frame, so a
// faster blink would show one picture only).
constexpr double kPromptSpeed = 1.0 / 8;

}  // namespace

int battle_menu_fight_anim_glove_1::Picture() const { return g_punch.id(); }
int battle_menu_fight_anim_glove::Picture() const { return g_punch_vanilla.id(); }
int battle_menu_fight_anim_glove_mini_1::Picture() const { return g_mini.id(); }
int battle_menu_fight_anim_glove_mini::Picture() const { return g_mini_vanilla.id(); }
int battle_menu_fight_anim_glove_z_1::Picture() const { return g_prompt.id(); }
int battle_menu_fight_anim_glove_z::Picture() const { return g_prompt_vanilla.id(); }

void battle_menu_fight_anim_glove_1::OnCreate() {
  depth = kFightAnimDepth;
  // Picture() is asked in the creation event and not in a constructor, where a twin's override
  // would not be reached yet.
  sprite_index = Picture();
  image_speed = 1;
  // A strong punch cuts the one before it short.
  const int sound = rt::Sound_Find("snd_punchstrong");
  rt::Audio_StopSound(sound);
  rt::Audio_Play(sound, 0, false);
}

// Nothing else in this type removes the punch, so without this it would stay over the target.
void battle_menu_fight_anim_glove_1::OnAnimationEnd() { rt::Instance_Destroy(this); }

void battle_menu_fight_anim_glove_mini_1::OnCreate() {
  depth = kFightAnimDepth;
  sprite_index = Picture();
  image_speed = 1;
  image_xscale = kMiniScale;
  image_yscale = kMiniScale;
  // Unlike the strong punch, this does not stop an earlier one first, so the sounds of quick
  // presses may overlap.
  rt::Audio_Play(rt::Sound_Find("snd_punchweak"), 0, false);
}

void battle_menu_fight_anim_glove_mini_1::OnAnimationEnd() { rt::Instance_Destroy(this); }

// There is no animation-end handler here, so the blink goes on until the prompt's owner destroys
// it.
void battle_menu_fight_anim_glove_z_1::OnCreate() {
  depth = kFightAnimDepth;
  sprite_index = Picture();
  image_speed = kPromptSpeed;
}

}  // namespace hm
